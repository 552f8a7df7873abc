#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/behaviour/state_action.h"
#include "engine/physics/contacts.h"

namespace engine {

/// Named states, each with actions, between which events lead. It enters its state at its first
/// update or event, and leaves it while disabled; a state that is set meanwhile waits until then.
class StateMachine final : public Component, public TriggerListener {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// The event that a state gets, at the end of an update, when all its actions have finished.
    static constexpr std::string_view kFinished = "finished";

    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        std::vector<std::shared_ptr<StateAction>> actions;
        ByName<std::string> transitions;  ///< From an event to a state.
    };

    static void Describe(Type<StateMachine>& type);

    /// Empty for a machine without states.
    std::string ActiveStateName() const;
    /// The active state starts over. An unknown one is logged and changes nothing.
    void SetState(std::string_view name);
    /// Ignored while the machine is disabled, and where it leads nowhere.
    void SendEvent(std::string_view event);

    /// A value that its actions share: a bool, float, string or `Ref<SceneObject>`. One that the
    /// template does not give starts as zero.
    template <class T>
    T& Variable(const std::string& name) {
        return std::get<ByName<T>&>(std::tie(_bools, _floats, _strings, _objects))[name];
    }

private:
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::string CheckStates() const;
    std::optional<std::size_t> Find(std::string_view name) const;

    /// Carries out the changes that are due, unless a hook is running. Returns whether the machine
    /// is then in a state.
    bool Settle();
    void WakeActions();
    void Enter();
    void Exit();
    template <class Hook>
    void CallBusyActions(Hook hook);

    std::vector<State> _states;        ///< It starts in the first.
    ByName<std::string> _transitions;  ///< Those that every state has, unless it has its own.
    ByName<bool> _bools;
    ByName<float> _floats;
    ByName<std::string> _strings;
    ByName<Ref<SceneObject>> _objects;

    std::size_t _active = 0;
    std::optional<std::size_t> _next;
    bool _actionsAwake = false;
    bool _entered = false;
    bool _inHook = false;
};

}  // namespace engine
