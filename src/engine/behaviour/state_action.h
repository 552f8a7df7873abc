#pragma once

#include "engine/object/component.h"

namespace engine {

class Collider;
class StateMachine;

/// A piece of what a `StateMachine` does in one state. Its hooks may send events and set states:
/// the change waits until the hook has returned.
class StateAction {
public:
    static void Describe(Type<StateAction>& /*type*/) {}

    virtual ~StateAction() = default;

protected:
    /// Once, before the machine first enters any state.
    virtual void Awake() {}
    virtual void OnEnter() {}
    /// This and the two contact hooks come only until it has finished.
    virtual void OnUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnExit() {}

    /// A state is finished when all of its actions are.
    void Finish() { _finished = true; }

    StateMachine& Machine() const { return *_machine; }
    SceneObject& Owner() const;

private:
    friend class StateMachine;

    Ref<StateMachine> _machine;
    bool _entered = false;
    bool _finished = false;
};

}  // namespace engine
