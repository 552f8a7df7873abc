/*
 * Drives a device that the player fills by tapping. StartQTE brings the role into place and then
 * lets taps count; OnKey opens a short window of work with each tap, and OnFixedUpdate turns that
 * time into progress or drains it. Complete and CancelQTE are the two endings, and both set _isEnd
 * first so that neither keys nor updates interfere. The routines keep their own reference to the
 * device and check it after their waits, because it can disappear meanwhile.
 */
#include "game/entities/role_actions/scene_qte_action.h"

#include "engine/assets/template.h"
#include "engine/object/log.h"
#include "engine/object/scene_object.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/sound/trigger_fmod.h"
#include "game/mechanisms/normal_scene_qte_handle.h"
#include "game/mechanisms/qte_panel.h"

namespace game::role {

namespace {

constexpr float kEndingPause = 0.3f;
constexpr float kTurnPause = 0.5f;
constexpr float kShortPause = 0.1f;

}  // namespace

void SceneQTEAction::InitializeParam(engine::Ref<engine::Component> param) {
    CurHandle = param.As<NormalSceneQTEHandle>();
}

// A device whose prefix is "pump_" plays "pump_hold" for the name "hold".
std::string SceneQTEAction::GetQTEName(std::string_view name) const {
    return CurHandle->RoleQteName() + std::string(name);
}

void SceneQTEAction::SetQteState(bool working) {
    // Stores the new state and leaves if nothing changed. OnFixedUpdate passes false on every idle
    // step, and without this the hold clip and the device's idle would be restarted each time.
    if (std::exchange(_qteState, working) == working) {
        return;
    }
    if (working) {
        QTEPanel::HighLight();
        CurHandle->Play("qte");
        PlayAnimation(GetQTEName("qte"), true, true, RoleController::kGestureLayer, true);
        if (const auto sound = CurHandle->QTEtriggerFMOD()) {
            sound->PlayFmod();
        }
        engine::LogInfo("尝试外部启动");
    } else {
        QTEPanel::HideLight();
        CurHandle->Play("idle");
        PlayAnimation(GetQTEName("hold"), true, true, RoleController::kGestureLayer, true);
        StopSound();
    }
}

// Progress is in seconds and the panel gets a fraction: 1.5 seconds on a device of 3 shows 0.5.
void SceneQTEAction::UpdateProgress() {
    QTEPanel::UpdateQTEProgress(_qteProgress / CurHandle->Duration());
}

void SceneQTEAction::StopSound() {
    if (const auto sound = CurHandle->QTEtriggerFMOD()) {
        sound->StopFmod();
    }
}

void SceneQTEAction::OnInitialize() {
    BaseAction::OnInitialize();
    AddGlobalEvent(EventList::GameKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const auto& key) { OnKey(key); }));
}

void SceneQTEAction::OnEnabled() {
    BaseAction::OnEnabled();
    Role->UnSelectTrigger();
    RefreshAnimation();
    _qteProgress = 0.0f;
    _qteDuration = 0.0f;
    // Keeps taps and progress shut off until StartQTE has the role in place.
    _isHold = false;
    _isEnd = false;
    Role->StartRoutine(StartQTE());
}

engine::Routine SceneQTEAction::StartQTE() {
    // The checks after each wait are then about the device this use began with, whatever CurHandle
    // refers to by that time.
    const engine::Ref<NormalSceneQTEHandle> device = CurHandle;
    co_await StartNavigationInline(device->GetTransform().Position().x + device->Navigation(),
                                   false, false);
    if (!device) {
        Abandon();
        co_return;
    }
    Role->LookAt(device->GetTransform());
    device->Play("hold");
    co_await PlayAnimationOneShot(GetQTEName("ready"), true, false);
    if (!device) {
        Abandon();
        co_return;
    }
    PlayAnimation(GetQTEName("hold"), true, true, RoleController::kGestureLayer, true);
    device->Play("idle");
    QTEPanel::ShowQTE(device->TriggerTipsTitle());
    // Set last, once the panel is up and the hold clip is playing, because from here on keys and
    // fixed updates take effect.
    _isHold = true;
}

void SceneQTEAction::OnKey(const KeyEventData& key) {
    if (!GameState::IsEnabledPlayerAndInput() || !_isHold || _isEnd) {
        return;
    }
    if (key.IsDown(KeyType::QteCancel)) {
        Role->StartRoutine(CancelQTE());
        StopSound();
    } else if (key.IsDown(KeyType::Qte)) {
        // The exact comparison works because OnFixedUpdate sets a spent window to 0.0f. A window
        // just below zero has not switched the state back yet, so no change of presentation is
        // missed.
        if (_qteDuration == 0.0f) {
            SetQteState(true);
        }
        // Taps renew the window and do not add up: a tap with 0.1 seconds left gives 0.3, not 0.4.
        _qteDuration = kPressWindow;
        // Runs down only after the window has closed, so the bar starts to drain about 1.3 seconds
        // after the last tap, 0.3 of work and 1.0 of pause.
        _stopDuration = kDrainDelay;
    }
}

void SceneQTEAction::Abandon() {
    QTEPanel::HideQTE();
    StopAnimation();
    // The routines run on the role and may get here after another action has taken over, which
    // must not be reset.
    if (IsEnabled) {
        Role->ResetAction();
    }
}

void SceneQTEAction::OnFixedUpdate() {
    BaseAction::OnFixedUpdate();
    if (!_isHold || _isEnd || !CurHandle) {
        return;
    }
    const float dt = MainGame::FixedDeltaTime();
    if (_qteDuration > 0.0f) {
        _qteDuration -= dt;
        // The step that finds the bar full starts the ending and adds nothing more. A device of 2
        // seconds needs about 100 working steps of 0.02.
        if (_qteProgress < CurHandle->Duration()) {
            _qteProgress += dt;
        } else {
            StopSound();
            Role->StartRoutine(Complete());
            return;
        }
    } else {
        _qteDuration = 0.0f;
        SetQteState(false);
        if (_stopDuration > 0.0f) {
            _stopDuration -= dt;
        } else {
            _stopDuration = 0.0f;
            // Drains as fast as it fills: one second of work is lost in one second.
            _qteProgress = _qteProgress > 0.0f ? _qteProgress - dt : 0.0f;
        }
    }
    UpdateProgress();
}

engine::Routine SceneQTEAction::Complete() {
    const engine::Ref<NormalSceneQTEHandle> device = CurHandle;
    if (const auto sound = device->QTEtriggerFMOD()) {
        sound->SStopFmod();
    }
    // From here OnKey and OnFixedUpdate return early, so a late tap or a cancel cannot disturb the
    // ending.
    _isEnd = true;
    QTEPanel::OverLight();
    co_await engine::WaitSeconds(kEndingPause);
    if (!device) {
        Abandon();
        co_return;
    }
    device->Play("over");
    if (device->OverEffect()) {
        // Beside the device rather than at the root, so that it ends with the level.
        if (const auto effect =
                GameUtil::CreatePrefab(device->OverEffect(), device->Owner().Parent())) {
            effect->GetTransform().SetPosition(device->GetTransform().Position());
        }
    }
    co_await PlayAnimationOneShot(GetQTEName("over"), true, false);
    QTEPanel::HideQTE();
    StopAnimation();
    if (!device) {
        Abandon();
        co_return;
    }
    device->SetDir();
    co_await engine::WaitSeconds(kTurnPause);
    if (!device) {
        Abandon();
        co_return;
    }
    device->DoAction();
    // Comes after DoAction, so the device is still active while its action is started.
    device->Owner().SetActive(false);
    Role->ResetAction();
    co_await engine::WaitSeconds(kShortPause);
    EventMgr::Send(EventList::UpdatePlayerTrigger);
}

engine::Routine SceneQTEAction::CancelQTE() {
    const engine::Ref<NormalSceneQTEHandle> device = CurHandle;
    StopSound();
    _isEnd = true;
    QTEPanel::HideQTE();
    device->Play("cancel");
    co_await PlayAnimationOneShot(GetQTEName("cancel"), true, false);
    if (!device) {
        Abandon();
        co_return;
    }
    device->Play("idle");
    StopAnimation();
    device->SetDir();
    co_await engine::WaitSeconds(kShortPause);
    Role->ResetAction();
    co_await engine::WaitSeconds(kShortPause);
    // The action has already been reset here, so a missing device only skips its own step and
    // there is nothing left to abandon.
    if (device) {
        device->DoCancel();
    }
    EventMgr::Send(EventList::UpdatePlayerTrigger);
}

}  // namespace game::role
