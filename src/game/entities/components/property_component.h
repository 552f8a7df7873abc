#pragma once

#include "game/entities/base_component.h"

namespace game {

/// A character's speeds, in units a second. Changes to them are not saved.
class PropertyComponent final : public BaseComponent, public ICustomSave {
public:
    static void Describe(engine::Type<PropertyComponent>& type);

    float MoveSpeed() const { return _moveSpeed; }
    float RunSpeed() const { return _runSpeed; }
    float FastMoveSpeed() const { return _fastMoveSpeed; }
    float PushBoxSpeed() const { return _pushBoxSpeed; }
    float JumpSpeed() const { return _jumpSpeed; }
    float ClimbLadderSpeed() const { return _climbLadderSpeed; }
    float MinLadderDistance() const { return _minLadderDistance; }
    float ClimbWallSpeed() const { return _climbWallSpeed; }
    float ClimbStairsSpeed() const { return _climbStairsSpeed; }
    /// A factor on the walking and running speeds.
    float DownhillSpeed() const { return _downhillSpeed; }

    /// Beside a `PhysicComponent` these two last only until its next step.
    void ChangeMoveSpeed(float speed) { _moveSpeed = speed; }
    void ChangeRunSpeed(float speed) { _runSpeed = speed; }
    /// This one lasts.
    void ChangeMainMoveSpeed(float speed);

    void Save(CommonData& /*data*/) override {}
    void Load(const CommonData& /*data*/) override {}

private:
    float _moveSpeed = 0.5f;
    float _runSpeed = 0.8f;
    float _fastMoveSpeed = 0.6f;
    float _pushBoxSpeed = 0.1f;
    float _jumpSpeed = 1.0f;
    float _climbLadderSpeed = 0.5f;
    float _minLadderDistance = 0.0f;
    float _climbWallSpeed = 0.0f;
    float _climbStairsSpeed = 0.5f;
    float _downhillSpeed = 0.7f;
};

}  // namespace game
