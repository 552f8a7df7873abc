/*
 * Adds the verbs that advance, read and limit play time. Durations in seconds become whole frames
 * through `FramesIn`, so waiting is counted in steps of the play.
 */
#include "playtest/verbs/verbs.h"

namespace playtest {

namespace {

constexpr float kDefaultPatience = 10.0f;

int FramesIn(float seconds) {
    return engine::RoundToInt(seconds * Play::kFramesPerSecond);
}

void WaitFor(Play& play, const Condition& holds, float seconds) {
    play.Start();
    // The condition is tested before each step and once after the last. With 2 frames that is
    // three tests and two steps, then the throw.
    for (int framesLeft = FramesIn(seconds); !holds(); --framesLeft) {
        if (framesLeft <= 0) {
            throw std::runtime_error(fmt::format("timed out after waiting for {} s", seconds));
        }
        play.Step();
    }
}

}  // namespace

void DefineTimeVerbs(Script& script, Play& play) {
    script.Define("frames", [&](std::optional<int> count) { play.Step(count.value_or(1)); });
    script.Define("seconds", [&](float seconds) { play.Step(FramesIn(seconds)); });
    script.Define("wait_for", [&](const Condition& holds, std::optional<float> seconds) {
        WaitFor(play, holds, seconds.value_or(kDefaultPatience));
    });
    script.Define("now", [&] { return play.Seconds(); });
    script.Define("time_limit", [&](float seconds) { play.SetTimeLimit(seconds); });
}

}  // namespace playtest
