/*
 * Shows and hides a prompt on the `SceneItem` of the same object, and turns a tap on that prompt
 * into an operation. `DoOperation` takes the prompt away before it runs the `OnOperation` hook.
 */
#include "game/scene/triggers/simple_scene_handle.h"

#include "engine/object/describe.h"
#include "game/entities/role_controller.h"
#include "game/scene/triggers/prompt.h"

namespace game {

void SimpleSceneHandle::Describe(engine::Type<SimpleSceneHandle>& type) {
    type.Base<BaseSceneComponent>()
        .Field("_priority", &SimpleSceneHandle::_priority)
        .Field("_triggerTips", &SimpleSceneHandle::_triggerTips)
        .Field("_triggerTipsTitle", &SimpleSceneHandle::_triggerTipsTitle);
}

void SimpleSceneHandle::DoOperation(engine::Ref<RoleController> role) {
    HideTips();
    OnOperation(role);
}

void SimpleSceneHandle::ShowTips(int tipsId, int title) {
    // The callback holds a reference and tests it, so a tap that arrives after this object is gone
    // does nothing.
    Prompt{.tipsId = tipsId, .title = title}.Show(_sceneItem, [self = engine::Ref(*this)] {
        if (self) {
            self->DoOperation(RoleController::Instance());
        }
    });
}

void SimpleSceneHandle::HideTips() {
    Prompt::Hide(_sceneItem);
}

void SimpleSceneHandle::Awake() {
    _sceneItem = Owner().GetComponent<SceneItem>();
}

}  // namespace game
