/*
 * Adds the core components to a registry: language, context, timing, animation, input, cursor and
 * camera classes. `TimerManager` is a `SingleMono`, and `SingleMonoBase::FindOrCreate` throws a
 * `std::logic_error` for a class that the registry lacks. A new single therefore has to be
 * registered before `Instance` needs to search for it or create it.
 */
#include "game/core/types.h"

#include "engine/object/describe.h"
#include "game/core/camera/camera_bound.h"
#include "game/core/camera/camera_shake.h"
#include "game/core/camera/camrea_controller.h"
#include "game/core/camera/follow_camera.h"
#include "game/core/camera/game_camera.h"
#include "game/core/camera/post_camera.h"
#include "game/core/camera/virtual_camera_setting.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/motor_haptics_mono.h"
#include "game/core/language/lang_resources.h"
#include "game/core/main_context.h"
#include "game/core/timing/time_scale.h"
#include "game/core/timing/timer.h"
#include "game/core/util/animator_tools.h"

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<LangAnimator>();
    types.Add<LangPrefab>();
    types.Add<MainContext, TimerManager, Time_Scale, AnimatorTools>();
    types.Add<GameInputManager, MotorHapticsMono, CursorManager, ImageCursor>();
    types.Add<GameCamera, VirtualCameraSetting, VirtualCamera, CameraBound, FollowCamera>();
    types.Add<CamreaController, PostCamera, CameraShake, ShakeSource>();
}

}  // namespace game
