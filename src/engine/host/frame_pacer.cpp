/*
 * Moves a due time on by one frame's length per call, and drops any lag behind `now`.
 */
#include "engine/host/frame_pacer.h"

#include <algorithm>

namespace engine {

FramePacer::Instant FramePacer::NextFrame(Instant now, int frameCap) {
    if (frameCap > 0) {
        _due += Instant::duration(std::chrono::seconds(1)) / frameCap;
    }
    _due = std::max(_due, now);
    return _due;
}

}  // namespace engine
