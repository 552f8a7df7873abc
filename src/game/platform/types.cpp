#include "game/platform/types.h"

#include "engine/object/describe.h"
#include "game/platform/notices/notice_panels.h"

namespace game {

void RegisterPlatformTypes(engine::TypeRegistry& types) {
    types.Add<FCMPanelControl, FCMPanelControl_4, FCMPanelControl_YS>();
}

}  // namespace game
