#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/poser.h"
#include "engine/assets/asset.h"
#include "engine/object/component.h"

namespace engine {

/// What `Animator` and `SkeletonAnimation` share: layers of clips that run, pose the objects below
/// and fire events. What is played reads back at once and is shown before the frame is drawn.
class ClipPlayer : public Component {
public:
    static void Describe(Type<ClipPlayer>& type);

    const Asset<AnimatorController>& Controller() const { return _controller; }

    /// Starts afresh with other clips, as for another skin.
    void SetController(Asset<AnimatorController> controller);

    /// Scales time; 0 holds the pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Lets it run at any time scale.
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    /// Moves on by `seconds` and shows the pose now, instead of later in the frame.
    void Evaluate(float seconds = 0.0f);

protected:
    void OnEnable() override;

    /// Forgets what is playing; the next use starts from the controller's defaults.
    virtual void Reset();

    /// Moves the playheads on and presents them.
    virtual void Advance(float seconds) = 0;

    /// Shows the playheads and fires their events, which may do anything to this player.
    void Present();

    std::vector<Playhead> _playheads;

private:
    friend class ClipPlayers;

    void ShowPose();
    std::string FindMistake() const;

    Asset<AnimatorController> _controller;
    float _speed = 1.0f;
    bool _unscaledTime = false;
    bool _isListed = false;
    bool _isEvaluating = false;
    Poser _poser;
};

}  // namespace engine
