#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/routine.h"
#include "game/core/game_util.h"

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

/// How long the patrol monster waits at the point that bears it.
class PathPoint final : public engine::Component {
public:
    static void Describe(engine::Type<PathPoint>& type);

    float Duration = 1.0f;  ///< In seconds.
};

/// A creature of a push-box room that patrols the children of its path back and forth, turns
/// round at the boxes that block it, and fails the scene game when it sees a role ahead of it.
class MonsterController final : public engine::Component {
public:
    static void Describe(engine::Type<MonsterController>& type);

    void Navigation(engine::Ref<engine::Transform> point);
    bool IsNavigation() const { return static_cast<bool>(_navigationPoint); }
    void SetDirection(DirectionEnum direction);
    void SetDir(engine::Vec2 direction);
    void StopMove();
    /// The neighbour of the point on the path that way; the first point for none. Null past
    /// either end.
    engine::Ref<engine::Transform> GetNextPoint(bool forward,
                                                engine::Ref<engine::Transform> point) const;

    engine::Vec2 Dir() const { return _dir; }
    bool IsMove() const { return _isMove; }
    engine::Ref<engine::Transform> Current() const { return _current; }

private:
    void Awake() override;
    void FixedUpdate() override;

    engine::Vec2 BodyPosition() const;
    /// Whether it turned round at a box.
    bool TurnAtBox();
    void Arrive(engine::Ref<engine::Transform> point);
    void LookForRoles();
    engine::Routine WaitAtPoint();
    void UpdateAnimation();

    float _speed = 5.0f;
    engine::Ref<engine::Transform> _path;
    engine::Ref<engine::Transform> _startPoint;
    float _distance = 0.5f;
    float _attackDistance = 1.5f;
    engine::Vec2 _dir{0.0f, 1.0f};
    bool _isMove = false;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> _navigationPoint;
    bool _pathDir = true;
    engine::Ref<engine::Transform> _current;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
