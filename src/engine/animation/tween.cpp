/*
 * Runs functions of progress over time for as long as their target lives. The public functions
 * wrap a getter and a setter into a `begin`, which `StartTween` puts on the list of the `Tweens`
 * service; its system advances the list and then drops what has ended. Killing only sets a flag,
 * so a step or a callback may do it during the pass. The list owns the tweens, so one runs on when
 * its handle is dropped.
 */
#include "engine/animation/tween.h"

#include "engine/object/application.h"
#include "engine/object/log.h"
#include "engine/object/random.h"
#include "engine/object/transform.h"

namespace engine {

struct detail::RunningTween {
    Ref<const Object> target;
    std::function<TweenStep()> begin;
    TweenOptions options;
    TweenStep step;
    double elapsed = 0.0;
    bool ended = false;

    bool IsRunning() const { return !ended && target; }
};

namespace {

using detail::RunningTween;

void Advance(RunningTween& tween) {
    const TweenOptions& options = tween.options;
    tween.elapsed += options.unscaled ? Time::UnscaledDelta() : Time::Delta();
    const double played = tween.elapsed - options.delay;
    if (played < 0.0) {
        return;
    }
    // Begun only now, so that the start value is the one held after the delay, not the one at the
    // call.
    if (!tween.step) {
        tween.step = tween.begin();
    }

    // With `seconds` at 0 this is true at once, and the division below is not reached.
    const bool isOver = played + Clock::kTolerance >= options.seconds;
    tween.step(isOver ? 1.0f : Eased(options.ease, static_cast<float>(played / options.seconds)));
    // The step may have killed its own tween; `ended` is then already true and `onComplete` stays
    // uncalled. Setting it first also makes the handle false inside the callback.
    if (isOver && !std::exchange(tween.ended, true) && options.onComplete) {
        options.onComplete();
    }
}

struct Tweens {
    Tweens() {
        Application::Current().AddSystem(Phase::Tweens, [this] { AdvanceAll(); });
    }

    void AdvanceAll() {
        // Tweens started during the pass are appended, which may move the vector's storage: hence
        // indices instead of iterators. The count is taken beforehand, so new ones wait for the
        // next pass.
        for (std::size_t i = 0, count = running.size(); i < count; ++i) {
            RunningTween& tween = *running[i];
            if (tween.IsRunning() && !Guarded(tween.target.Get(), [&] { Advance(tween); })) {
                tween.ended = true;
            }
        }
        std::erase_if(running, [](const auto& tween) { return !tween->IsRunning(); });
    }

    std::vector<std::shared_ptr<RunningTween>> running;
};

TweenHandle TweenTurn(Transform& transform, float (Transform::*get)() const,
                      void (Transform::*set)(float), float degrees, TweenOptions options) {
    const auto begin = [=, target = Ref(transform)]() -> TweenStep {
        // Counted back from the goal, so that t = 1 gives exactly `degrees`. From 350 to 10 the
        // turn is 20: the angle is -10 at t = 0, 0 at 0.5 and 10 at 1.
        const float turn = DeltaAngle(std::invoke(get, *target), degrees);
        return [=](float t) { std::invoke(set, *target, degrees - turn * (1.0f - t)); };
    };
    return StartTween(transform, begin, std::move(options));
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec2> PlanSwings(const ShakeOptions& shake, float seconds) {
    constexpr int kMostSwings = 10'000;
    // At least 2, so that there is a turning point between the two ends. A vibrato of 10 over 1
    // second gives 10 swings and 11 points.
    const int swings = Clamp(FloorToInt(shake.vibrato * seconds), 2, kMostSwings);
    std::vector<Vec2> offsets(swings + 1);
    float angle = RandomRange(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        // Stretched before it is normalised, so that a shake along one axis has its full strength.
        const Vec2 direction = Normalized(Rotated({1.0f, 0.0f}, angle) * shake.strength);
        // The reach shrinks evenly: with 10 swings, from the full strength at point 1 to a fifth
        // of it at point 9.
        offsets[i] = direction * shake.strength * (1.0f - static_cast<float>(i - 1) / swings);
        angle += 180.0f + RandomRange(-shake.randomness, shake.randomness);
    }
    return offsets;
}

}  // namespace

TweenHandle::operator bool() const {
    const auto tween = _tween.lock();
    return tween && tween->IsRunning();
}

void TweenHandle::Kill() const {
    if (const auto tween = _tween.lock()) {
        tween->ended = true;
    }
}

TweenHandle StartTween(const Object& target, std::function<TweenStep()> begin,
                       TweenOptions options) {
    return TweenHandle(Service<Tweens>().running.emplace_back(
        std::make_shared<RunningTween>(target, std::move(begin), std::move(options))));
}

TweenHandle TweenPosition(Transform& transform, Vec2 to, TweenOptions options) {
    const Ref<Transform> target = transform;
    return Tween(
        transform, [target] { return target->Position(); },
        [target](Vec2 value) { target->SetPosition(value); }, to, std::move(options));
}

TweenHandle TweenLocalPosition(Transform& transform, Vec2 to, TweenOptions options) {
    const Ref<Transform> target = transform;
    return Tween(
        transform, [target] { return target->LocalPosition(); },
        [target](Vec2 value) { target->SetLocalPosition(value); }, to, std::move(options));
}

TweenHandle TweenLocalScale(Transform& transform, Vec2 to, TweenOptions options) {
    const Ref<Transform> target = transform;
    return Tween(
        transform, [target] { return target->LocalScale(); },
        [target](Vec2 value) { target->SetLocalScale(value); }, to, std::move(options));
}

TweenHandle TweenAngle(Transform& transform, float degrees, TweenOptions options) {
    return TweenTurn(transform, &Transform::Angle, &Transform::SetAngle, degrees,
                     std::move(options));
}

TweenHandle TweenLocalAngle(Transform& transform, float degrees, TweenOptions options) {
    return TweenTurn(transform, &Transform::LocalAngle, &Transform::SetLocalAngle, degrees,
                     std::move(options));
}

TweenHandle Shake(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                  ShakeOptions shake, TweenOptions options) {
    // The ease is for each swing, so the tween itself runs linearly; otherwise the ease would act
    // twice.
    const Ease ease = std::exchange(options.ease, Ease::Linear);
    const auto begin = [=, offsets = PlanSwings(shake, options.seconds)]() -> TweenStep {
        return [=, rest = get()](float t) {
            const int swings = static_cast<int>(offsets.size()) - 1;
            // At t = 1 with 10 swings the floor is 10, which has no next point. Held at 9, the
            // fraction becomes 1 and lands on the last point.
            const int swing = std::min(FloorToInt(t * swings), swings - 1);
            set(rest + Lerp(offsets[swing], offsets[swing + 1], Eased(ease, t * swings - swing)));
        };
    };
    return StartTween(target, begin, std::move(options));
}

TweenHandle ShakeLocalPosition(Transform& transform, ShakeOptions shake, TweenOptions options) {
    const Ref<Transform> target = transform;
    return Shake(
        transform, [target] { return Vec2(target->LocalPosition()); },
        [target](Vec2 value) { target->SetLocalPosition(value); }, shake, std::move(options));
}

void KillTweens(const Object& target) {
    for (const auto& tween : Service<Tweens>().running) {
        tween->ended |= tween->target.Get() == &target;
    }
}

}  // namespace engine
