#pragma once

#include <chrono>

namespace engine {

/// Works out when frames should begin under a frame cap.
class FramePacer {
public:
    using Instant = std::chrono::steady_clock::time_point;

    explicit FramePacer(Instant firstFrame) : _due(firstFrame) {}

    /// When to begin the next frame, given that the last one ended `now`. A sleep that overshoots
    /// is made up for, so the rate holds on average; a long frame is not, so no burst follows it.
    Instant NextFrame(Instant now, int frameCap);

private:
    Instant _due;
};

}  // namespace engine
