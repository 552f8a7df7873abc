/*
 * Coroutines that wait for time or for an animator, and a stopwatch. The waits check their
 * condition once a frame, and those on an animator end when its reference becomes empty, so code
 * after them can't assume that the clip was played through. PlayAnimation joins them up: it starts
 * a routine on MainGame that holds input, plays a state, waits for its end and then calls back.
 */
#include <chrono>

#include "engine/animation/animator.h"
#include "engine/math/hash.h"
#include "engine/math/scalar.h"
#include "engine/object/application.h"
#include "engine/object/clock.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"

namespace game {
namespace {

using AnimatorRef = GameUtil::AnimatorRef;

// Shared by all callers through Service; an empty start means that the watch is not running.
struct Stopwatch {
    std::optional<std::chrono::steady_clock::time_point> start;
};

engine::Routine WaitOnClock(float seconds, std::function<float()> delta) {
    for (float waited = 0.0f; waited < seconds; waited += delta()) {
        co_await engine::NextFrame();
    }
}

/// A frame can be longer than what is left of the clip, so passing the mark counts too.
bool ReachesEnd(float progressBefore, float progress) {
    constexpr float kMark = 0.98f;
    // The first test looks at the place within the current loop, the second at a mark passed
    // between frames: from 0.9 to 1.05 the floors go from -1 to 0, so the end counts although 0.05
    // is below the mark.
    return engine::Repeat(progress, 1.0f) >= kMark ||
           std::floor(progress - kMark) > std::floor(progressBefore - kMark);
}

// Progress is not wrapped, so loops add up, and it belongs to whatever state the layer is in. One
// more frame passes after the mark is exceeded.
engine::Routine WaitForProgress(AnimatorRef animator, int layer, float mark) {
    for (bool isPast = false; animator && !isPast;) {
        isPast = animator->CurrentState(layer).normalizedTime > mark;
        co_await engine::NextFrame();
    }
}

engine::Routine PlayWithoutInput(AnimatorRef animator, std::string state,
                                 std::function<void()> onFinish) {
    if (animator) {
        // Lives across the wait and ends with this block, so the hold is over before onFinish
        // runs. onFinish is called even if the animator is gone.
        const engine::ScopeExit hold = GameState::HoldInput(*animator);
        animator->Play(state);
        co_await GameUtil::WaitAnimationEnd(animator, state);
    }
    if (onFinish) {
        onFinish();
    }
}

}  // namespace

engine::Routine GameUtil::WaitForSeconds(float seconds) {
    return WaitOnClock(seconds, engine::Time::UnscaledDelta);
}

engine::Routine GameUtil::WaitForSecondsScale(float seconds) {
    return WaitOnClock(seconds, engine::Time::Delta);
}

engine::Routine GameUtil::WaitAnimationChange(AnimatorRef animator, int stateHash) {
    if (!animator) {
        co_return;
    }
    // Waits at least one frame, even if the animator is already in another state.
    do {
        co_await engine::NextFrame();
    } while (animator && animator->CurrentState().hash == stateHash);
}

engine::Routine GameUtil::WaitAnimationChange(AnimatorRef animator, std::string state) {
    return WaitAnimationChange(animator, engine::NameHash(state));
}

engine::Routine GameUtil::WaitAnimationEnd(AnimatorRef animator, std::string state) {
    while (animator) {
        // Before the state is entered, progress counts from 0. It has one frame to begin: if the
        // animator is not in it after that, the wait ends.
        const float before =
            animator->IsInState(state) ? animator->CurrentState().normalizedTime : 0.0f;
        co_await engine::NextFrame();
        if (!animator || !animator->IsInState(state) ||
            ReachesEnd(before, animator->CurrentState().normalizedTime)) {
            break;
        }
    }
}

// The argument's type picks the overload: 1.0f waits on layer 0 until progress exceeds 1, while 1
// waits on layer 1 for 0.99.
engine::Routine GameUtil::CheckAnimationEnd(AnimatorRef animator, float progress) {
    return WaitForProgress(animator, 0, progress);
}

engine::Routine GameUtil::CheckAnimationEnd(AnimatorRef animator, int layer) {
    constexpr float kAllButOver = 0.99f;
    return WaitForProgress(animator, layer, kAllButOver);
}

engine::Routine GameUtil::CheckAnimationEnd(AnimatorRef animator, std::function<void()> callback) {
    // The int 0 selects the layer overload. The callback also runs when the animator vanished
    // during the wait.
    co_await CheckAnimationEnd(animator, 0);
    if (callback) {
        callback();
    }
}

void GameUtil::PlayAnimation(AnimatorRef animator, std::string state,
                             std::function<void()> onFinish) {
    MainGame::Instance().StartRoutine(
        PlayWithoutInput(animator, std::move(state), std::move(onFinish)));
}

void GameUtil::BeginWatch() {
    auto& start = engine::Service<Stopwatch>().start;
    // A running watch keeps its first start, so a second call does not restart it.
    start = start.value_or(std::chrono::steady_clock::now());
}

double GameUtil::EndWatch() {
    const auto now = std::chrono::steady_clock::now();
    // Taking the start also stops the watch: a further call without BeginWatch finds none and
    // returns 0.
    const auto start = std::exchange(engine::Service<Stopwatch>().start, std::nullopt);
    return std::chrono::duration<double>(now - start.value_or(now)).count();
}

}  // namespace game
