/*
 * Asks every frame, after the updates, whether the leader runs, and switches between the two looks
 * only when the answer has changed.
 */
#include "game/ui/hud/run_state_hint.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"

namespace game {

void RunStateHint::Describe(engine::Type<RunStateHint>& type) {
    type.Field("_walking", &RunStateHint::_walking)
        .Field("_running", &RunStateHint::_running)
        .Check(&RunStateHint::FindMistake);
}

std::string RunStateHint::FindMistake() const {
    return _walking && _running ? "" : "the hint needs a _walking look and a _running one";
}

bool RunStateHint::Runs() {
    return GameState::IsRunKeyDown() && GameState::Flags().RunMode != GameState::RunModeEnum::None;
}

void RunStateHint::LateUpdate() {
    const bool running = Runs();
    // An empty optional equals neither true nor false, so the first frame with both looks set
    // applies one of them whatever the template shows.
    if (_shownRunning == running || !_walking || !_running) {
        return;
    }
    _shownRunning = running;
    _walking->SetActive(!running);
    _running->SetActive(running);
}

}  // namespace game
