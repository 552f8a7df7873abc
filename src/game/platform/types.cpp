/*
 * Adds the platform's types to the engine's type registry: the notice panels in one call, the
 * three store controls in another.
 */
#include "game/platform/types.h"

#include "engine/object/describe.h"
#include "game/platform/notices/notice_panels.h"
#include "game/platform/single_demo.h"
#include "game/platform/tap_tap_control.h"
#include "game/platform/wegame_control.h"

namespace game {

void RegisterPlatformTypes(engine::TypeRegistry& types) {
    types.Add<FCMPanelControl, FCMPanelControl_4, FCMPanelControl_YS>();
    types.Add<TapTapControl, SingleDemo, WegameControl>();
}

}  // namespace game
