/*
 * Runs a sleeping guard as one routine that a running player starts through the trigger. WakeUp
 * turns him to the runner's side, looks for the focused role for a while and puts him back to
 * sleep, unless it hands over to Catch, which restarts the level. Wake and IsInWarning keep a
 * second routine from starting meanwhile.
 */
#include "game/entities/npcs/mr_orvane_control.h"

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/entities/role_controller.h"
#include "game/scene/triggers/player_scene_trigger.h"
#include "game/world/game_manager.h"
#include "game/world/scene_games/scene_game_save_manager.h"
#include "game/world/world.h"

namespace game {

void MrOrvane_Control::Describe(engine::Type<MrOrvane_Control>& type) {
    type.Field("Tips", &MrOrvane_Control::Tips)
        .Field("FindTipsLeft", &MrOrvane_Control::FindTipsLeft)
        .Field("FindTipsRight", &MrOrvane_Control::FindTipsRight)
        .Field("TriggerStairs", &MrOrvane_Control::TriggerStairs);
}

void MrOrvane_Control::Awake() {
    _anim = Owner().GetComponent<engine::Animator>();
    if (!_anim) {
        engine::LogError("{} has no Animator to wake and sleep by", Owner().Path());
    }
}

void MrOrvane_Control::Play(std::string_view state) const {
    if (_anim) {
        _anim->Play(state);
    }
}

void MrOrvane_Control::OnTriggerStay(engine::Collider& other) {
    if (Wake || other.Owner().Tag() != kPlayerTag) {
        return;
    }
    const auto role = other.Owner().GetComponent<RoleController>();
    // Walking or moving fast past him does not wake him; running does.
    const bool runs = role && role->RunMode() == GameState::RunModeEnum::Run && role->IsMove();
    if (runs && !IsInWarning) {
        // The side is fixed here for the whole watch; a role that slips past him afterwards is
        // behind him and out of sight.
        IsRight = role->GetTransform().Position().x > GetTransform().Position().x;
        StartRoutine(WakeUp());
    }
}

bool MrOrvane_Control::IsInSight(float guardX, float roleX, bool watchesRight) {
    // Distance counted positive towards the watched side. A guard at 10 watching left sees a role
    // at 4 (6 away), but not one at 3.5 (6.5 away), at 10 or at 11.
    const float d = watchesRight ? roleX - guardX : guardX - roleX;
    return d > 0.0f && d < kSight;
}

bool MrOrvane_Control::IsCaught(const RoleController& role) const {
    return IsInSight(GetTransform().Position().x, role.GetTransform().Position().x, IsRight);
}

engine::Routine MrOrvane_Control::WakeUp() {
    constexpr float kWatch = 1.667f;
    const std::shared_ptr<World> world = GameManager::Instance().CurrentWorld();
    // Taken once, so a change of focus during the watch does not change whom he looks for. It is
    // tested again after the waits, as the role may be gone by then.
    const engine::Ref<RoleController> focused = world ? world->FocusRole() : nullptr;
    IsInWarning = true;
    if (IsRight && TriggerStairs) {
        TriggerStairs->SetActive(false);
    }
    Wake = true;
    Play("WakeUp");
    co_await GameUtil::WaitForSeconds(0.7f);

    const float side = IsRight ? 1.0f : -1.0f;
    GetTransform().SetLocalScale({side, 1.0f, 1.0f});
    if (Tips) {
        Tips->GetTransform().SetLocalScale({side, 1.0f, 1.0f});
    }
    float watched = 0.0f;
    // Looks once as soon as he has turned, so a role still in range is caught before the tips
    // appear.
    if (focused && IsCaught(*focused)) {
        co_await Catch();
        co_return;
    }
    Find = false;
    if (Tips) {
        Tips->SetActive(true);
        if (const auto bubble = Tips->GetComponentInChildren<engine::Animator>()) {
            bubble->Play("Open", 0, 0.0f);
        }
    }

    // Looks again in every frame, so stepping into his sight late in the watch is enough to be
    // caught.
    while (watched < kWatch) {
        if (focused && IsCaught(*focused)) {
            co_await Catch();
            co_return;
        }
        watched += engine::Time::Delta();
        co_await engine::NextFrame();
    }

    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Play("SitDown");
    // Wake stays true while he sits down, so running past in this half second does not rouse him.
    co_await GameUtil::WaitForSeconds(0.5f);
    Wake = false;
    if (TriggerStairs) {
        TriggerStairs->SetActive(true);
    }
    IsInWarning = false;
}

engine::Routine MrOrvane_Control::Catch() {
    Find = true;
    if (Tips) {
        Tips->SetActive(false);
    }
    Play("Capture");
    if (const auto bubble = IsRight ? FindTipsRight : FindTipsLeft) {
        bubble->SetActive(true);
    }
    {
        // Lives to the end of this block, so the player stays held through the wait and the
        // restart, and is released too if the routine is dropped midway.
        const engine::ScopeExit frozen = GameState::HoldPlayer(*this);
        co_await GameUtil::WaitForSecondsScale(2.0f);
        const std::shared_ptr<World> world = GameManager::Instance().CurrentWorld();
        // A world with a current scene is reloaded; otherwise the scene game, if there is one, is
        // reset.
        if (world && world->CurrentSceneInfo()) {
            GameManager::Instance().ReloadScene();
        } else if (const auto saves = SceneGameSaveManager::Instance()) {
            saves->ResetGame();
        }
    }
    // Wake and IsInWarning stay set on this path, since the end of WakeUp is not reached; this
    // guard starts no further routine by himself.
    StopAllRoutines();
}

}  // namespace game
