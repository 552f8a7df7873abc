/*
 * Runs the main HUD in play: the role switcher with its portraits, the quest view and the touch
 * controls. Events seldom change the controls directly; they request a refresh, and LateUpdate
 * carries it out once it has settled. LateUpdate also watches whether switching roles is possible
 * and shows or hides the switcher after a delay. Key events end up in the shared GameState, and
 * without a RoleController the controls are cut down to what a push-box game needs.
 */
#include "game/ui/hud/game_panel.h"

#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/role_ids.h"
#include "game/data/saves/setting_data.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/entities/role_controller.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/ui/hud/quest_view.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

using ActionType = RoleController::ActionType;

void SetShown(engine::Ref<engine::SceneObject> part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

// Empty when the preference has never been stored, which callers must tell apart from a stored 0.
std::optional<int> StoredRunToggle() {
    return engine::Service<engine::Preferences>().Find(GameState::kRunPreference);
}

void TrackKey(const KeyEventData& key, bool takesRunKey) {
    if (key.KeyId == KeyType::Move) {
        GameState::SharedFlags& flags = GameState::Flags();
        // The direction follows every move event, but the held flag changes on Down and Up alone,
        // so the events in between leave it as it was.
        flags.MoveDirection = key.Value2;
        if (key.KeyState == KeyState::Down || key.KeyState == KeyState::Up) {
            flags.IsMoveKeyDown = key.KeyState == KeyState::Down;
        }
    } else if (key.IsDown(KeyType::Run) && takesRunKey) {
        // Run is a toggle: a press flips it and a release does nothing.
        GameState::SetRunKeyDown(!GameState::IsRunKeyDown());
    }
}

void SwitchIfAllowed() {
    const engine::Ref<RoleController> role = RoleController::Instance();
    // Checked at the moment of the click, since the button can still be on screen after switching
    // has become impossible.
    if (GameState::IsEnabledPlayerAndInput() && role && role->CanSwitchRole()) {
        role->SwitchRole();
    }
}

bool PlayerSteers(ActionType action) {
    return GameState::IsEnabledPlayerAndInput() && !GameState::DisablePlayerTrigger() &&
           !DialogueManager::Instance().HasDialog() && !GameState::GetTopLittleGame() &&
           (action == ActionType::Normal || action == ActionType::PushBox ||
            action == ActionType::Wall);
}

}  // namespace

// Time is counted by the calls themselves, so it stands still while nobody asks. With frames of
// 0.08 s the count goes 0.08, 0.16, 0.24 over three calls that return false, and the fourth
// returns true.
bool GamePanel::PendingRefresh::TakeIfDue() {
    constexpr float kSettlingSeconds = 0.2f;
    if (!_checkFlag) {
        return false;
    }
    if (_duration < kSettlingSeconds) {
        _duration += MainGame::DeltaTime();
        return false;
    }
    *this = {};
    return true;
}

void GamePanel::Describe(engine::Type<GamePanel>& type) {
    type.Base<BaseUI>()
        .Field("_quest", &GamePanel::_quest)
        .Field("_mobilePanel", &GamePanel::_mobilePanel)
        .Field("_normalMove", &GamePanel::_normalMove)
        .Field("_wallMove", &GamePanel::_wallMove)
        .Field("_option", &GamePanel::_option)
        .Field("_run", &GamePanel::_run)
        .Field("_move", &GamePanel::_move)
        .Field("_cancel", &GamePanel::_cancel)
        .Field("_EX", &GamePanel::_EX)
        .Field("_light", &GamePanel::_light)
        .Field("_pause", &GamePanel::_pause)
        .Field("_switchGroup", &GamePanel::_switchGroup)
        .Field("_role1", &GamePanel::_role1)
        .Field("_role2", &GamePanel::_role2)
        .Field("_circle", &GamePanel::_circle)
        .Field("_switchBtn", &GamePanel::_switchBtn);
}

void GamePanel::UpdateSwitchRole() {
    if (const engine::Ref<RoleController> role = RoleController::Instance()) {
        PlayOnPortraits(role->EntityId() == kVelmorId ? "p1_def" : "p2_def");
    }
}

void GamePanel::Awake() {
    // A stored 1 turns running on and any other stored value turns it off. With nothing stored,
    // the current flag is converted to 1 or 0 and so stays as it is.
    GameState::SetRunKeyDown(StoredRunToggle().value_or(GameState::IsRunKeyDown()) == 1);
    _switchBtn->clicked.Connect(*this, SwitchIfAllowed);
}

void GamePanel::OnCreate() {
    GameUI::Show("QuestPushPanel");
    SetShown(_mobilePanel, GameUtil::IsMobile());
    MainUI::OnCreate();
}

void GamePanel::OnEnable() {
    ListenToKeys();
    AddGlobalEvent(EventList::OnQuestViewVisible, [this] { ShowQuestView(); }, true);
    StartRoutine(ShowQuestViewNextFrame());
    ListenToRoles();
    UpdateSwitchRole();
}

void GamePanel::LateUpdate() {
    // Comes before WatchSwitchGroup, so a change noticed in this frame is applied in the next one
    // at the earliest.
    ApplySwitchGroup();
    const engine::Ref<RoleController> role = RoleController::Instance();
    if (!role) {
        // A push-box game steers its own roles, by the same stick and hand on a phone.
        const bool steersBox = GameUtil::IsMobile() && PlayerController::Instance();
        for (const ObjectRef& part : {_switchGroup, _run, _move, _cancel, _option, _wallMove,
                                      _normalMove, _mobilePanel, _light, _pause}) {
            SetShown(part,
                     steersBox && (part == _mobilePanel || part == _normalMove || part == _pause));
        }
        // _EX isn't in the list above, so without a role it is touched in this case alone.
        if (steersBox) {
            SetShown(_EX, true);
        }
        return;
    }
    SetShown(_pause, false);
    WatchSwitchGroup(*role);
    if (GameUtil::IsMobile()) {
        UpdateTouchControls(*role);
    }
}

void GamePanel::OnDisable() {
    // Undoes what OnEnable added; otherwise each new enabling would register the handlers once
    // more.
    RemoveGlobalEvent();
    MainUI::OnDisable();
}

void GamePanel::ListenToKeys() {
    using Callback = EventCallback;
    AddGlobalEvent(EventList::UIKeyEvent, Callback::Of<KeyEventData>([](const auto& key) {
                       // Keys that arrive through the UI toggle running on phones alone, while
                       // those of the game do so everywhere. Movement is tracked from both.
                       TrackKey(key, GameUtil::IsMobile());
                   }));
    AddGlobalEvent(EventList::GameKeyEvent,
                   Callback::Of<KeyEventData>([](const auto& key) { TrackKey(key, true); }));
}

void GamePanel::ListenToRoles() {
    for (const EventList event :
         {EventList::OnPlayerStateChanged, EventList::OnInputStateChanged}) {
        // Requested rather than applied here, so the buttons are set from the state that holds
        // once the change has settled.
        AddGlobalEvent(event, [this] { _controlsRefresh.Request(); });
    }
    AddGlobalEvent(EventList::OnFocusPlayerChanged, [this] {
        if (const engine::Ref<RoleController> role = RoleController::Instance()) {
            TurnPortraitsTo(role->EntityId());
        }
    });
    // The event brings the id of the role, so the portraits can turn at the start of the switch
    // without asking RoleController.
    AddGlobalEvent(EventList::OnSwitchRoleStart,
                   EventCallback::Of<int>([this](int roleId) { TurnPortraitsTo(roleId); }));
    for (const EventList event : {EventList::OnActionChanged, EventList::OnLittleGameClose}) {
        AddGlobalEvent(event, [this] {
            _controlsRefresh.Request();
            _optionRefresh.Request();
            _moveRefresh.Request();
        });
    }
}

void GamePanel::ShowQuestView() {
    _quest->Owner().GetComponent<engine::Animator>()->Play(
        SettingData::Instance().ShowMission() ? "open" : "close_idle");
}

engine::Routine GamePanel::ShowQuestViewNextFrame() {
    co_await engine::NextFrame();
    ShowQuestView();
}

void GamePanel::PlayOnPortraits(std::string_view state) {
    for (const auto& animator : {_role1, _role2, _circle}) {
        animator->Play(state);
    }
}

void GamePanel::TurnPortraitsTo(int roleId) {
    PlayOnPortraits(roleId == kBraskId ? "p2" : "p1");
    // The other role may be on a wall or off it, which decides between _normalMove and _wallMove.
    _moveRefresh.Request();
}

void GamePanel::ApplySwitchGroup() {
    if (!_refreshSwitchGroupFlag) {
        return;
    }
    if (_switchDelay > 0.0f) {
        _switchDelay -= MainGame::DeltaTime();
        return;
    }
    SetShown(_switchGroup, _switchGroupFlag);
    if (_switchGroupFlag) {
        // The role may have changed during the delay, so the portraits are set again as the group
        // appears.
        UpdateSwitchRole();
    }
    _refreshSwitchGroupFlag = false;
}

void GamePanel::WatchSwitchGroup(const RoleController& role) {
    constexpr float kSecondsBeforeShowing = 1.0f;
    const bool wanted = GameState::Flags().ForceShowSwitchUI ||
                        (role.CanSwitchRole() && GameState::IsEnabledPlayer());
    // The exchange stands first so that it is carried out in any case: the first call queues a
    // refresh even if the wanted state equals the initial flag.
    if (std::exchange(_initFlag, false) || (wanted != _switchGroupFlag && _switchGroup)) {
        _switchGroupFlag = wanted;
        _refreshSwitchGroupFlag = true;
        // Showing waits a second, hiding doesn't. If switching becomes possible for 0.3 s and then
        // impossible again, the delay drops to 0 with the flag false, and the group never flashes
        // up.
        _switchDelay = wanted ? kSecondsBeforeShowing : 0.0f;
    }
}

void GamePanel::UpdateTouchControls(const RoleController& role) {
    const ActionType action = role.CurActionType();
    const bool isNormal = action == ActionType::Normal;
    // Follows the stored preference, not the live run flag. An unset one counts as 0, which shows
    // _move; 1 shows _run.
    SetShown(_run, isNormal && StoredRunToggle().value_or(0) == 1);
    SetShown(_move, isNormal && StoredRunToggle().value_or(0) == 0);
    SetShown(_light, isNormal && role.CanUseLightHere());

    if (_controlsRefresh.TakeIfDue()) {
        const bool isHiding = GameManager::Instance().CurSettingCode == MobileSetting::HideState;
        // The hide setting keeps the panel up even while the player can't steer, as in a dialogue.
        SetShown(_mobilePanel, isHiding || PlayerSteers(action));
        if (isHiding) {
            SetShown(_normalMove, false);
        }
        SetShown(_option, isNormal);
        SetShown(_cancel, action == ActionType::PushBox);
        SetShown(_EX, action != ActionType::PushBox);
    }
    if (_optionRefresh.TakeIfDue()) {
        // The same condition as in the other two refreshes, so it makes no difference to _option
        // which of them falls due first.
        SetShown(_option, isNormal);
    }
    if (_moveRefresh.TakeIfDue()) {
        SetShown(_option, isNormal);
        SetShown(_normalMove, action != ActionType::Wall);
        SetShown(_wallMove, action == ActionType::Wall);
    }
}

}  // namespace game
