#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// A place in a clip, as normalised time: 1 is the clip's end, and time goes on past it. With no
/// clip, or one of no length, a second counts as the length.
class Playhead {
public:
    struct DueEvent {
        std::shared_ptr<const AnimationClip> clip;
        const AnimationEvent* event;
    };

    /// The events before `time` are passed over.
    void Begin(std::shared_ptr<const AnimationClip> clip, bool loops, float time);

    /// Moves within the clip. The events on a way forward become due, as do those around the end
    /// when the move looks like a loop's wrapping; going back fires nothing.
    void Seek(float time);

    /// Does nothing the first time after `Begin` or `Seek`, so that the time asked for is shown.
    void Advance(float seconds);

    /// Adds the events crossed since the last call.
    void TakeDueEvents(std::vector<DueEvent>& due);

    const std::shared_ptr<const AnimationClip>& Clip() const { return _clip; }
    float NormalizedTime() const { return static_cast<float>(_time); }
    bool HasReached(float time) const { return _time >= time; }
    float Length() const;

    /// The seconds into the clip to show: wrapped in a loop, else held at the end.
    float ClipTime() const;

private:
    std::shared_ptr<const AnimationClip> _clip;
    bool _loops = false;
    bool _wasPlaced = false;
    double _time = 0.0;
    double _firedUntil = 0.0;
};

}  // namespace engine
