/*
 * Passes the focus between the two player roles. Switch runs as a routine on the role being left:
 * it glides the camera on a temporary point, has the world change the focus, and then announces
 * it. OnFocusPlayerChanged handles the focus event on each controller, where the old role drops
 * its trigger and the new one takes the camera. CanSwitchRole makes the full check, while
 * SwitchRole itself repeats only the global one.
 */
#include "engine/object/scene.h"
#include "game/core/camera/game_camera.h"
#include "game/core/game_util.h"
#include "game/core/role_ids.h"
#include "game/entities/components/model_component.h"
#include "game/entities/role_controller.h"
#include "game/scene/scene_info.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

namespace {

// The scene events that tell a level of a switch.
constexpr int kSwitchedFromVelmorEvent = 1032101;
constexpr int kSwitchedFromBraskEvent = 1032102;

bool IsFreeToSwitch(const RoleController& role) {
    return role.CurActionType() == RoleController::ActionType::Normal ||
           role.CurActionType() == RoleController::ActionType::SceneHandle;
}

/// Forbids another switch, but keeps the HUD's switch widget up, until the guard ends.
engine::ScopeExit HoldSwitching(const Token& token) {
    GameState::DisableSwitchRole(token);
    GameState::Flags().ForceShowSwitchUI = true;
    // The token is copied into the guard, so the same one that disabled switching enables it
    // again.
    return engine::ScopeExit([token] {
        GameState::EnableSwitchRole(token);
        GameState::Flags().ForceShowSwitchUI = false;
        EventMgr::Send(EventList::UpdatePlayerTrigger);
    });
}

void AnnounceSwitch(int from, int to) {
    EventMgr::Send(EventList::OnSwitchRole, to);
    if (from == kVelmorId) {
        EventMgr::Send(EventList::TriggerSceneEvent, kSwitchedFromVelmorEvent);
    } else if (from == kBraskId) {
        EventMgr::Send(EventList::TriggerSceneEvent, kSwitchedFromBraskEvent);
    }
}

}  // namespace

bool RoleController::CanSwitchRole() const {
    const auto world = GameManager::Instance().CurrentWorld();
    if (!world || !world->ActiveSwitchRole() || !GameState::IsEnableSwitchRole()) {
        return false;
    }
    const auto level = world->CurrentSceneInfo();
    const auto other = Find(OtherRoleId());
    // Both entities must be live, but the other one may lack a controller, and then only this role
    // has to be free.
    return level && level->CanSwitchRole() && world->FindEntityInstance(kBraskId) &&
           world->FindEntityInstance(kVelmorId) && IsFreeToSwitch(*this) &&
           (!other || IsFreeToSwitch(*other));
}

void RoleController::SwitchRole() {
    if (GameState::IsEnableSwitchRole()) {
        StartRoutine(Switch());
    }
}

int RoleController::OtherRoleId() const {
    // Any id but Brask's leads to Brask.
    return EntityId() == kBraskId ? kVelmorId : kBraskId;
}

void RoleController::TakeCamera() {
    const auto body = ModelCom->Body();
    GameCamera::Instance().SetTarget(body ? body->GetTransform() : GetTransform());
}

engine::Routine RoleController::Switch() {
    constexpr float kSettlingSeconds = 0.5f;
    const Token token = GameState::CreateToken();
    // Guards end in reverse order, so input is released before this one allows switching and
    // refreshes the triggers.
    const engine::ScopeExit holdSwitching = HoldSwitching(token);
    const engine::ScopeExit holdInput = GameState::HoldInput(token);

    const engine::Ref point = engine::CreateObject("TempPoint");
    // Also removes the point if the routine is dropped halfway.
    engine::ScopeExit destroyPoint([point] { engine::Destroy(point); });
    point->GetTransform().SetPosition(GetTransform().Position());
    GameCamera::Instance().SetTarget(point->GetTransform());

    const int otherId = OtherRoleId();
    EventMgr::Send(EventList::OnSwitchRoleStart, otherId);
    // Without a controller on the other side the glide is skipped, but the focus still changes.
    if (const auto other = Find(otherId)) {
        co_await GlideCameraTo(other, point);
    }
    if (const auto world = GameManager::Instance().CurrentWorld()) {
        world->SetFocusPlayer(otherId, false);
    }
    AnnounceSwitch(EntityId(), otherId);
    // Kept until now because the camera follows this point during the glide.
    destroyPoint.RunNow();
    co_await engine::WaitSeconds(kSettlingSeconds);
}

engine::Routine RoleController::GlideCameraTo(engine::Ref<RoleController> other,
                                              engine::Ref<engine::SceneObject> point) {
    constexpr float kGlideSeconds = 0.5f;
    // The glide aims at a position read once, so the other role must stop following before that.
    other->CancelFollowTarget();
    engine::TweenPosition(point->GetTransform(), other->GetTransform().Position(),
                          {.seconds = kGlideSeconds});
    co_await engine::WaitSeconds(kGlideSeconds);
    // The role may have gone during the wait.
    if (!other) {
        co_return;
    }
    other->TakeCamera();
    if (const auto effect = other->Owner().Find("Eff_Change")) {
        // Off and on again, so an effect still active from an earlier switch is activated afresh.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void RoleController::OnFocusPlayerChanged(const EventParam& param) {
    int oldId = 0;
    int newId = 0;
    GameUtil::GetParams(param, oldId, newId);
    if (oldId == EntityId()) {
        UnSelectTrigger();
        // Otherwise the delayed routine could select a trigger for a role that has just lost the
        // focus.
        _openTrigger.Stop();
    }
    if (IsFocusPlayer()) {
        _openTrigger = StartRoutine(TakeFocus());
    }
}

engine::Routine RoleController::TakeFocus() {
    constexpr float kPromptDelay = 0.5f;
    CancelFollowTarget();
    TakeCamera();
    GameCamera::Instance().ResetRoleOffset();
    // Unscaled time, so slowed or stopped game time does not hold this up.
    co_await engine::WaitSecondsUnscaled(kPromptDelay);
    UpdateSelectTrigger();
}

}  // namespace game
