#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/tween.h"
#include "engine/object/routine.h"

namespace engine {
class Animator;
}

namespace game {

class BaseUI;

/// How a panel comes or goes. It belongs to its panel and plays once at a time.
class IUIAnimation {
public:
    virtual ~IUIAnimation() = default;

    /// Calls `finishAction` once, when it has ended.
    virtual void OnPlaying(BaseUI& ui, std::function<void()> finishAction) = 0;
    virtual void Kill() = 0;
};

/// Plays a state of the panel's animator. With `delay` it ends a moment after the animator has
/// left that state, which therefore needs an exit transition. Killing it finishes it.
class AnimatorAnime final : public IUIAnimation,
                            public std::enable_shared_from_this<AnimatorAnime> {
public:
    AnimatorAnime(std::string playName, bool delay);

    void OnPlaying(BaseUI& ui, std::function<void()> finishAction) override;
    void Kill() override;

private:
    engine::Routine WaitUntilLeft(engine::Ref<engine::Animator> animator);
    void Finish();

    std::string _playName;
    bool _delay;
    engine::RoutineHandle _playing;
    std::function<void()> _callback;
};

/// Scales the panel, on unscaled time. Killing it leaves the scale and never finishes.
class ScaleAnime : public IUIAnimation {
public:
    void OnPlaying(BaseUI& ui, std::function<void()> finishAction) override;
    void Kill() override { _curTween.Kill(); }

protected:
    ScaleAnime(float from, float to, engine::Ease ease) : _from(from), _to(to), _ease(ease) {}

private:
    float _from;
    float _to;
    engine::Ease _ease;
    engine::TweenHandle _curTween;
};

class PopShowAnime final : public ScaleAnime {
public:
    PopShowAnime() : ScaleAnime(0.0f, 1.0f, engine::Ease::OutCubic) {}
};

class PopHideAnime final : public ScaleAnime {
public:
    PopHideAnime() : ScaleAnime(1.0f, 0.0f, engine::Ease::InCubic) {}
};

}  // namespace game
