/*
 * Forwards to the display service and the SettingData singleton, and writes a size of 1920 by 1080
 * as "1920x1080".
 */
#include "game/ui/menus/setting_values.h"

#include "engine/host/display.h"
#include "game/data/saves/setting_data.h"

namespace game::setting_values {

engine::Display& TheDisplay() {
    return engine::Service<engine::Display>();
}

SettingData& Settings() {
    return SettingData::Instance();
}

std::string ResolutionText(engine::Vec2i size) {
    return fmt::format("{}x{}", size.x, size.y);
}

}  // namespace game::setting_values
