#pragma once

#include "engine/object/component.h"
#include "engine/physics/contacts.h"

namespace game {

class RoleController;

/// Measures the angle of what its object's collider touches.
class SlopesCheck final : public engine::Component, public engine::CollisionListener {
public:
    /// For a role it is 90 on level ground and more on the way up; 0 while it touches nothing.
    float SlopeAngle() const { return _slopeAngle; }

private:
    void Awake() override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& /*collision*/) override { _slopeAngle = 0.0f; }

    float Ahead() const;

    float _slopeAngle = 0.0f;
    engine::Ref<engine::Collider> _collider2D;
    engine::Ref<RoleController> _roleController;
    engine::Ref<engine::SceneObject> _view;
};

}  // namespace game
