/*
 * Models a statue that chosen roles can push and that can return to where it stood at Start.
 * Pushing code asks CanPush and IsColliderWall, then moves the statue through its rigidbody's
 * velocity. A single cooldown limits all its animations, the reset included. StatueHandle lets a
 * collider name the statue it belongs to.
 */
#include "game/mechanisms/pushbox/statue.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/mechanisms/pushbox/pushbox_geometry.h"

namespace game {
namespace {

// One bit per layer, 26 and 27: walls and other statues block a push.
constexpr engine::LayerMask kBlockingMask =
    (1u << pushbox::kRoomWallLayer) | (1u << pushbox::kStatueLayer);
constexpr float kProbeRadius = 0.3f;
constexpr engine::Vec2 kProbeLift{0.0f, 0.35f};
constexpr float kProbeReach = 0.2f;
constexpr float kResetCooldown = 0.1f;

}  // namespace

void Statue::Describe(engine::Type<Statue>& type) {
    type.Field("_canPush", &Statue::_canPush)
        .Field("_resetEffect", &Statue::_resetEffect)
        .Field("_collider", &Statue::_collider)
        .Method("ResetPosition", &Statue::ResetPosition);
}

engine::Ref<Statue> Statue::Of(const engine::Collider& collider) {
    // A handle wins over the hierarchy. With neither a handle nor a statue above the collider, the
    // result is null.
    if (const auto handle = collider.Owner().GetComponentInParent<StatueHandle>()) {
        return handle->GetStatue();
    }
    return collider.Owner().GetComponentInParent<Statue>();
}

void Statue::Awake() {
    _rigidbody2D = Owner().GetComponentInParent<engine::Rigidbody>();
    if (!_collider) {
        _collider = Owner().GetComponent<engine::Collider>();
    }
    _animator = Owner().GetComponentInChildren<engine::Animator>();
}

void Statue::Start() {
    _startPosition = engine::Vec2(GetTransform().Position());
}

void Statue::Update() {
    if (_cooldown > 0.0f) {
        _cooldown -= MainGame::DeltaTime();
    }
}

bool Statue::CanPush(engine::Ref<PlayerController> role) const {
    // An empty list lets nobody push. The null test comes first, so an unset entry cannot match a
    // missing role.
    return role && std::ranges::find(_canPush, role) != _canPush.end();
}

bool Statue::IsColliderWall(engine::Vec2 direction) {
    // Expects a unit direction. At (2, 1) facing right, the centre is (2.2, 1.35) and the circle
    // reaches x = 2.5.
    const engine::Vec2 centre =
        engine::Vec2(GetTransform().Position()) + kProbeLift + kProbeReach * direction;
    _result = engine::Physics::OverlapCircle(centre, kProbeRadius, kBlockingMask);
    return std::ranges::any_of(_result, [this](const engine::Ref<engine::Collider>& collider) {
        // The statue is on a blocking layer too, so its own collider must not count.
        return collider != _collider;
    });
}

void Statue::ResetPosition() {
    if (_resetEffect) {
        // Made before the move, so the effect appears where the statue was.
        GameUtil::CreatePrefab(_resetEffect, GetTransform().Position());
    }
    PlayAnimation("restart", kResetCooldown);
    const engine::Vec2 start = _startPosition;
    GetTransform().SetPosition(engine::Vec3(start, 0.0f));
    // Otherwise the statue would slide on from its start with the speed of the last push.
    SetVelocity({});
}

void Statue::PlayAnimation(std::string_view state, float cooldown) {
    // A state asked for during the cooldown is dropped, not queued; ResetPosition still moves the
    // statue then.
    if (_cooldown > 0.0f) {
        return;
    }
    _cooldown = cooldown;
    if (_animator) {
        _animator->Play(state);
    }
}

engine::Vec2 Statue::Velocity() const {
    return _rigidbody2D ? _rigidbody2D->Velocity() : engine::Vec2();
}

void Statue::SetVelocity(engine::Vec2 velocity) {
    if (_rigidbody2D) {
        _rigidbody2D->SetVelocity(velocity);
    }
}

void StatueHandle::Describe(engine::Type<StatueHandle>& type) {
    type.Property("Statue", &StatueHandle::GetStatue, &StatueHandle::SetStatue);
}

void StatueHandle::Awake() {
    // A statue that is already set is kept; the parents are only the fallback.
    if (!_statue) {
        _statue = Owner().GetComponentInParent<Statue>();
    }
}

}  // namespace game
