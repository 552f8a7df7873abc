/*
 * Starts animator states for puzzles, either at once or as a routine that waits for the end; both
 * accept an empty reference.
 */
#include "game/puzzles/kit/animator_play.h"

#include "engine/animation/animator.h"
#include "game/core/game_util.h"

namespace game {

void PlayState(const engine::Ref<engine::Animator>& animator, std::string_view state, int layer) {
    if (animator) {
        animator->Play(state, layer);
    }
}

// Takes its arguments by value because they must survive the suspension.
engine::Routine PlayStateSync(engine::Ref<engine::Animator> animator, std::string state) {
    if (!animator) {
        co_return;
    }
    animator->Play(state);
    co_await GameUtil::WaitAnimationEnd(animator, std::move(state));
}

}  // namespace game
