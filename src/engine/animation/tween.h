#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/math/vector.h"
#include "engine/object/object.h"

namespace engine {

class Transform;

namespace detail {
struct RunningTween;
}

struct TweenOptions {
    float seconds = 1.0f;
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
    bool unscaled = false;  ///< Runs at any time scale.
    std::function<void()> onComplete;
};

/// Refers to a tween. It is false once that has completed, was killed or lost its target.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::RunningTween> tween) : _tween(std::move(tween)) {}

    explicit operator bool() const;

    /// Leaves the value where it is, and does not call `onComplete`.
    void Kill() const;

private:
    std::weak_ptr<detail::RunningTween> _tween;
};

/// Shows a tween at an eased progress.
using TweenStep = std::function<void(float)>;

/// The general form. `begin` is called once the delay is over, and its result in every frame from
/// then on, last with exactly 1. The tween dies with `target`, so both may capture its `this`; it
/// goes on while the target is merely inactive.
TweenHandle StartTween(const Object& target, std::function<TweenStep()> begin,
                       TweenOptions options);

/// Takes a number, a vector or a colour from what it is when the tween begins to `to`.
template <class Value, class Getter, class Setter>
TweenHandle Tween(const Object& target, Getter get, Setter set, Value to, TweenOptions options) {
    const auto begin = [=]() -> TweenStep {
        return [=, from = Value(get())](float t) { set(LerpUnclamped(from, to, t)); };
    };
    return StartTween(target, begin, std::move(options));
}

// These keep z. Their target is the transform.
TweenHandle TweenPosition(Transform& transform, Vec2 to, TweenOptions options);
TweenHandle TweenLocalPosition(Transform& transform, Vec2 to, TweenOptions options);
TweenHandle TweenLocalScale(Transform& transform, Vec2 to, TweenOptions options);

// These turn the shortest way.
TweenHandle TweenAngle(Transform& transform, float degrees, TweenOptions options);
TweenHandle TweenLocalAngle(Transform& transform, float degrees, TweenOptions options);

struct ShakeOptions {
    Vec2 strength{1.0f};       ///< The reach of the first swing along each axis.
    int vibrato = 10;          ///< Swings in a second.
    float randomness = 90.0f;  ///< How many degrees a swing may stray from going straight back.
};

/// Swings a value about, less and less, and ends where it began. The ease shapes each swing.
TweenHandle Shake(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                  ShakeOptions shake, TweenOptions options);
TweenHandle ShakeLocalPosition(Transform& transform, ShakeOptions shake, TweenOptions options);

void KillTweens(const Object& target);

}  // namespace engine
