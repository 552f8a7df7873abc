#pragma once

#include <functional>
#include <memory>

#include "game/scene/actions/action_list.h"

namespace game {

/// A list that others run and wait for.
class ActionListMono final : public engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Type<ActionListMono>& type);

    /// Ignored while an earlier caller waits for its callback.
    void DoAction(Callback callback = {});
    /// The same, but then it is called back too when that caller's run ends.
    void DoActionOrJoin(Callback callback);

private:
    void Awake() override { Prepare(); }

    void Prepare();
    void Run() { DoAction(); }

    ActionList _actionList;
    bool _disablePlayer = false;
    /// Null until prepared. The list shares it, so it is called even if this component is gone.
    std::shared_ptr<Callback> _callback;
};

/// Runs a list when it wakes. The actions are neither bound nor initialised, and nothing is saved.
class AwakeTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<AwakeTrigger>& type);

private:
    void Awake() override { _actions.DoAction(); }

    ActionList _actions;
};

}  // namespace game
