#pragma once

#include <vector>

#include "game/core/base_mono.h"

namespace engine {
class Collider;
}

namespace game {

class RoleController;

/// A platform that roles pass from below and stand on from above: it ignores every role that is
/// not above it.
class IgnoreCollision final : public BaseMono {
public:
    static void Describe(engine::Type<IgnoreCollision>& type);

    /// Whether the platform lets the role pass.
    bool IsIgnore(const RoleController& role) const;

private:
    void Awake() override;
    void Update() override;

    void CheckSides();
    void SetIgnored(const engine::Ref<RoleController>& role, bool ignore);
    void IgnoreAgain();

    std::vector<engine::Ref<RoleController>> _disable;
    std::vector<engine::Ref<RoleController>> _enabled;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
