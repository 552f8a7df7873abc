#include "game/dialogue/dialogue_manager.h"

#include <fmt/format.h>

#include "game/core/game_state.h"
#include "game/core/log.h"

namespace game {

void DialogueManager::StartDialogue(int id, std::function<void()> callback) {
    _dialogQueue.push({id, std::move(callback)});
}

void DialogueManager::StopDialogue() {
    _dialogQueue = {};
}

void DialogueManager::Update() {
    if (_dialogQueue.empty() || !GameState::IsEnabledInput()) {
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
