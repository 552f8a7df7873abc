/*
 * Takes the device handed in as the parameter, and drops the trigger selection when the action
 * starts.
 */
#include "game/entities/role_actions/handle_action.h"

#include "game/mechanisms/scene_handle.h"

namespace game::role {

void HandleAction::InitializeParam(engine::Ref<engine::Component> param) {
    CurHandle = param.As<SceneHandle>();
}

void HandleAction::OnEnabled() {
    BaseAction::OnEnabled();
    Role->UnSelectTrigger();
}

}  // namespace game::role
