/*
 * Keeps the angle between the surface normal under an object's collider and the direction the
 * object faces, refreshed while contact lasts.
 */
#include "game/entities/ground/slopes_check.h"

#include "engine/math/scalar.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "game/entities/role_controller.h"

namespace game {

namespace {

float DegreesBetween(engine::Vec2 a, engine::Vec2 b) {
    constexpr float kShortest = 1e-15f;
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Rounding can push the cosine slightly past 1, for which acos gives no number; hence the
    // clamp.
    return lengths < kShortest ? 0.0f
                               : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) *
                                     engine::kRadiansToDegrees;
}

}  // namespace

void SlopesCheck::Awake() {
    _collider2D = Owner().GetComponent<engine::Collider>();
    _roleController = Owner().GetComponent<RoleController>();
    _view = Owner().Find("View");
}

void SlopesCheck::OnCollisionStay(const engine::Collision& collision) {
    if (&collision.own == _collider2D.Get() && !collision.points.empty()) {
        // Facing right on level ground, the normal (0, 1) gives 90; on a 30 degree climb it is
        // about (-0.5, 0.87), which gives 120. The length of Ahead does not matter, just its sign.
        _slopeAngle = DegreesBetween(collision.points.back().normal, {Ahead(), 0.0f});
    }
}

float SlopesCheck::Ahead() const {
    if (_roleController) {
        return static_cast<float>(_roleController->Face());
    }
    // What is not a role is drawn facing left.
    return -(_view ? _view->GetTransform() : GetTransform()).LocalScale().x;
}

}  // namespace game
