/*
 * Turns a spider's body to point away from the player and plays a short startled animation at each
 * turn. Update waits out StartTime, then compares the current angle with the last one applied and
 * acts when they differ enough. The player comes from the current world's focused role and is
 * looked up each frame until one is found.
 */
#include "game/entities/creatures/spider_control.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/entities/creatures/spine_anim_control.h"
#include "game/entities/role_controller.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

void SpiderControl::Describe(engine::Type<SpiderControl>& type) {
    type.Field("MainControl", &SpiderControl::MainControl)
        .Field("SpiderAnim", &SpiderControl::SpiderAnim)
        .Field("_spineAnimControl", &SpiderControl::_spineAnimControl)
        .Field("StartTime", &SpiderControl::StartTime);
}

// A body straight above the role gives 0, one straight below gives half a turn.
float SpiderControl::AngleFrom(engine::Vec2 role, engine::Vec2 body) {
    return engine::SignedAngle({0.0f, 1.0f}, body - role);
}

void SpiderControl::Start() {
    FindPlayer();
}

void SpiderControl::Update() {
    constexpr float kNoticed = 0.5f;
    constexpr int kStartled = 3;
    constexpr float kStartleSeconds = 0.15f;
    if (!player) {
        FindPlayer();
    }
    if (StartTime > 0.0f) {
        StartTime -= engine::Time::Delta();
        return;
    }
    if (!SpiderAnim || !SpiderAnim->IsInState("P1") || !MainControl || !player) {
        return;
    }
    const float angle =
        AngleFrom(player->GetTransform().Position(), MainControl->GetTransform().Position());
    // The comparison is with the last angle applied, not the last frame's, so slow drift adds up:
    // at 0.2 a frame the third frame reaches 0.6 and turns the body. Calling ToPlay during a
    // running override renews its time without restarting the animation.
    if (std::abs(angle - lastAngel) > kNoticed) {
        MainControl->GetTransform().SetAngle(angle);
        lastAngel = angle;
        if (_spineAnimControl) {
            _spineAnimControl->ToPlay(kStartled, kStartleSeconds);
        }
    }
}

// Leaves player untouched when the manager, the world or the role is missing, so Update can simply
// try again.
void SpiderControl::FindPlayer() {
    const auto world = GameManager::Existing() ? GameManager::Existing()->CurrentWorld() : nullptr;
    const auto role = world ? world->FocusRole() : nullptr;
    if (role) {
        player = &role->Owner();
    }
}

}  // namespace game
