#include "game/entities/role_actions/action_guards.h"

#include "game/entities/components/physic_component.h"

namespace game::role {

namespace {

void SetFree(const engine::Ref<RoleController>& role, bool free) {
    if (role) {
        role->PhysicCom->SetUseGravity(!free);
        role->PhysicCom->SetKinematic(free);
    }
}

}  // namespace

engine::ScopeExit HoldBody(engine::Ref<RoleController> role) {
    SetFree(role, true);
    return engine::ScopeExit([role] { SetFree(role, false); });
}

engine::ScopeExit HoldFollowAction(bool raise) {
    if (!raise) {
        return {};
    }
    GameState::AddFollowAction();
    return engine::ScopeExit([] { GameState::RemoveFollowAction(); });
}

}  // namespace game::role
