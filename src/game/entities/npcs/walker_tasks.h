#pragma once

#include "engine/behaviour/tree_value.h"
#include "engine/math/vector.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

/// A behaviour tree's task that walks its object's body to an x, or runs there now and then, and
/// then stands or strikes a pose. Its model, the child "Model", is drawn facing left.
class MoveToTargetX final : public engine::TreeTask {
public:
    static void Describe(engine::Type<MoveToTargetX>& type);

    bool IsRun = false;

private:
    void OnAwake() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

    float X() const;
    void Play(std::string_view state) const;

    engine::TreeValue<float> _targetX;
    engine::TreeValue<float> _speed;
    engine::TreeValue<float> _rangeSpeed;  ///< The speed varies from walker to walker by this.
    engine::TreeValue<bool> _canRun;
    engine::TreeValue<bool> _havePose;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::SceneObject> _model;
    engine::Ref<engine::Animator> _animator;
    float _curSpeed = 0.0f;
    int _dir = 1;
};

/// A behaviour tree's task that picks an x at random near a point.
class RandomTargetX final : public engine::TreeTask {
public:
    static void Describe(engine::Type<RandomTargetX>& type);

private:
    engine::TaskStatus OnUpdate() override;

    float _radius = 0.0f;
    engine::Vec2 _position{};  ///< Its x is the middle.
    engine::TreeValue<float> _resultX;
};

/// Whether a walker heading `dir` from the start has come within `window` of the target, or gone
/// past it: one step may be longer than the window.
bool HasReachedX(float x, float target, int dir, float window);

}  // namespace game
