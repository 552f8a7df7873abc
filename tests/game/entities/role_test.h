#pragma once

#include "game/core/input/game_input_manager.h"
#include "game/core/role_ids.h"
#include "game/entities/components/animation_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"
#include "game_support/entry_test.h"

namespace game {

/// A world of one flat level, in which Brask, made from the shipped role template, stands at 0.
class RoleTest : public EntryTest {
protected:
    static constexpr float kWalk = 0.5f;
    static constexpr float kRun = 1.0f;

    RoleTest();

    static World& TheWorld() { return *GameManager::Instance().CurrentWorld(); }
    static RoleController& Brask() { return *RoleController::Find(kBraskId); }
    RoleController& AddVelmor(float x);

    static float X(const RoleController& role) { return role.GetTransform().Position().x; }
    static float Y(const RoleController& role) { return role.GetTransform().Position().y; }
    static std::string Clip(const RoleController& role) {
        return role.AnimationCom->GetCurrentAnimationName();
    }
    /// Along x, over the next half second.
    float SpeedOf(const RoleController& role);

    /// Holds the move key to that side, or lets it go for 0, and does the HUD's part of that.
    void Steer(float side);
    void Press(KeyType key, float value = 0.0f, KeyState state = KeyState::Down);
};

}  // namespace game
