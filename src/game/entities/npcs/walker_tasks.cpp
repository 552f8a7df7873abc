/*
 * Provides two behaviour tree tasks and the arrival test that tramNPC also uses. RandomTargetX
 * writes an x into a tree value and succeeds at once; MoveToTargetX reads its target from such a
 * value and keeps running until it gets there. OnStart settles gait and direction for one walk,
 * OnUpdate drives the body, and OnEnd stops it.
 */
#include "game/entities/npcs/walker_tasks.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/physics/rigidbody.h"

namespace game {

bool HasReachedX(float x, float target, int dir, float window) {
    // Heading right (dir 1) to 5 with a window of 0.1, 4.95 is near enough, 5.3 gives -0.3 * 1 and
    // counts as passed, and 4 gives 1, so the walk goes on.
    return std::abs(target - x) < window || (target - x) * static_cast<float>(dir) <= 0.0f;
}

void MoveToTargetX::Describe(engine::Type<MoveToTargetX>& type) {
    type.Base<engine::TreeTask>()
        .Field("_targetX", &MoveToTargetX::_targetX)
        .Field("_speed", &MoveToTargetX::_speed)
        .Field("_rangeSpeed", &MoveToTargetX::_rangeSpeed)
        .Field("_canRun", &MoveToTargetX::_canRun)
        .Field("_havePose", &MoveToTargetX::_havePose);
}

void MoveToTargetX::OnAwake() {
    _model = Owner().Find("Model");
    _animator = _model ? _model->GetComponent<engine::Animator>() : nullptr;
    _rigidbody = Owner().GetComponent<engine::Rigidbody>();
    const float range = _rangeSpeed.In(Runner());
    // Drawn here and not in OnStart, so successive walks share one speed: 2 with a range of 0.5
    // gives something between 1.5 and 2.5.
    _curSpeed = _speed.In(Runner()) + engine::RandomRange(-range, range);
}

void MoveToTargetX::OnStart() {
    constexpr int kRunAtMost = 60;  // Of draws below a hundred, so it runs 61 times in 100.
    IsRun = _canRun.In(Runner()) && engine::RandomRange(0, 100) <= kRunAtMost;
    Play(IsRun ? "run" : "move");
    _dir = _targetX.In(Runner()) > X() ? 1 : -1;
    if (_model) {
        _model->GetTransform().SetLocalScale({static_cast<float>(-_dir), 1.0f, 1.0f});
    }
}

engine::TaskStatus MoveToTargetX::OnUpdate() {
    constexpr float kRunFactor = 1.5f;
    constexpr float kArrival = 0.1f;
    if (_rigidbody) {
        const float speed = _curSpeed * static_cast<float>(_dir) * (IsRun ? kRunFactor : 1.0f);
        _rigidbody->SetVelocity({speed, _rigidbody->Velocity().y});
    }
    // The target is read afresh but _dir stays as OnStart set it, so a target that moves behind
    // the walker counts as reached.
    return HasReachedX(X(), _targetX.In(Runner()), _dir, kArrival) ? engine::TaskStatus::Success
                                                                   : engine::TaskStatus::Running;
}

void MoveToTargetX::OnEnd() {
    constexpr int kIdleAtMost = 50;
    // Draws of 51 to 99 pass, so a walker that may pose does so 49 times in 100.
    const bool poses = _havePose.In(Runner()) && engine::RandomRange(0, 100) > kIdleAtMost;
    Play(poses ? "pose_01" : "idle");
    if (_rigidbody) {
        // The body would otherwise keep the last velocity and slide on while it stands.
        _rigidbody->SetVelocity({});
    }
}

float MoveToTargetX::X() const {
    return Owner().GetTransform().Position().x;
}

void MoveToTargetX::Play(std::string_view state) const {
    if (_animator) {
        _animator->Play(state);
    }
}

void RandomTargetX::Describe(engine::Type<RandomTargetX>& type) {
    type.Base<engine::TreeTask>()
        .Field("_radius", &RandomTargetX::_radius)
        .Field("_position", &RandomTargetX::_position)
        .Field("_resultX", &RandomTargetX::_resultX);
}

engine::TaskStatus RandomTargetX::OnUpdate() {
    // With x 10 and a radius of 3, the result lies between 7 and 13.
    _resultX.In(Runner()) = engine::RandomRange(_position.x - _radius, _position.x + _radius);
    return engine::TaskStatus::Success;
}

}  // namespace game
