#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/object/component.h"

namespace game {

class BaseSceneComponent;

/// One step of an `ActionList`. It can outlive its level, so it reaches that through `Ref`s.
///
/// An immediate action overrides `DoAction`. One that takes time also overrides `OnUpdate`, and
/// either `UseWait`, which leaves the waiting to the template's `_wait`, or `ForceWait`.
class BaseAction : public std::enable_shared_from_this<BaseAction> {
public:
    enum class State { Success, Running, Fail };

    static void Describe(engine::Type<BaseAction>& type);

    virtual ~BaseAction() = default;

    /// What designers call the class; if empty, its name in the code stands in.
    virtual std::string_view ActionName() const { return {}; }
    /// For the log: the name, unless the class has more to say.
    virtual std::string ToString() const;
    virtual std::string GetShortString() const;

    /// An enabled action with an error is a mistake in the content, and is never run.
    virtual std::string ErrorInfo() const { return {}; }
    virtual std::string WaringInfo() const { return {}; }
    bool IsError() const { return !ErrorInfo().empty(); }
    bool IsWaring() const { return !WaringInfo().empty(); }

    virtual bool ForceWait() const { return false; }
    virtual bool UseWait() const { return false; }

    virtual void OnInitialize() {}
    /// Only `Fail` counts here: `Running` does not make the list wait.
    virtual State DoAction() { return State::Success; }
    /// Of an action that waits: at once after `DoAction`, then in every frame while `Running`.
    virtual State OnUpdate() { return State::Success; }
    /// The list has ended while it waited for this action, which gives back what it holds.
    virtual void OnInterrupted() {}

    // For a level editor; the game never calls them.
    virtual void OnSceneGUI(BaseSceneComponent& /*owner*/) {}
    virtual void OnAddActionCallback() {}

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool Wait() const { return _wait || ForceWait(); }
    void SetWait(bool wait) { _wait = wait; }

    /// The component that owns the list.
    engine::Ref<engine::Component> Target() const { return _target; }
    void BindTarget(engine::Ref<engine::Component> target) { _target = target; }

protected:
    static State RunningWhile(bool busy) { return busy ? State::Running : State::Success; }
    static State FailUnless(bool holds) { return holds ? State::Success : State::Fail; }

    /// A completion callback that sets one of this action's flags, and keeps it alive until then.
    auto Setter(bool& flag, bool value) {
        return
            [member = std::shared_ptr<bool>(shared_from_this(), &flag), value] { *member = value; };
    }

private:
    std::string ClassName() const;
    std::string CheckSettings() const { return _enabled ? ErrorInfo() : ""; }

    bool _wait = true;
    bool _enabled = true;
    engine::Ref<engine::Component> _target;
};

}  // namespace game
