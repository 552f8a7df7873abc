#include "game/devtools/commands.h"

#include "game/core/log.h"
#include "game/data/saves/setting_data.h"
#include "game/devtools/console/tev_console.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/photos/view_photo_panel.h"

namespace game {
namespace {

void UIShow(const std::string& name) {
    GameUI::Show(name);
}

void PhotoView(int config, int level) {
    ViewPhotoPanel::ShowPhoto([] { Log::Info("重洗"); }, [] { Log::Info("洗完"); }, config,
                              static_cast<PhotoLevelEnum>(level));
}

void EffectVolume(float value) {
    SettingData::Instance().SetEffectVolume(value);
}

void BackgroundVolume(float value) {
    SettingData::Instance().SetBackgroundVolume(value);
}

}  // namespace

// TODO: the commands for roles, chapters, archives, dialogue, photos, teleports, puzzles and items.
std::vector<CommandData> AllCommands() {
    return {
        {"ui.show", "显示UI", UIShow, {{{.name = "name"}}}},
        {"photo.view", "显示洗照片", PhotoView, {{{.name = "config"}, {.name = "level"}}}},
        {"setting.volume.effect", "设置音效音量", EffectVolume, {{{.name = "value"}}}},
        {"setting.volume.background", "设置背景音量", BackgroundVolume, {{{.name = "value"}}}},
        {"Help", "命令帮助", TevConsole::Help},
        {"show-ui-list", "显示当前显示的所有UI名字", GameUI::ShowUIList},
    };
}

}  // namespace game
