#include "game/entities/role_actions/action_guards.h"

#include "game/entities/components/physic_component.h"

namespace game::role {

void GiveWeight(RoleController& role) {
    PhysicComponent& physic = *role.PhysicCom;
    physic.SetKinematic(false);
    physic.SetUseGravity(true);
    // Until its next step finds it at rest on the ground, as one that is let go in the air is not.
    physic.SetSleep(false);
}

engine::ScopeExit HoldBody(engine::Ref<RoleController> role) {
    role->PhysicCom->SetUseGravity(false);
    role->PhysicCom->SetKinematic(true);
    return engine::ScopeExit([role] {
        if (role) {
            GiveWeight(*role);
        }
    });
}

engine::ScopeExit HoldFollowAction(bool raise) {
    if (!raise) {
        return {};
    }
    GameState::AddFollowAction();
    return engine::ScopeExit([] { GameState::RemoveFollowAction(); });
}

}  // namespace game::role
