/*
 * Two ready-made state actions: one finishes when enough scaled time has added up, the other makes
 * its calls on entering.
 */
#include "engine/behaviour/state_actions.h"

namespace engine::fsm {

void Wait::Describe(Type<Wait>& type) {
    type.Base<StateAction>().Field("seconds", &Wait::_seconds);
}

void Wait::OnUpdate() {
    _elapsed += Time::Delta();
    // The limit is read at each update, so a changed variable counts at once.
    if (_elapsed >= _seconds.In(Machine())) {
        Finish();
    }
}

void Call::Describe(Type<Call>& type) {
    type.Base<StateAction>().Field("calls", &Call::_calls);
}

void Call::OnEnter() {
    _calls.Invoke();
    Finish();
}

}  // namespace engine::fsm
