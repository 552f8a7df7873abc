/*
 * Registers the state machine and the tree runner, each with its ready-made actions or tasks.
 */
#include "engine/behaviour/types.h"

#include "engine/behaviour/state_actions.h"
#include "engine/behaviour/tree_tasks.h"

namespace engine {

void RegisterBehaviourTypes(TypeRegistry& types) {
    types.Add<StateMachine, fsm::Call, fsm::Wait>();
    types.Add<BehaviourTreeRunner, bt::Sequence, bt::Wait>();
}

}  // namespace engine
