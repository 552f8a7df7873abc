#pragma once

#include <functional>
#include <queue>

#include "game/core/singles/single_mono.h"

namespace game {

/// Queues dialogues and walks their graphs.
// TODO: the walk and the panels. Until then every request is refused with an error, and called
// back.
class DialogueManager final : public SingleMono<DialogueManager> {
public:
    /// Only queues it. `callback` is called once, when it has closed or cannot start.
    void StartDialogue(int id, std::function<void()> callback = {});
    bool HasDialog() const { return !_dialogQueue.empty(); }

private:
    struct StartDialogueData {
        int DialogueId = 0;
        std::function<void()> Callback;
    };

    void Update() override;

    std::queue<StartDialogueData> _dialogQueue;
};

}  // namespace game
