#pragma once

#include "engine/object/component.h"

namespace game {

/// Shakes the game camera or an object when an animation or an event says so: once, or by noise
/// for as long as it has a strength.
class CameraShake final : public engine::Component {
public:
    static void Describe(engine::Type<CameraShake>& type);

    void Shake();
    /// The same, but the game camera shakes a frame later.
    engine::Routine CloseShake();

    /// The noise ramps to that strength; 0 ends it.
    void StartShake(float strength);
    void MomentStartShake(float strength);

    bool UseNew = false;  ///< The noise works at all.
    float frequency = 25.0f;
    float TargetStrength = 0.0f;
    float StrengthChangeSpeed = 2.0f;

private:
    void Awake() override;
    void Update() override;

    bool _useMain = false;  ///< A single shake is the game camera's, not the target's.
    engine::Ref<engine::Transform> _target;
    float _duration = 1.0f;
    int _vibrto = 10;
    float _strength = 1.0f;

    float _curStrength = 0.0f;
    float _seed = 0.0f;  ///< The row of the noise.
    float _curTime = 0.0f;
};

/// Marks, for level designers, a point and how far it shakes.
class ShakeSource final : public engine::Component {
public:
    static void Describe(engine::Type<ShakeSource>& type);

    float Radius() const { return _radius; }
    float MaxShakeRadius() const { return _maxShakeRadius; }
    float ShakeSpeed() const { return _shakeSpeed; }

private:
    float _radius = 1.0f;
    float _maxShakeRadius = 0.1f;
    float _shakeSpeed = 0.2f;
};

}  // namespace game
