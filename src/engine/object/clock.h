#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the running application, in seconds. Read them through `Time`.
struct Clock {
    /// Frame lengths are floats, so their sum may fall this much short of a round time.
    static constexpr double kTolerance = 1e-6;

    double now = 0.0;
    double unscaledNow = 0.0;
    double levelStart = 0.0;    ///< `now` at the last level swap.
    double fixedBacklog = 0.0;  ///< Scaled time that no fixed step has covered yet.
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    std::int64_t frame = 0;
};

class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3.0f;
    static constexpr float kLargestScale = 100.0f;

    /// This frame's length times the scale; inside a fixed step, the step's length.
    static float Delta();
    static float UnscaledDelta();

    /// Since the application started, as of the start of this frame.
    static double Now();
    static double UnscaledNow();

    /// Scaled, since the last level swap. Shaders get it as `time`.
    static double SinceLevelLoad();

    /// The first frame is 1.
    static std::int64_t Frame();

    /// A new scale counts from the next frame on. It is clamped to 0..`kLargestScale`.
    static float Scale();
    static void SetScale(float scale);
};

}  // namespace engine
