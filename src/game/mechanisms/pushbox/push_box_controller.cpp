/*
 * Runs a push-box scene game from start to reload: it hands the focus between two roles, keeps the
 * HUD up and answers the exit, record and archive keys. The last controller to wake is the one
 * Instance returns, and the HUD reaches it that way. Start sets the focus first, since following,
 * switching and the saved focus state are all worked out from which role has it. Taking keys away
 * from the roles goes through tokens in GameState held in this controller's name. The entry zone
 * at the end runs its own list when the focused role walks in.
 */
#include "game/mechanisms/pushbox/push_box_controller.h"

#include "engine/object/application.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/physics/collider.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/core/sound/sound_mgr.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/mechanisms/pushbox/push_box_main_panel.h"
#include "game/scene/scene_state.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/menus/exit_panel.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

// Only Awake writes this, and nothing here clears it, so a newer controller simply replaces the
// older one.
struct LastAwake {
    engine::Ref<PushBoxController> controller;
};

// Index in _state that records who has the focus: 0 for _p1, 1 for _p2.
constexpr int kFocusState = 7;
constexpr int kFailQuestion = 1010118;
constexpr std::string_view kDialoguePanel = "DialogueSkins/DialoguePanel";
constexpr float kTriggerRefreshDelay = 0.1f;
constexpr float kRoleRemovalDelay = 0.1f;

}  // namespace

void PushBoxController::Describe(engine::Type<PushBoxController>& type) {
    using Self = PushBoxController;
    // The registered names stand apart from the C++ ones: "openBoxPanel" is _openBoxPanel, and
    // "DestoryRoles" keeps its spelling. Renaming a member does not rename its key.
    type.Field("_p1", &Self::_p1)
        .Field("_p2", &Self::_p2)
        .Field("_state", &Self::_state)
        .Field("Save", &Self::Save)
        .Field("_isEnableSwitch", &Self::_isEnableSwitch)
        .Field("openBoxPanel", &Self::_openBoxPanel)
        .Field("EnableToOpenExitPanel", &Self::_enableToOpenExitPanel)
        .Field("CanUseRecord", &Self::CanUseRecord)
        .Method("SwitchPlayer", &Self::SwitchPlayer)
        .Method("SetSwitchPlayer", &Self::SetSwitchPlayer)
        .Method("AutoFollow", &Self::AutoFollow)
        .Method("AutoUnFollow", &Self::AutoUnFollow)
        .Method("SetSwitchOption", &Self::SetSwitchOption)
        .Method("ShowFail", &Self::ShowFail)
        .Method("ShowExit", &Self::ShowExit)
        .Method("EnablePlayer", &Self::EnablePlayer)
        .Method("DisablePlayer", &Self::DisablePlayer)
        .Method("ControlGamePanel", &Self::ControlGamePanel)
        .Method("ControlBoxPanel", &Self::ControlBoxPanel)
        .Method("InitInput", &Self::InitInput)
        .Method("ControlInput", &Self::ControlInput)
        .Method("ControlExitPanel", &Self::ControlExitPanel)
        .Method("DestoryRoles", &Self::DestoryRoles);
}

engine::Ref<PushBoxController> PushBoxController::Instance() {
    return engine::Service<LastAwake>().controller;
}

void PushBoxController::Awake() {
    engine::Service<LastAwake>().controller = this;
}

void PushBoxController::Start() {
    if (!GameUI::IsShown(kDialoguePanel)) {
        GameUI::InitUI(kDialoguePanel);
    }
    // The focus must be given before AutoFollow. GetCurRole falls back to _p2 while _p1 is
    // unfocused, so in the other order _p1 could be set to follow _p2.
    if (_p1) {
        _p1->Focus();
    }
    AutoFollow();
    // The panel's OnShow does not fill the item bar, so the first fill is asked for here.
    if (const auto panel = GameUI::Show<PushBoxMainPanel>()) {
        panel->RefreshItem();
    }
    AddGlobalEvent(EventList::GameKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const auto& key) { OnGameKey(key); }));
}

// Brings the HUD back on the next frame if something else hid it while _openBoxPanel is set.
void PushBoxController::Update() {
    if (_openBoxPanel && !GameUI::IsShown<PushBoxMainPanel>()) {
        GameUI::Show<PushBoxMainPanel>();
    }
}

void PushBoxController::OnDisable() {
    // Despite its name this frees the roles: it returns the player token, so a controller that is
    // switched off does not leave them locked.
    DisablePlayer();
}

void PushBoxController::OnDestroy() {
    DisablePlayer();
    // A reload makes the next controller before this one goes: the panel is then that one's.
    const engine::Ref<PushBoxController> current = Instance();
    // After a reload Instance is already the new controller, so the old one leaves the panel
    // alone. An empty reference means that no other controller has taken the panel over, and it is
    // destroyed.
    if (!current || current.Get() == this) {
        GameUI::Destroy<PushBoxMainPanel>();
    }
    BaseMono::OnDestroy();
}

void PushBoxController::OnGameKey(const KeyEventData& key) {
    if (!GameState::IsEnabledPlayer() || key.KeyState != KeyState::Down) {
        return;
    }
    if (key.KeyId == KeyType::ShowExitMenu) {
        // The exit key closes a pop-up first; the menu opens only on a press that finds none.
        // _enableToOpenExitPanel blocks just the menu, so pop-ups can still be closed with it
        // clear.
        if (GameUI::HasPopUI()) {
            GameUI::AutoClosePopUI(false);
        } else if (_enableToOpenExitPanel) {
            ShowExit();
        }
    } else if (key.KeyId == KeyType::RecordDialog && CanUseRecord) {
        GameUI::Show("DialogueRecordPanel");
    } else if (key.KeyId == KeyType::ShowArchive && !GameUI::HasPopUI()) {
        // The game's HUD stays over a scene game and offers the archives by this key.
        GameUI::Show("ArchivesPanel");
    }
}

// Roles

bool PushBoxController::IsP1() const {
    return _p1 && _p1->IsFocusPlayer();
}

// Gives _p2 whenever _p1 lacks the focus, even if neither role has it, so the result is null when
// _p2 is not set.
engine::Ref<PlayerController> PushBoxController::GetCurRole() const {
    return IsP1() ? _p1 : _p2;
}

// Does not test the roles: callers must have checked that both are set.
void PushBoxController::GiveFocusToOther() {
    (IsP1() ? _p2 : _p1)->Focus();
}

void PushBoxController::SwitchPlayer() {
    if (!_p1 || !_p2 || !_isEnableSwitch) {
        return;
    }
    GiveFocusToOther();
    if (_state) {
        // IsP1 is read again after the handover, so the state names the new role: going from _p1
        // to _p2 writes 1.
        _state->SetState(kFocusState, IsP1() ? 0 : 1);
    }
}

// Unlike SwitchPlayer, this works with switching disabled and does not write _state.
void PushBoxController::SetSwitchPlayer() {
    if (_p1 && _p2) {
        GiveFocusToOther();
    }
}

void PushBoxController::AutoFollow() {
    if (_p1 && _p2) {
        const engine::Ref<PlayerController> focused = GetCurRole();
        (focused == _p1 ? _p2 : _p1)->FollowTarget(focused);
    }
}

void PushBoxController::AutoUnFollow() {
    // Acts on whichever role lacks the focus at the moment of the call.
    if (_p1 && _p2) {
        (IsP1() ? _p2 : _p1)->UnFollow();
    }
}

void PushBoxController::SetSwitchOption(bool enabled) {
    if (enabled == _isEnableSwitch) {
        return;
    }
    _isEnableSwitch = enabled;
    if (enabled) {
        // If no panel is found, nothing is lost: its OnShow reads the option. Turning the option
        // off needs no call, because the key and the button both ask for it on each press.
        if (const auto panel = GameUI::FindUI<PushBoxMainPanel>()) {
            panel->EnableSwitch();
        }
    }
}

void PushBoxController::DestoryRoles() {
    StartRoutine(RunDestroyRoles());
}

engine::Routine PushBoxController::RunDestroyRoles() {
    // The roles are copied before the wait, so the pair removed is the one held when the routine
    // began.
    const engine::Ref<PlayerController> p1 = _p1;
    const engine::Ref<PlayerController> p2 = _p2;
    co_await GameUtil::WaitForSeconds(kRoleRemovalDelay);
    for (const engine::Ref<PlayerController>& role : {p1, p2}) {
        if (role) {
            // The whole object goes, not just the role component.
            engine::Destroy(&role->Owner());
        }
    }
}

// Failure and leaving

void PushBoxController::ShowFail() {
    // The flag is not cleared in this class, so one controller asks the question once, however
    // many failures follow.
    if (_isFail) {
        return;
    }
    _isFail = true;
    // The callback captures nothing and so does not depend on this controller still being alive
    // when the box is answered.
    ConfirmPanel::ShowConfirm(kFailQuestion, [] { GameManager::Instance().ReloadSceneGame(); });
}

void PushBoxController::ShowExit() {
    if (!Save) {
        // Done before the panel is shown, so the setting is already in force when the menu opens.
        GameState::DisableSaveExit();
    }
    GameUI::Show<ExitPanel>();
}

// Gates and panels

void PushBoxController::EnablePlayer() {
    GameState::DisabledPlayer(*this);
}

void PushBoxController::DisablePlayer() {
    GameState::EnabledPlayer(*this);
}

void PushBoxController::ControlGamePanel(bool shown) {
    if (shown) {
        GameUI::Show(World::kHudPanel);
    } else {
        GameUI::Hide(World::kHudPanel);
    }
}

void PushBoxController::ControlBoxPanel(bool shown) {
    // Cleared before the panel is hidden; with the flag still set, Update would show it again.
    _openBoxPanel = shown;
    if (shown) {
        GameUI::Show<PushBoxMainPanel>();
    } else {
        GameUI::Hide<PushBoxMainPanel>();
    }
}

void PushBoxController::InitInput() {
    GameState::ForceEnabledControl();
}

void PushBoxController::ControlInput(bool enabled) {
    if (enabled) {
        // This is the input gate, separate from the player gate that EnablePlayer and
        // DisablePlayer work on.
        GameState::EnabledInput(*this);
    } else {
        GameState::DisabledInput(*this);
    }
}

void PushBoxController::ControlExitPanel(bool enabled) {
    _enableToOpenExitPanel = enabled;
}

void PushBoxController::PlayBackground(std::string eventPath, std::string paramName, float value,
                                       std::string paramName2, float value2) {
    // Copied before the call below, which moves the strings away. Only the first parameter is
    // remembered; the second is just passed on.
    _background = eventPath;
    _param = paramName;
    _value = value;
    SoundMgr::Instance().PlayBackground(std::move(eventPath), std::move(paramName), value,
                                        SoundMgr::kMusicFade, SoundMgr::kMusicFade,
                                        std::move(paramName2), value2);
}

void PushBoxController::UpdateTriggersSoon() {
    StartRoutine(RunUpdateTriggers());
}

engine::Routine PushBoxController::RunUpdateTriggers() {
    co_await engine::WaitSeconds(kTriggerRefreshDelay);
    EventMgr::Send(EventList::UpdatePlayerTrigger);
}

// The entry zone

void PushBoxEnterTrigger::Describe(engine::Type<PushBoxEnterTrigger>& type) {
    type.Field("_onTrigger", &PushBoxEnterTrigger::_onTrigger);
}

void PushBoxEnterTrigger::Awake() {
    // Binding comes first, so that the list already has its target when it is initialised.
    _onTrigger.BindTarget(this);
    _onTrigger.OnInitialize();
}

void PushBoxEnterTrigger::OnTriggerEnter(engine::Collider& other) {
    Log::Info("检测进入", this);
    // The collider may sit on a child of the role, hence the search through the parents. A
    // following role or a pushed statue does not set the list off, but the focused role does so on
    // each entry.
    const auto role = other.Owner().GetComponentInParent<PlayerController>();
    if (role && role->IsFocusPlayer()) {
        _onTrigger.DoAction();
    }
}

}  // namespace game
