/*
 * Makes a one-way platform by telling the physics, role by role, whether the platform's collider
 * and the role's body may touch. CheckSides runs on each update and when all entities have loaded:
 * it compares heights and passes the answer to SetIgnored, which keeps a role in one of two lists
 * and speaks to the physics when the role moves from one to the other. IsIgnore answers from the
 * same lists, so wall checks elsewhere can agree with the physics. The RefreshIgnoreCollider event
 * sends the ignored pairs again without looking at heights.
 */
#include "game/entities/props/ignore_collision.h"

#include <algorithm>

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

namespace {

engine::Ref<engine::Collider> BodyOf(const RoleController& role) {
    return role.PhysicCom ? role.PhysicCom->Collider() : nullptr;
}

}  // namespace

void IgnoreCollision::Describe(engine::Type<IgnoreCollision>& /*type*/) {}

bool IgnoreCollision::IsIgnore(const RoleController& role) const {
    return std::ranges::any_of(_disable, [&](const auto& it) { return it.Get() == &role; });
}

void IgnoreCollision::Awake() {
    _collider = Owner().GetComponent<engine::Collider>();
    if (_collider) {
        // Off until CheckSides has sorted the roles, so that nobody bumps into the platform before
        // its ignored pairs are set.
        _collider->SetEnabled(false);
    }
    AddGlobalEvent(EventList::OnAllEntityLoaded, [this] { CheckSides(); });
    AddGlobalEvent(EventList::RefreshIgnoreCollider, [this] { IgnoreAgain(); });
}

void IgnoreCollision::Update() {
    CheckSides();
}

void IgnoreCollision::CheckSides() {
    const auto world = GameManager::Existing() ? GameManager::Existing()->CurrentWorld() : nullptr;
    if (!_collider || !world) {
        return;
    }
    // References to roles that are gone are dropped first, so the lists don't grow with the dead.
    std::erase_if(_disable, [](const auto& role) { return !role; });
    std::erase_if(_enabled, [](const auto& role) { return !role; });
    const float height = GetTransform().Position().y;
    for (const auto& entity : world->InstanceEntity()) {
        const auto role = entity ? entity->Owner().GetComponent<RoleController>() : nullptr;
        if (role) {
            // A role at exactly the platform's height counts as below: with the platform at 2.0, a
            // role at 2.0 passes and one at 2.1 stands.
            SetIgnored(role, !(role->GetTransform().Position().y > height));
        }
    }
    // Comes after the loop, since enabling first would let a role inside the platform collide with
    // it.
    _collider->SetEnabled(true);
}

/// The physics hears of a role only when it changes sides.
void IgnoreCollision::SetIgnored(const engine::Ref<RoleController>& role, bool ignore) {
    auto& to = ignore ? _disable : _enabled;
    auto& from = ignore ? _enabled : _disable;
    if (std::ranges::find(to, role) != to.end()) {
        return;
    }
    std::erase(from, role);
    // The side is recorded even when the role has no body yet.
    to.push_back(role);
    if (const auto body = BodyOf(*role)) {
        _collider->IgnoreCollision(*body, ignore);
    }
}

void IgnoreCollision::IgnoreAgain() {
    if (!_collider) {
        return;
    }
    for (const auto& role : _disable) {
        if (const auto body = role ? BodyOf(*role) : nullptr) {
            _collider->IgnoreCollision(*body, true);
        }
    }
}

}  // namespace game
