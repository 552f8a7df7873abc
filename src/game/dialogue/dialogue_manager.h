#pragma once

#include <functional>
#include <memory>
#include <queue>

#include "game/core/singles/single_mono.h"

namespace game {

class DialogGraph;

/// Queues dialogues and walks their graphs.
// TODO: the walk and the panels. Until then a request waits while input is disabled, and is then
// refused with an error and called back; no graph is ever current.
class DialogueManager final : public SingleMono<DialogueManager> {
public:
    /// Only queues it. `callback` is called once, when it has closed or cannot start.
    void StartDialogue(int id, std::function<void()> callback = {});
    /// Shown, or queued.
    bool HasDialog() const { return !_dialogQueue.empty(); }
    /// Drops the queued requests without calling them back, and ends the one that is shown.
    void StopDialogue();
    /// The player's request to go on; nothing while no panel is shown.
    void Continue() {}

    /// The graph that is shown, if any.
    std::shared_ptr<const DialogGraph> CurDialog() const { return _curDialog; }

private:
    struct StartDialogueData {
        int DialogueId = 0;
        std::function<void()> Callback;
    };

    void Update() override;

    std::shared_ptr<const DialogGraph> _curDialog;
    std::queue<StartDialogueData> _dialogQueue;
};

}  // namespace game
