#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "game/core/singles/single_mono.h"
#include "game/scene/actions/action_list.h"

namespace game {

/// Advances every running list once in each frame that is not paused, the newest first. Lists
/// survive a change of level, and end with the world. No exception leaves it: a list that throws
/// is logged and ends as failed.
class ActionSystem final : public SingleMono<ActionSystem> {
public:
    /// A list that is running goes on as it is.
    void DoAction(std::shared_ptr<IActionList> list);
    /// A running list ends with success.
    void Stop(const IActionList& list);

    bool IsPlaying() const { return !_actionLists.empty(); }

private:
    /// One run of a list.
    struct ActionData {
        std::shared_ptr<IActionList> Actions;
        std::size_t Index = 0;
        bool IsUpdateState = false;  ///< The action at `Index` has started and is being polled.
        bool IsOver = false;
    };
    using Run = std::shared_ptr<ActionData>;

    void OnAwake() override;
    void Update() override;

    Run Find(const IActionList& list) const;
    void Advance(const Run& run);
    static BaseAction::State Step(ActionData& run);
    static BaseAction::State StepAction(ActionData& run, BaseAction& action);
    /// Tells the list, if it has not been told yet.
    static void End(ActionData& run, bool success);
    void Abort(const Run& run, const std::exception& error);
    void EndAll();

    std::vector<Run> _actionLists;  ///< Oldest first.
};

}  // namespace game
