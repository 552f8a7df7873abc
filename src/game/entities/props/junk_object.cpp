/*
 * Kicks a rigidbody and plays a sound when something tagged as the player enters its trigger, then
 * stays deaf to further touches until a cool-down has run out. OnTriggerEnter starts the
 * cool-down, Update counts it down, and Kick works out the impulse from the chosen type.
 */
#include "game/entities/props/junk_object.h"

#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"
#include "game/scene/triggers/player_scene_trigger.h"

namespace game {

void DescribeEnum(engine::Enum<JunkObject::Type>& type) {
    // The names stand in the order of the enumerators, so a new one must take the same place in
    // both.
    type.Sequence({"Relative", "Random"});
}

void JunkObject::Describe(engine::Type<JunkObject>& type) {
    type.Field("_type", &JunkObject::_type)
        .Field("_randomForceX", &JunkObject::_randomForceX)
        .Field("_randomForceY", &JunkObject::_randomForceY)
        .Field("_force", &JunkObject::_force)
        .Field("_cooldown", &JunkObject::_cooldown)
        .Field("_curCooldown", &JunkObject::_curCooldown)
        .Field("_hitSound", &JunkObject::_hitSound);
}

void JunkObject::Awake() {
    _rigidbody2D = Owner().GetComponent<engine::Rigidbody>();
}

void JunkObject::Update() {
    // By the game's clock, so that a pause holds the cool-down too.
    if (_curCooldown > 0.0f) {
        _curCooldown -= MainGame::DeltaTime();
    }
}

void JunkObject::OnTriggerEnter(engine::Collider& other) {
    // A touch during the cool-down is dropped, not kept for later. The count may end a little
    // below 0, which also reads as over.
    if (other.Owner().Tag() != kPlayerTag || _curCooldown > 0.0f) {
        return;
    }
    GameUtil::PlaySoundInstance(_hitSound);
    _curCooldown = _cooldown;
    // Without a rigidbody the sound and the cool-down still happen; just the kick is left out.
    if (_rigidbody2D) {
        _rigidbody2D->AddImpulse(Kick(other));
    }
}

engine::Vec2 JunkObject::Kick(const engine::Collider& by) const {
    if (IsRandom()) {
        // The two axes are drawn apart from each other, so a kick can pair a weak x with a strong
        // y.
        return {engine::RandomRange(_randomForceX.x, _randomForceX.y),
                engine::RandomRange(_randomForceY.x, _randomForceY.y)};
    }
    const engine::Vec3 from = by.GetTransform().Position();
    const engine::Vec3 to = GetTransform().Position();
    // Normalized, so the distance between the two doesn't change the strength. From (1, 0) to (4,
    // 4) the way is (3, 4), which becomes (0.6, 0.8); a force of (10, 5) then gives (6, 4).
    const engine::Vec2 away = engine::Normalized(engine::Vec2(to.x - from.x, to.y - from.y));
    return {away.x * _force.x, away.y * _force.y};
}

}  // namespace game
