#pragma once

#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"

namespace engine {

/// Plays a controller's clips on a tree of bones by numbered track, with no state machine.
/// A higher track overrides the fields that it shares with a lower one.
class SkeletonAnimation final : public ClipPlayer {
public:
    static void Describe(Type<SkeletonAnimation>& type);

    /// Plays a clip from its start. An unknown clip or track is logged and changes nothing.
    void SetAnimation(int track, std::string_view clip, bool loop);

    /// Empty for a track that plays nothing.
    std::string AnimationName(int track = 0) const;

    /// Whether the template wants its clips to loop.
    bool Loop() const { return _loop; }

private:
    void Awake() override;
    void Advance(float seconds) override;

    void Play(std::string_view clip) { SetAnimation(0, clip, _loop); }

    std::string _animation;  ///< What track 0 starts with.
    bool _loop = true;
};

}  // namespace engine
