/*
 * Sets the brain's default blend back to a cut, at once or a frame later, through a routine whose
 * kept handle lets a pending wait be stopped.
 */
#include "game/core/camera/camrea_controller.h"

#include "engine/object/describe.h"
#include "engine/render/rigs/camera_brain.h"

namespace game {

void CamreaController::Describe(engine::Type<CamreaController>& type) {
    type.Field("_DialogueCameraTime", &CamreaController::_DialogueCameraTime);
}

void CamreaController::restoreCut(float time) {
    _cut = StartRoutine(Cut(time > 0.0f));
}

engine::Routine CamreaController::Cut(bool waitsAFrame) {
    if (waitsAFrame) {
        co_await engine::NextFrame();
    }
    Owner().GetComponent<engine::CameraBrain>()->SetDefaultBlend({engine::CameraBlend::Style::Cut});
}

}  // namespace game
