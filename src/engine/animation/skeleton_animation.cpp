/*
 * Keeps one playhead for each track, which `SetAnimation` places. `Advance` moves all of them
 * before it calls `Present` once.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"

namespace engine {

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    type.Base<ClipPlayer>()
        .Field("animation", &SkeletonAnimation::_animation)
        .Field("loop", &SkeletonAnimation::_loop)
        .Method("Play", &SkeletonAnimation::Play);
}

void SkeletonAnimation::SetAnimation(int track, std::string_view clip, bool loop) {
    constexpr int kTrackCount = 16;
    auto found = Controller() ? Controller()->FindClip(clip) : nullptr;
    if (!found || track < 0 || track >= kTrackCount) {
        WriteLog(LogLevel::Warning, fmt::format("cannot play '{}' on track {}", clip, track), this);
        return;
    }
    // Grows but never shrinks, so higher tracks play on. Starting track 3 with one playhead makes
    // four, and the new ones between have no clip.
    _playheads.resize(std::max<std::size_t>(_playheads.size(), track + 1));
    _playheads[track].Begin(std::move(found), loop, 0.0f);
}

std::string SkeletonAnimation::AnimationName(int track) const {
    const bool plays = track >= 0 && track < std::ssize(_playheads) && _playheads[track].Clip();
    return plays ? _playheads[track].Clip()->Name() : "";
}

void SkeletonAnimation::Awake() {
    // A clip already begun on track 0, such as by an earlier `SetAnimation`, is not replaced.
    if (!_animation.empty() && AnimationName().empty()) {
        Play(_animation);
    }
}

void SkeletonAnimation::Advance(float seconds) {
    for (Playhead& playhead : _playheads) {
        playhead.Advance(seconds);
    }
    Present();
}

}  // namespace engine
