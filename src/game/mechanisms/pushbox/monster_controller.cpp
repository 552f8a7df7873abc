/*
 * Moves a creature along the children of a path object, one navigation point at a time. A physics
 * step heads for the point, turns back if a tagged box is ahead, sets the velocity and then looks
 * for a role. Arrival clears the point and starts a routine that waits and sets the next one, so
 * the creature stands still between points. The way along the path is kept in _pathDir, which
 * flips at the ends and at boxes.
 */
#include "game/mechanisms/pushbox/monster_controller.h"

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/mechanisms/pushbox/pushbox_geometry.h"

namespace game {
namespace {

constexpr engine::LayerMask kBoxMask = 1u << 2;
// Sight covers the box layer as well, so the ray can end on a box, which does not bear the role's
// tag.
constexpr engine::LayerMask kSightMask = (1u << 2) | (1u << 8);
constexpr std::string_view kBlockingBoxTag = "PushBoxSpiderBox";
constexpr std::string_view kRoleTag = "Player";
constexpr float kArrival = 0.1f;

}  // namespace

void PathPoint::Describe(engine::Type<PathPoint>& type) {
    type.Field("Duration", &PathPoint::Duration);
}

void MonsterController::Describe(engine::Type<MonsterController>& type) {
    using Self = MonsterController;
    type.Field("_speed", &Self::_speed)
        .Field("_path", &Self::_path)
        .Field("_startPoint", &Self::_startPoint)
        .Field("_distance", &Self::_distance)
        .Field("_attackDistance", &Self::_attackDistance)
        .Field("_dir", &Self::_dir)
        .Field("_pathDir", &Self::_pathDir)
        .Method("StopMove", &Self::StopMove);
}

void MonsterController::Awake() {
    _rigidbody = Owner().GetComponent<engine::Rigidbody>();
    _animator = Owner().GetComponentInChildren<engine::Animator>();
    if (_startPoint) {
        GetTransform().SetPosition(_startPoint->Position());
        _current = _startPoint;
    }
    // Without a start point _current is null and the patrol begins by walking to the first child.
    _navigationPoint = GetNextPoint(_pathDir, _current);
    UpdateAnimation();
}

engine::Ref<engine::Transform> MonsterController::GetNextPoint(
    bool forward, engine::Ref<engine::Transform> point) const {
    if (!_path) {
        return nullptr;
    }
    const engine::SceneObject& path = _path->Owner();
    if (!point) {
        return path.ChildCount() > 0 ? &path.Child(0).GetTransform() : nullptr;
    }
    const bool isChild = point->Owner().Parent().Get() == &path;
    // A point that is not a child of the path counts as child 0: forward leads to child 1,
    // backward to index -1 and so to null.
    const int index = (isChild ? point->Owner().SiblingIndex() : 0) + (forward ? 1 : -1);
    if (index < 0 || index >= path.ChildCount()) {
        return nullptr;
    }
    return &path.Child(index).GetTransform();
}

void MonsterController::Navigation(engine::Ref<engine::Transform> point) {
    _navigationPoint = point;
}

void MonsterController::SetDirection(DirectionEnum direction) {
    SetDir(pushbox::UnitOf(direction));
}

void MonsterController::SetDir(engine::Vec2 direction) {
    _dir = direction;
    UpdateAnimation();
}

void MonsterController::StopMove() {
    _isMove = false;
    UpdateAnimation();
}

engine::Vec2 MonsterController::BodyPosition() const {
    return _rigidbody ? _rigidbody->Position() : engine::Vec2(GetTransform().Position());
}

void MonsterController::UpdateAnimation() {
    if (_animator) {
        _animator->Play((_isMove ? "move" : "idle") + std::string(pushbox::FacingSuffix(_dir)));
    }
}

void MonsterController::FixedUpdate() {
    if (_navigationPoint) {
        const engine::Vec2 target(_navigationPoint->Position());
        const float distance = engine::Length(target - BodyPosition());
        _dir = engine::Normalized(target - BodyPosition());
        _isMove = true;
        UpdateAnimation();
        if (TurnAtBox()) {
            return;
        }
        // A step that would carry it past the point counts as arriving there.
        if (distance < kArrival || distance <= _speed * engine::Time::Delta()) {
            if (_rigidbody && distance >= kArrival) {
                _rigidbody->SetPosition(target);
            }
            Arrive(_navigationPoint);
            _navigationPoint = nullptr;
            _isMove = false;
            UpdateAnimation();
        }
    }
    // Between points _isMove is false, so the body is given zero velocity here at each step of the
    // wait.
    if (_rigidbody) {
        _rigidbody->SetVelocity(_isMove ? _dir * _speed : engine::Vec2());
    }
    LookForRoles();
}

bool MonsterController::TurnAtBox() {
    const auto hit = engine::Physics::Raycast(engine::Vec2(GetTransform().Position()), _dir,
                                              _distance, kBoxMask);
    if (!hit || hit->collider->Owner().Tag() != kBlockingBoxTag) {
        return false;
    }
    _pathDir = !_pathDir;
    // The search starts from the point ahead, not the one last left: on the way from child 1 to
    // child 2, a box flips the direction and the neighbour of child 2 that way is child 1.
    _navigationPoint = GetNextPoint(_pathDir, _navigationPoint);
    if (!_navigationPoint) {
        // Nowhere to turn to, as on the way to the first point of all: it stands where it is.
        _isMove = false;
        UpdateAnimation();
        if (_rigidbody) {
            _rigidbody->SetVelocity({});
        }
    }
    return true;
}

void MonsterController::LookForRoles() {
    const auto hit = engine::Physics::Raycast(engine::Vec2(GetTransform().Position()), _dir,
                                              _attackDistance, kSightMask);
    if (hit && hit->collider->Owner().Tag() == kRoleTag) {
        if (const auto controller = PushBoxController::Instance()) {
            controller->ShowFail();
        }
    }
}

void MonsterController::Arrive(engine::Ref<engine::Transform> point) {
    _current = point;
    // On a path of three, arriving at child 2 going forward finds no child 3, so the direction
    // flips and the wait ends with child 1 as the next point.
    if (!GetNextPoint(_pathDir, _current)) {
        _pathDir = !_pathDir;
    }
    StartRoutine(WaitAtPoint());
}

engine::Routine MonsterController::WaitAtPoint() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (!_current) {
        co_return;
    }
    if (const auto point = _current->Owner().GetComponent<PathPoint>()) {
        co_await engine::WaitSeconds(point->Duration);
    }
    // Looked up after the wait, with the direction that Arrive settled. A path of one child gives
    // null both ways, and the creature stays there.
    _navigationPoint = GetNextPoint(_pathDir, _current);
}

}  // namespace game
