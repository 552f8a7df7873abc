/*
 * Keeps a body level with the player while the player is between two corner markers. Update finds
 * the player, tests the corners through HoldsPlayer, and then either sets the body on the player
 * or hands one steering value to Push and Flash. Push drives and aligns the body sideways; Flash
 * adds the small upward hops.
 */
#include "game/effects/water/force_movement.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_state.h"

namespace game::Wistel {

namespace {

constexpr std::string_view kPlayerTag = "Player";

/// The player's horizontal steering, -1..1, as the move keys or the stick give it.
float HorizontalAxis() {
    const GameState::SharedFlags& flags = GameState::Flags();
    // With no move key down the answer is zero, whatever MoveDirection still holds.
    return flags.IsMoveKeyDown ? std::clamp(flags.MoveDirection.x, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

void ForceMovement::Describe(engine::Type<ForceMovement>& type) {
    type.Field("power", &ForceMovement::power)
        .Field("Speed", &ForceMovement::Speed)
        .Field("jumpForce", &ForceMovement::jumpForce)
        .Field("Player", &ForceMovement::Player)
        .Field("LU", &ForceMovement::LU)
        .Field("RD", &ForceMovement::RD)
        .Field("isCollideBox", &ForceMovement::isCollideBox)
        .Field("FlashTime", &ForceMovement::FlashTime)
        .Field("FlashLevel", &ForceMovement::FlashLevel);
}

void ForceMovement::Awake() {
    rigidbody2DRef = Owner().GetComponent<engine::Rigidbody>();
}

// Player must be set, which Update makes sure of before calling. A missing corner counts as being
// out of the water.
bool ForceMovement::HoldsPlayer() const {
    if (!LU || !RD) {
        return false;
    }
    const engine::Vec2 at = Player->Position();
    const engine::Vec2 upperLeft = LU->Position();
    const engine::Vec2 lowerRight = RD->Position();
    return upperLeft.x < at.x && at.x < lowerRight.x && lowerRight.y < at.y && at.y < upperLeft.y;
}

void ForceMovement::Update() {
    if (!Player) {
        if (const auto found = engine::FindObjectWithTag(kPlayerTag)) {
            Player = found->GetTransform();
        }
        // Even when the player has just been found, the work starts with the next Update.
        return;
    }
    InWater = HoldsPlayer();
    if (!InWater) {
        return;
    }
    if (isCollideBox) {
        GetTransform().SetPosition(engine::Vec2(Player->Position()));
        return;
    }
    const float steering = HorizontalAxis();
    Push(steering);
    Flash(steering);
}

/// Towards the side steered, the less the nearer the body is to its top speed that way.
void ForceMovement::Push(float steering) {
    UpdateForce = {power * steering, 0.0f};
    if (rigidbody2DRef && Speed > 0.0f) {
        const float vx = rigidbody2DRef->Velocity().x;
        // With Speed 5 and the body moving right at 3, steering right scales the force by (5 - 3)
        // / 5 = 0.4, while steering left scales it by (3 + 5) / 5 = 1.6, so turning round is
        // quick. Past the top speed the factor is negative and the force brakes.
        const float scale = UpdateForce.x > 0.0f ? (Speed - vx) / Speed : (vx + Speed) / Speed;
        rigidbody2DRef->AddForce(UpdateForce * scale);
    }
    const engine::Vec3 at = GetTransform().Position();
    // Only x comes from the player; the body keeps its own y, so its hops are not overwritten.
    GetTransform().SetPosition(engine::Vec3(Player->Position().x, at.y, 0.0f));
}

void ForceMovement::Flash(float steering) {
    if (steering == 0.0f || FlashTime == 0.0f) {
        return;
    }
    // The countdown runs only while the player steers. It starts at zero, so the first steered
    // frame hops at once, and after that one hop comes per FlashTime of steering.
    _FlashTime -= engine::Time::Delta();
    if (_FlashTime < 0.0f) {
        _FlashTime = FlashTime;
        if (rigidbody2DRef) {
            rigidbody2DRef->AddImpulse({0.0f, FlashLevel});
        }
    }
}

}  // namespace game::Wistel
