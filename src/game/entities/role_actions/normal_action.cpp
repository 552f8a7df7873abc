/*
 * Turns key events into what a freely moving role does. OnKey filters each event by game state,
 * focus and the look flag, and Obey acts on what is left. While the player looks up or down, the
 * flag holds back the other keys until StopLooking clears it.
 */
#include "game/entities/role_actions/normal_action.h"

#include "engine/object/log.h"
#include "game/core/camera/game_camera.h"
#include "game/core/input/key_event_data.h"
#include "game/dialogue/history/dialogue_record_panel.h"
#include "game/mechanisms/spots/scene_wall_handle.h"
#include "game/ui/archives/archives_panel.h"
#include "game/ui/items/item_tab_panel.h"
#include "game/ui/panels/game_ui.h"

namespace game::role {

void NormalAction::OnInitialize() {
    BaseAction::OnInitialize();
    Role->StartRoutine(EndInitDelay());
    AddGlobalEvent(EventList::StopMove, [this] {
        if (IsFocusPlayer()) {
            StopMove();
        }
    });
    // Ends the look on a mode change without needing the key's release, since a flag left set
    // would keep OnKey from reaching Obey.
    AddGlobalEvent(EventList::OnGameKeyModeChanged, [this] { StopLooking(); });
    AddGlobalEvent(EventList::GameKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const auto& key) { OnKey(key); }));
}

void NormalAction::OnEnabled() {
    BaseAction::OnEnabled();
    EventMgr::Send(EventList::UpdatePlayerTrigger);
}

void NormalAction::OnDisabled() {
    BaseAction::OnDisabled();
    StopLooking();
}

bool NormalAction::CanSelectTrigger(Trigger trigger) const {
    return Role->CanClimbWall() || !trigger.As<SceneWallHandle>();
}

engine::Routine NormalAction::EndInitDelay() {
    constexpr float kInitDelaySeconds = 1.0f;
    _initDelay = true;
    // Counts real time, so a slowed or paused game does not lengthen the delay.
    co_await engine::WaitSecondsUnscaled(kInitDelaySeconds);
    _initDelay = false;
}

void NormalAction::OnKey(const KeyEventData& key) {
    // Handled before the checks below, so releasing the key brings the camera back even while
    // input is disabled or the focus is on another role.
    if (key.IsUp(KeyType::CameraMove)) {
        StopLooking();
    }
    if (!GameState::IsEnabledPlayerAndInput()) {
        engine::LogInfo("禁止玩家操作");
        return;
    }
    if (!IsFocusPlayer()) {
        engine::LogInfo("焦点不在");
        return;
    }
    // A moving role ignores the look key. The sign of the value picks the direction: above zero
    // looks up, anything else down.
    if (key.IsDown(KeyType::CameraMove) && !Role->IsMove()) {
        StartLooking(key.Value > 0.0f);
    }
    // The flag may have been set just above, so the press that starts the look goes no further
    // either.
    if (_cameraCtrlFlag) {
        engine::LogInfo("摄像机检测问题");
        return;
    }
    Obey(key);
}

void NormalAction::Obey(const KeyEventData& key) {
    // During the first second this press matches none of the branches and is dropped, not kept for
    // later.
    if (key.IsDown(KeyType::Trigger) && !_initDelay) {
        Role->DoTrigger();
    } else if (key.KeyId == KeyType::SwitchRole && Role->CanSwitchRole()) {
        Role->SwitchRole();
    } else if (key.IsDown(KeyType::RecordDialog)) {
        GameUI::Show<DialogueRecordPanel>();
        StopMove();
    } else if (key.IsDown(KeyType::ShowQuest) || key.IsDown(KeyType::ShowExitMenu)) {
        ItemTabPanel::ShowTab(key.KeyId);
        StopMove();
    } else if (key.IsDown(KeyType::ShowArchive)) {
        GameUI::Show<ArchivesPanel>();
        StopMove();
    }
}

void NormalAction::StartLooking(bool up) {
    constexpr float kLookDistance = 0.5f;
    _cameraCtrlFlag = true;
    GameCamera::Instance().SetCameraLookOffset(0.0f, up ? kLookDistance : -kLookDistance);
    StopMove();
}

void NormalAction::StopLooking() {
    GameCamera::Instance().SetCameraLookOffset(0.0f, 0.0f);
    _cameraCtrlFlag = false;
}

}  // namespace game::role
