#pragma once

#include "engine/object/scope_exit.h"
#include "game/entities/role_controller.h"

// Guards for what the special actions change while they run, so that a routine that dies or is
// stopped midway leaves the role and the game as it found them.
namespace game::role {

/// Back under gravity, and dynamic, wherever the role is.
void GiveWeight(RoleController& role);
/// Gravity off and the body kinematic, until the guard ends.
engine::ScopeExit HoldBody(engine::Ref<RoleController> role);
/// One more follow action under way until the guard ends; nothing unless `raise`.
engine::ScopeExit HoldFollowAction(bool raise);

}  // namespace game::role
