/*
 * Runs action lists as small state machines, each with an index and two flags. Update advances the
 * listed runs, Step walks a run's actions until one has to wait or fails, and StepAction starts or
 * polls a single action. A run can finish by itself, be stopped, be aborted by an exception or be
 * closed with the world, and these paths meet in End, where IsOver ensures the list is told once.
 * Being in _actionLists is what makes a list count as running.
 */
#include "game/scene/actions/action_system.h"

#include "engine/object/describe.h"
#include "game/core/game_state.h"
#include "game/core/log.h"

namespace game {
namespace {

using State = BaseAction::State;

/// Names a list by its owner, which its actions know, and by its title when it has one.
std::string NameOf(const IActionList& list) {
    // Only the first action is asked for the owner. With the title "第2个角色" and no owner, the name
    // becomes "动作列表 第2个角色".
    const auto owner = list.Actions().empty() ? nullptr : list.Actions().front()->Target();
    std::string name = owner ? owner->DebugName() : "动作列表";
    if (!list.Title().empty()) {
        name += fmt::format(" {}", list.Title());
    }
    return name;
}

void LogFailure(const IActionList& list, const std::exception& error) {
    engine::LogCurrentException();
    Log::Error(fmt::format("事件错误:{0}  {1}", error.what(), NameOf(list)));
}

void LogRefusal(const BaseAction& action) {
    const engine::Component* owner = action.Target().Get();
    Log::Error(
        fmt::format("动作存在错误:{0} {1}", owner ? owner->DebugName() : "", action.ToString()),
        owner);
}

}  // namespace

void ActionSystem::DoAction(std::shared_ptr<IActionList> list) {
    if (Find(*list)) {
        return;
    }
    const Run run = std::make_shared<ActionData>(ActionData{.Actions = std::move(list)});
    // Listed before the start is told, so a start listener that calls DoAction on the same list
    // finds it running and changes nothing.
    _actionLists.push_back(run);
    try {
        run->Actions->OnActionStart();
    } catch (const std::exception& error) {
        Abort(run, error);
    }
}

void ActionSystem::Stop(const IActionList& list) {
    if (const Run run = Find(list)) {
        std::erase(_actionLists, run);
        End(*run, true);
    }
}

void ActionSystem::OnAwake() {
    AddGlobalEvent(static_cast<int>(EventList::UnLoadScene), [this] { EndAll(); });
}

void ActionSystem::Update() {
    if (!GameState::IsEnabledGame()) {
        return;
    }
    // Works on a copy, since actions may start or stop lists. A list started during this pass
    // waits for the next one; a run that ended meanwhile is still visited, but IsOver makes that
    // visit do nothing.
    const std::vector<Run> runs(_actionLists.rbegin(), _actionLists.rend());
    for (const Run& run : runs) {
        Advance(run);
    }
}

ActionSystem::Run ActionSystem::Find(const IActionList& list) const {
    const auto found = std::ranges::find_if(
        _actionLists, [&](const Run& run) { return run->Actions.get() == &list; });
    return found == _actionLists.end() ? nullptr : *found;
}

void ActionSystem::Advance(const Run& run) {
    try {
        if (const State result = Step(*run); result != State::Running) {
            // Still listed while it is told, so that it cannot start itself again.
            End(*run, result == State::Success);
            std::erase(_actionLists, run);
        }
    } catch (const std::exception& error) {
        Abort(run, error);
    }
}

// Actions that need no wait run in the same pass. With an immediate, a disabled and a waiting
// action, the first pass goes straight to index 2 and returns Running; the next resumes there. An
// empty list succeeds at once.
State ActionSystem::Step(ActionData& run) {
    // An action may stop its own list, or end the world.
    for (; !run.IsOver && run.Index < run.Actions->Actions().size(); ++run.Index) {
        // The copied pointer keeps the action alive while it runs, even if the list is changed
        // under it.
        const ActionPtr action = run.Actions->Actions()[run.Index];
        const State result = action->Enabled() ? StepAction(run, *action) : State::Success;
        if (result != State::Success) {
            return result;
        }
    }
    return State::Success;
}

State ActionSystem::StepAction(ActionData& run, BaseAction& action) {
    constexpr int kColorStyle = 6;

    // False means the action has not started yet. Later frames skip this block, so the error check
    // and DoAction happen once per run.
    if (!run.IsUpdateState) {
        if (action.IsError()) {
            LogRefusal(action);
            return State::Fail;
        }
        if (action.DoAction() == State::Fail) {
            return State::Fail;
        }
        Log::Info(fmt::format("执行动作:{0}", action.ToString()), nullptr, kColorStyle);
    }
    // The wait flag alone is not enough: it is true by default, but without UseWait or ForceWait
    // the list moves on and OnUpdate is not called.
    if (!action.ForceWait() && !(action.Wait() && action.UseWait())) {
        return State::Success;
    }
    // DoAction has just ended its own list. End saw no polled action then, so the interruption is
    // delivered here.
    if (run.IsOver) {
        action.OnInterrupted();
        return State::Success;
    }
    // Set before the call, so that if OnUpdate throws or stops the list, End knows this action
    // must be interrupted.
    run.IsUpdateState = true;
    const State result = action.OnUpdate();
    run.IsUpdateState = result == State::Running;
    return result;
}

void ActionSystem::End(ActionData& run, bool success) {
    // The flag is raised before anything is called, so a nested End from a callback returns here.
    if (std::exchange(run.IsOver, true)) {
        return;
    }
    if (run.IsUpdateState) {
        engine::Guarded(nullptr, [&] { run.Actions->Actions()[run.Index]->OnInterrupted(); });
    }
    try {
        run.Actions->OnActionEnd(success);
    } catch (const std::exception& error) {
        LogFailure(*run.Actions, error);
    }
}

void ActionSystem::Abort(const Run& run, const std::exception& error) {
    LogFailure(*run->Actions, error);
    std::erase(_actionLists, run);
    End(*run, false);
}

void ActionSystem::EndAll() {
    // What the end callbacks start is ended too, so that it gives back its locks. The runs stay
    // listed meanwhile, which keeps a list from starting itself again.
    const auto isLive = [](const Run& run) { return !run->IsOver; };
    for (auto live = std::ranges::find_if(_actionLists, isLive); live != _actionLists.end();
         live = std::ranges::find_if(_actionLists, isLive)) {
        // A copy: ending a run may start others, which moves the list's entries.
        const Run run = *live;  // NOLINT(performance-unnecessary-copy-initialization)
        End(*run, true);
    }
    _actionLists.clear();
}

}  // namespace game
