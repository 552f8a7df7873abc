#pragma once

#include "game/scene/actions/base_action.h"

namespace game {

/// The family of actions that the pieces of a push-box room hold in their lists.
class PushBoxAction : public BaseAction {
public:
    static void Describe(engine::Type<PushBoxAction>& type);
};

}  // namespace game
