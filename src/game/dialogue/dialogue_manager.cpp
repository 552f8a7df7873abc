#include "game/dialogue/dialogue_manager.h"

#include <fmt/format.h>

#include "game/core/log.h"

namespace game {

void DialogueManager::StartDialogue(int id, std::function<void()> callback) {
    _dialogQueue.push({id, std::move(callback)});
}

void DialogueManager::Update() {
    if (_dialogQueue.empty()) {
        return;
    }
    const StartDialogueData request = std::move(_dialogQueue.front());
    _dialogQueue.pop();
    Log::Error(fmt::format("Dialogue {} cannot be played.", request.DialogueId));
    if (request.Callback) {
        request.Callback();
    }
}

}  // namespace game
