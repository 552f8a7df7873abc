#include "engine/behaviour/types.h"

#include "engine/behaviour/state_actions.h"

namespace engine {

void RegisterBehaviourTypes(TypeRegistry& types) {
    types.Add<StateMachine, fsm::Call, fsm::Wait>();
}

}  // namespace engine
