/*
 * Shakes the game camera or a target in two ways. `Shake` starts one timed shake, through the
 * camera or a tween. With `UseNew` on, `Update` instead places the target by smooth noise each
 * frame, while the strength moves step by step towards the one `StartShake` asked for.
 */
#include "game/core/camera/camera_shake.h"

#include "engine/math/noise.h"
#include "engine/math/scalar.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "game/core/camera/game_camera.h"

namespace game {

void CameraShake::Describe(engine::Type<CameraShake>& type) {
    type.Field("_useMain", &CameraShake::_useMain)
        .Field("_target", &CameraShake::_target)
        .Field("_duration", &CameraShake::_duration)
        .Field("_vibrto", &CameraShake::_vibrto)
        .Field("_strength", &CameraShake::_strength)
        .Field("UseNew", &CameraShake::UseNew)
        .Field("frequency", &CameraShake::frequency)
        .Field("TargetStrength", &CameraShake::TargetStrength)
        .Field("StrengthChangeSpeed", &CameraShake::StrengthChangeSpeed)
        .Method("Shake", &CameraShake::Shake)
        .Method("CloseShake", &CameraShake::CloseShake)
        .Method("StartShake", &CameraShake::StartShake)
        .Method("MomentStartShake", &CameraShake::MomentStartShake);
}

void CameraShake::Shake() {
    constexpr float kRandomness = 90.0f;
    if (_useMain) {
        GameCamera::Instance().Shake(_duration, _strength, _vibrto, kRandomness);
    } else if (_target) {
        // Tweens already on the target end first, so that two do not move it at once.
        engine::KillTweens(*_target);
        engine::ShakeLocalPosition(*_target, {engine::Vec2(_strength), _vibrto, kRandomness},
                                   {.seconds = _duration});
    }
}

engine::Routine CameraShake::CloseShake() {
    if (_useMain) {
        co_await engine::NextFrame();
    }
    Shake();
}

void CameraShake::StartShake(float strength) {
    if (UseNew && !_target) {
        _target = GetTransform();
    }
    // A new seed gives each start another path through the noise.
    _seed = engine::RandomRange(0.0f, 1.0f);
    TargetStrength = strength;
}

void CameraShake::MomentStartShake(float strength) {
    StartShake(strength);
    // Skips the ramp, so the next `Update` shakes at full strength.
    _curStrength = strength;
}

void CameraShake::Awake() {
    TargetStrength = _curStrength = 0.0f;
    _curTime = static_cast<float>(engine::Time::Now());
}

void CameraShake::Update() {
    constexpr float kCameraDepth = -10.0f;
    if (!UseNew) {
        return;
    }
    if (!_target) {
        _target = GetTransform();
    }
    // Both have to be 0, so that a target strength of 0 still lets the shake fade. The frame that
    // reaches 0 sets the position once more, which leaves the target centred.
    if (TargetStrength == 0.0f && _curStrength == 0.0f) {
        return;
    }
    const float delta = engine::Time::Delta();
    _curTime += delta * frequency;
    // At a speed of 2, a frame of 0.5 seconds changes the strength by at most 1: from 0 towards 3
    // it gets to 1.
    _curStrength = engine::MoveTowards(_curStrength, TargetStrength, StrengthChangeSpeed * delta);
    const engine::Vec2 noise(engine::PerlinNoise(_seed, _curTime),
                             engine::PerlinNoise(_seed + 1.0f, _curTime));
    // Noise from 0 to 1 becomes an offset from -1 to 1 times the strength: 0.75 at strength 2
    // gives 2 * (1.5 - 1) = 1. The local position is replaced, not added to.
    _target->SetLocalPosition(engine::Vec3(_curStrength * (2.0f * noise - 1.0f), kCameraDepth));
}

void ShakeSource::Describe(engine::Type<ShakeSource>& type) {
    type.Field("_radius", &ShakeSource::_radius)
        .Field("_maxShakeRadius", &ShakeSource::_maxShakeRadius)
        .Field("_shakeSpeed", &ShakeSource::_shakeSpeed);
}

}  // namespace game
