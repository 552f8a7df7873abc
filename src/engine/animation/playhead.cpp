#include "engine/animation/playhead.h"

#include <utility>

namespace engine {
namespace {

/// Times come from save files too, and may be anything.
double Sanitized(float time) {
    constexpr float kLatest = 1e7f;
    return time > 0.0f ? std::min(time, kLatest) : 0.0f;
}

}  // namespace

void Playhead::Begin(std::shared_ptr<const AnimationClip> clip, bool loops, float time) {
    _clip = std::move(clip);
    _loops = loops;
    _time = _firedUntil = Sanitized(time);
    _wasPlaced = true;
}

void Playhead::Seek(float time) {
    _time = Sanitized(time);
    _wasPlaced = true;
    const double back = _firedUntil - _time;
    if (_loops && _time > 0.0 && back > 0.5) {
        _firedUntil -= std::ceil(back);
    } else if (back > 0.0) {
        _firedUntil = _time;
    }
}

void Playhead::Advance(float seconds) {
    if (!std::exchange(_wasPlaced, false)) {
        _time += std::max(seconds, 0.0f) / Length();
    }
}

void Playhead::TakeDueEvents(std::vector<DueEvent>& due) {
    constexpr double kMostLoops = 8.0;
    const double from = std::exchange(_firedUntil, _time);
    if (!_clip || _clip->Events().empty()) {
        return;
    }
    const double lastLoop = _loops ? std::floor(_time) : 0.0;
    for (double loop = _loops ? std::max(std::floor(from), lastLoop - kMostLoops) : 0.0;
         loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : _clip->Events()) {
            // An event at the very start fires on leaving it. Arriving there proves nothing: the
            // end of one loop is the start of the next, which a hand may then set once more.
            const double at = loop + event.time / Length();
            if (event.time == 0.0f ? from <= at && at < _time : from < at && at <= _time) {
                due.push_back({_clip, &event});
            }
        }
    }
}

float Playhead::Length() const {
    return _clip && _clip->Length() > 0.0f ? _clip->Length() : 1.0f;
}

float Playhead::ClipTime() const {
    const double fraction = _loops ? _time - std::floor(_time) : std::min(_time, 1.0);
    return _clip ? static_cast<float>(fraction * _clip->Length()) : 0.0f;
}

}  // namespace engine
