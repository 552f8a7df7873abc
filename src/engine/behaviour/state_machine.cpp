/*
 * Runs a machine of named states whose changes are deferred. `SetState` notes the target in
 * `_next`, and `Settle` leaves the old state and enters the new one until nothing more is due.
 * Updates and contacts reach the actions through `CallBusyActions`, which settles before and after
 * them. While hooks run `_inHook` is set, so a change that one of them asks for waits.
 */
#include "engine/behaviour/state_machine.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"

namespace engine {

SceneObject& StateAction::Owner() const {
    return _machine->Owner();
}

void StateMachine::State::Describe(Type<State>& type) {
    type.Field("name", &State::name)
        .Field("actions", &State::actions)
        .Field("transitions", &State::transitions);
}

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field("states", &StateMachine::_states)
        .Field("transitions", &StateMachine::_transitions)
        .Field("bools", &StateMachine::_bools)
        .Field("floats", &StateMachine::_floats)
        .Field("strings", &StateMachine::_strings)
        .Field("objects", &StateMachine::_objects)
        .Method("SetState", &StateMachine::SetState)
        .Method("SendEvent", &StateMachine::SendEvent)
        .Check(&StateMachine::CheckStates);
}

std::string StateMachine::ActiveStateName() const {
    // A change that still waits counts already: with `_active` at 0 and `_next` at 2, this is the
    // name of state 2.
    return _states.empty() ? "" : _states[_next.value_or(_active)].name;
}

void StateMachine::SetState(std::string_view name) {
    if (const std::optional<std::size_t> state = Find(name)) {
        // A later call replaces a target that still waits. The active state is a target like any
        // other, so it is left and entered again.
        _next = state;
        Settle();
    } else {
        WriteLog(LogLevel::Warning, fmt::format("there is no state '{}'", name), this);
    }
}

void StateMachine::SendEvent(std::string_view event) {
    // Settling first means that the event is judged by the state the machine is really in, and
    // enters the first state if that has not happened yet.
    if (!Settle()) {
        return;
    }
    // The state's own transitions are searched first, so they hide a shared one for the same
    // event.
    for (const auto* transitions : {&_states[_active].transitions, &_transitions}) {
        if (const auto found = transitions->find(event); found != transitions->end()) {
            return SetState(found->second);
        }
    }
}

void StateMachine::Update() {
    CallBusyActions([](StateAction& action) { action.OnUpdate(); });
    // A state without actions counts as finished at every update. If the call above has changed
    // the state, it is the new one that is tested here.
    if (_entered && std::ranges::all_of(_states[_active].actions, &StateAction::_finished)) {
        SendEvent(kFinished);
    }
}

void StateMachine::OnDisable() {
    Settle();
}

void StateMachine::OnTriggerEnter(Collider& other) {
    CallBusyActions([&](StateAction& action) { action.OnTriggerEnter(other); });
}

void StateMachine::OnTriggerExit(Collider& other) {
    CallBusyActions([&](StateAction& action) { action.OnTriggerExit(other); });
}

std::string StateMachine::CheckStates() const {
    std::vector<std::pair<std::string, std::string>> ways(_transitions.begin(), _transitions.end());
    for (const State& state : _states) {
        // `Find` gives the first state of that name, so a second one shows by its address: with
        // the same name at 0 and 3, the test fails at 3.
        if (&_states[*Find(state.name)] != &state) {
            return fmt::format("there are two states '{}'", state.name);
        }
        // The hooks are called on every action without a test for null, so an empty one must be
        // refused here.
        if (std::ranges::count(state.actions, nullptr) > 0) {
            return fmt::format("state '{}' has an empty action", state.name);
        }
        ways.insert(ways.end(), state.transitions.begin(), state.transitions.end());
    }
    for (const auto& [event, target] : ways) {
        if (!Find(target)) {
            return fmt::format("'{}' leads to '{}', which is no state", event, target);
        }
    }
    return "";
}

std::optional<std::size_t> StateMachine::Find(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &State::name);
    return found == _states.end() ? std::nullopt : std::optional(found - _states.begin());
}

bool StateMachine::Settle() {
    constexpr int kMostChanges = 100;

    // Within a hook nothing may change, since a loop over the active state's actions is under way.
    // The call that set `_inHook` carries the change out later.
    if (_inHook || _states.empty()) {
        return _entered;
    }
    _inHook = true;
    // Besides a waiting target, a mismatch between being entered and being enabled is work to do:
    // it enters the state after enabling and leaves it after disabling.
    for (int changes = 0; _next || _entered != IsActiveAndEnabled(); ++changes) {
        // After 100 changes in one call the waiting target is dropped, and the machine stays where
        // the last change put it.
        if (changes == kMostChanges) {
            WriteLog(LogLevel::Error, "its states lead to each other without end", this);
            _next.reset();
            break;
        }
        // Leaving comes before `_next` is taken, so an `OnExit` can still redirect the change: on
        // the way from A to B, a call for C leads straight to C and B is never entered.
        Exit();
        _active = std::exchange(_next, {}).value_or(_active);
        // While disabled the target only becomes `_active`, to be entered once the machine is
        // enabled.
        if (IsActiveAndEnabled()) {
            Enter();
        }
    }
    _inHook = false;
    return _entered;
}

void StateMachine::WakeActions() {
    for (const State& state : _states) {
        for (const auto& action : state.actions) {
            action->_machine = this;
            Guarded(this, [&] { action->Awake(); });
        }
    }
}

void StateMachine::Enter() {
    // The actions of all states wake here, not just those of the state being entered.
    if (!std::exchange(_actionsAwake, true)) {
        WakeActions();
    }
    _entered = true;
    for (const auto& action : _states[_active].actions) {
        action->_finished = false;
        // Once an action has asked for a change, those after it are not entered. If the second of
        // three does so, the first two get `OnExit` and the third gets neither hook.
        if (!_next && IsActiveAndEnabled()) {
            action->_entered = true;
            Guarded(this, [&] { action->OnEnter(); });
        }
    }
}

void StateMachine::Exit() {
    _entered = false;
    for (const auto& action : _states[_active].actions) {
        if (std::exchange(action->_entered, false)) {
            Guarded(this, [&] { action->OnExit(); });
        }
    }
}

template <class Hook>
void StateMachine::CallBusyActions(Hook hook) {
    if (!Settle()) {
        return;
    }
    // A contact may arrive while a hook runs. Putting the old value back keeps the outer hook
    // protected, and the last `Settle` then does nothing.
    const bool wasInHook = std::exchange(_inHook, true);
    for (const auto& action : _states[_active].actions) {
        if (action->_entered && !action->_finished && !_next && IsActiveAndEnabled()) {
            Guarded(this, [&] { hook(*action); });
        }
    }
    _inHook = wasInHook;
    Settle();
}

}  // namespace engine
