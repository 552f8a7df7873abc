/*
 * Carries out the steps that push-box rooms put in their action lists, and one condition. DoAction
 * starts the effect and returns Success even when its target is missing, so an unset reference
 * doesn't fail a list. Steps that take time add an OnUpdate, which reports Running until a timer,
 * an animation, a panel or a walking role is done. Their timers and flags live in the action
 * object, so DoAction resets them at the start of each run. Roles, the room's controller and
 * panels are looked up when needed and checked for null.
 */
#include "game/mechanisms/pushbox/push_box_actions.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/util/odin_util.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/mechanisms/pushbox/door.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/mechanisms/pushbox/push_box_main_panel.h"
#include "game/mechanisms/pushbox/statue.h"
#include "game/scene/doors/scene_door.h"
#include "game/scene/events/action_list_mono.h"
#include "game/scene/events/scene_event_define_component.h"
#include "game/scene/scene_info.h"
#include "game/scene/scene_state.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/scene_games/scene_game_save_manager.h"

namespace game {
namespace {

/// Lets an animator enter the state that it was told to play before the action looks at it.
constexpr float kGraceTime = 0.05f;
// Enabling and disabling pass this same token, so one ControlEnabledPlayerBox can take back what
// another one did.
constexpr std::string_view kPlayerBoxToken = "box";

engine::Ref<PushBoxController> Controller() {
    return PushBoxController::Instance();
}

}  // namespace

// Animations and doors

void PlayAnimation::Describe(engine::Type<PlayAnimation>& type) {
    type.Base<PushBoxAction>()
        .Field("_animator", &PlayAnimation::_animator)
        .Field("_animation", &PlayAnimation::_animation);
}

BaseAction::State PlayAnimation::DoAction() {
    // Without this reset, a second run of the same action would skip the grace time and might look
    // at the animator too early.
    _safeDuration = 0.0f;
    if (_animator) {
        _animator->Play(_animation);
    }
    return State::Success;
}

BaseAction::State PlayAnimation::OnUpdate() {
    // With frames of 0.02 seconds, the first three updates bring the timer to 0.06 and report
    // Running; the fourth is the first to ask the animator. A state that loops without leaving
    // keeps the action running. Without an animator, the action ends after the grace time.
    if (_safeDuration < kGraceTime) {
        _safeDuration += MainGame::DeltaTime();
        return State::Running;
    }
    return RunningWhile(_animator && _animator->IsInState(_animation));
}

void DoorAction::Describe(engine::Type<DoorAction>& type) {
    type.Base<PushBoxAction>().Field("_door", &DoorAction::_door);
}

// Serves both directions, so opening and closing share the timer reset and the wait in OnUpdate.
BaseAction::State DoorAction::Start(bool open) {
    _safeDuration = 0.0f;
    if (_door) {
        open ? _door->Open() : _door->Close();
    }
    return State::Success;
}

BaseAction::State DoorAction::OnUpdate() {
    if (_safeDuration < kGraceTime) {
        _safeDuration += MainGame::DeltaTime();
        return State::Running;
    }
    // Waits for the door's own report rather than for a named state, so the door decides when its
    // movement is over.
    return RunningWhile(_door && _door->IsWaitDoorAnimation());
}

// Waiting and talking

void Wait::Describe(engine::Type<Wait>& type) {
    type.Base<PushBoxAction>().Field("_time", &Wait::_time);
}

BaseAction::State Wait::DoAction() {
    _cur = 0.0f;
    return State::Success;
}

BaseAction::State Wait::OnUpdate() {
    // Time is added before the test, so a _time of 0 ends at the first update. With _time 1.0 and
    // frames of 0.4 seconds, the sums 0.4 and 0.8 keep it running and 1.2 ends it, up to one frame
    // late.
    _cur += MainGame::DeltaTime();
    return RunningWhile(_cur < _time);
}

void Dialogue::Describe(engine::Type<Dialogue>& type) {
    type.Base<PushBoxAction>()
        .Field("_dialog", &Dialogue::_dialog)
        .Field("_scene", &Dialogue::_scene)
        .Field("_stateName", &Dialogue::_stateName);
}

// With a _scene, the named state makes the dialogue play once: 0 lets it start, and any other
// value skips it. Without a _scene, it plays on every run.
BaseAction::State Dialogue::DoAction() {
    _flag = false;
    if (_scene) {
        if (_scene->GetState(_stateName) != 0) {
            return State::Success;
        }
        // Marked when the dialogue starts, not when it ends, so a dialogue that is broken off
        // still counts as played.
        _scene->SetState(_stateName, 1);
    }
    // Raised before the call, because the callback lowers it; if the dialogue ended inside
    // StartDialogue, raising it afterwards would leave it up.
    _flag = true;
    DialogueManager::Instance().StartDialogue(_dialog, Setter(_flag, false));
    return State::Success;
}

// Roles

void RoleAction::Describe(engine::Type<RoleAction>& type) {
    // Actions on a role name RoleAction as their base, so the choice between the focused role and
    // a fixed one is described only here.
    type.Base<PushBoxAction>()
        .Field("_useCurrent", &RoleAction::_useCurrent)
        .Field("_controller", &RoleAction::_controller);
}

// Looks the role up at each call, so _useCurrent means the role focused at that moment. Either
// choice can be null, and callers must check.
engine::Ref<PlayerController> RoleAction::Role() const {
    return _useCurrent ? PlayerController::Instance() : _controller;
}

void SetDirection::Describe(engine::Type<SetDirection>& type) {
    type.Base<RoleAction>().Field("_direction", &SetDirection::_direction);
}

BaseAction::State SetDirection::DoAction() {
    if (const auto role = Role()) {
        role->SetDirection(_direction);
    }
    return State::Success;
}

void SetPositionDirection::Describe(engine::Type<SetPositionDirection>& type) {
    type.Base<RoleAction>()
        .Field("_position", &SetPositionDirection::_position)
        .Field("_direction", &SetPositionDirection::_direction);
}

BaseAction::State SetPositionDirection::DoAction() {
    if (const auto role = Role()) {
        // The position is optional: without one, the role turns where it stands.
        if (_position) {
            role->GetTransform().SetPosition(_position->Position());
        }
        role->SetDirection(_direction);
    }
    return State::Success;
}

BaseAction::State SwitchPlayer::DoAction() {
    // The switch goes through the panel, so nothing happens when the panel isn't found.
    if (const auto panel = GameUI::FindUI<PushBoxMainPanel>()) {
        panel->Switch();
    }
    return State::Success;
}

void SetSwitchPlayer::Describe(engine::Type<SetSwitchPlayer>& type) {
    type.Base<PushBoxAction>().Field("_isEnable", &SetSwitchPlayer::_isEnable);
}

BaseAction::State SetSwitchPlayer::DoAction() {
    if (const auto controller = Controller()) {
        controller->SetSwitchOption(_isEnable);
    }
    return State::Success;
}

void PlayerStateSetter::Describe(engine::Type<PlayerStateSetter>& type) {
    type.Base<PushBoxAction>().Field("_isDisable", &PlayerStateSetter::_isDisable);
}

BaseAction::State PlayerStateSetter::DoAction() {
    if (const auto controller = Controller()) {
        // The controller's names say what its token does to the gate, the reverse of what the
        // roles feel.
        _isDisable ? controller->DisablePlayer() : controller->EnablePlayer();
    }
    return State::Success;
}

void ControlEnabledPlayerBox::Describe(engine::Type<ControlEnabledPlayerBox>& type) {
    type.Base<PushBoxAction>().Field("_enable", &ControlEnabledPlayerBox::_enable);
}

BaseAction::State ControlEnabledPlayerBox::DoAction() {
    const Token token{std::string(kPlayerBoxToken)};
    _enable ? GameState::EnabledPlayer(token) : GameState::DisabledPlayer(token);
    return State::Success;
}

BaseAction::State Follow::DoAction() {
    if (const auto controller = Controller()) {
        controller->AutoFollow();
    }
    return State::Success;
}

BaseAction::State UnFollow::DoAction() {
    if (const auto controller = Controller()) {
        controller->AutoUnFollow();
    }
    return State::Success;
}

BaseAction::State StopMove::DoAction() {
    // Works on the focused role only; unlike a RoleAction, it can't be pointed at another one.
    if (const auto role = PlayerController::Instance()) {
        role->StopMove();
    }
    return State::Success;
}

// Items and pieces

void GainItem::Describe(engine::Type<GainItem>& type) {
    type.Base<PushBoxAction>().Field("_id", &GainItem::_id);
}

BaseAction::State GainItem::DoAction() {
    // The item is given through the role that has the focus when the action runs. With no focused
    // role, it is given to nobody, yet the list goes on.
    if (const auto role = PlayerController::Instance()) {
        role->GainItem(_id);
    }
    return State::Success;
}

void RemoveItem::Describe(engine::Type<RemoveItem>& type) {
    type.Base<PushBoxAction>().Field("_id", &RemoveItem::_id);
}

BaseAction::State RemoveItem::DoAction() {
    if (const auto role = PlayerController::Instance()) {
        role->RemoveItem(_id);
    }
    return State::Success;
}

void ResetStatue::Describe(engine::Type<ResetStatue>& type) {
    type.Base<PushBoxAction>().Field("_statues", &ResetStatue::_statues);
}

BaseAction::State ResetStatue::DoAction() {
    for (const engine::Ref<Statue>& statue : _statues) {
        // Empty slots are skipped, so one unset statue doesn't keep the others from being reset.
        if (statue) {
            statue->ResetPosition();
        }
    }
    return State::Success;
}

void SetGameObjectActive::Describe(engine::Type<SetGameObjectActive>& type) {
    type.Base<PushBoxAction>()
        .Field("_target", &SetGameObjectActive::_target)
        .Field("_isActive", &SetGameObjectActive::_isActive);
}

BaseAction::State SetGameObjectActive::DoAction() {
    if (_target) {
        _target->SetActive(_isActive);
    }
    return State::Success;
}

void GetBossKey::Describe(engine::Type<GetBossKey>& type) {
    type.Base<PushBoxAction>().Field("_anim", &GetBossKey::_anim);
}

BaseAction::State GetBossKey::DoAction() {
    // The count and the animation don't depend on each other: without a keeper the animation still
    // plays, and without an animator the light is still counted.
    if (const auto keeper = SceneGameSaveManager::Instance()) {
        keeper->AddLightCount();
    }
    if (_anim) {
        _anim->Play("close");
    }
    return State::Success;
}

void HasItem::Describe(engine::Type<HasItem>& type) {
    // Described under BaseCondition, not PushBoxAction: it answers a question and has no run of
    // its own.
    type.Base<BaseCondition>().Field("_id", &HasItem::_id);
}

bool HasItem::DoCondition() const {
    const auto role = PlayerController::Instance();
    // Without a focused role, the answer is false, the same as for a role that lacks the item.
    return role && role->HasItem(_id);
}

// Leaving and events

void ShowExit::Describe(engine::Type<ShowExit>& type) {
    type.Base<PushBoxAction>();
}

BaseAction::State ShowExit::DoAction() {
    _confirm = nullptr;
    if (const auto controller = Controller()) {
        controller->ShowExit();
    }
    // Searched for after the controller's call, so that a panel opened by that call can be found.
    // If none is found, OnUpdate has nothing to wait for and ends at once.
    _confirm = GameUI::FindUI<ConfirmPanel>();
    return State::Success;
}

BaseAction::State ShowExit::OnUpdate() {
    // Watches only whether the panel is visible, so any way of closing it ends the wait, whatever
    // the player answered. Hiding one of its parents counts too.
    return RunningWhile(_confirm && _confirm->Owner().IsActiveInHierarchy());
}

void TeleportNextScene::Describe(engine::Type<TeleportNextScene>& type) {
    type.Base<PushBoxAction>()
        .Field("_sceneId", &TeleportNextScene::_sceneId)
        .Field("_targetDoorName", &TeleportNextScene::_targetDoorName)
        .Field("_useLoading", &TeleportNextScene::_useLoading)
        .Field("_state", &TeleportNextScene::_state)
        .Field("_loadingConfig", &TeleportNextScene::_loadingConfig);
}

BaseAction::State TeleportNextScene::DoAction() {
    constexpr int kNoChapterCard = -1;
    // Only hands the request on; the Success below says nothing about whether the scene was found
    // or has loaded.
    GameManager::Instance().SceneGameTeleportScene(_sceneId, _targetDoorName, _useLoading, _state,
                                                   _loadingConfig, kNoChapterCard);
    return State::Success;
}

// Builds the list of doors to choose from by loading the target scene's prefab and reading its
// SceneInfo, without going to that scene. Each lookup passes null on, so an unknown _sceneId, a
// failed load or a prefab without SceneInfo leaves just the first entry, which stands for no
// choice. A scene with two doors gives three entries.
std::vector<TeleportNextScene::DoorChoice> TeleportNextScene::GetDoor() const {
    std::vector<DoorChoice> choices = {{"未选择", ""}};
    const auto config = ConfigMgr::Instance().GetConfig<SceneConfig>(_sceneId);
    const auto level = config ? GameUtil::LoadPrefab(config->path) : nullptr;
    if (const auto scene = level ? level->Root().GetComponent<SceneInfo>() : nullptr) {
        for (const engine::Ref<SceneDoor>& door : scene->Doors()) {
            // The object's name is both the label and the value, so doors that share a name can't
            // be told apart here.
            choices.push_back({door->Owner().Name(), door->Owner().Name()});
        }
    }
    return choices;
}

void TriggerEventBoxAction::Describe(engine::Type<TriggerEventBoxAction>& type) {
    type.Base<PushBoxAction>()
        .Field("_directTrigger", &TriggerEventBoxAction::_directTrigger)
        .Field("_eventId", &TriggerEventBoxAction::_eventId)
        .Field("_sceneEvent", &TriggerEventBoxAction::_sceneEvent);
}

std::string TriggerEventBoxAction::ToString() const {
    if (const auto config = ConfigMgr::Instance().GetConfig<SceneEventDefineConfig>(_eventId)) {
        return fmt::format("[触发场景事件] [{}]{}", config->id, config->name);
    }
    // Falls back to the bare id when the event has no config, so the label still shows what was
    // entered.
    return fmt::format("[触发场景事件] {}", _eventId);
}

BaseAction::State TriggerEventBoxAction::DoAction() {
    // Exactly one of the two fields matters: _sceneEvent when triggering directly, _eventId when
    // the event is sent to whoever listens for it.
    if (_directTrigger) {
        if (_sceneEvent) {
            _sceneEvent->Trigger();
        }
    } else {
        EventMgr::Send(EventList::TriggerSceneEvent, GameUtil::CreateParams(_eventId));
    }
    return State::Success;
}

void SetState::Describe(engine::Type<SetState>& type) {
    type.Base<PushBoxAction>()
        .Field("_stateType", &SetState::_stateType)
        .Field("_sceneState", &SetState::_sceneState)
        .Field("_stateId", &SetState::_stateId)
        .Field("_operation", &SetState::_operation)
        .Field("_value", &SetState::_value);
}

std::string SetState::ToString() const {
    // Indexed by the operation's number, so the order must match the enum, and a new operation
    // needs a sign here.
    constexpr std::string_view kSigns[] = {"=", "+", "-", "x", "/"};
    std::string name;
    if (IsGlobal()) {
        // The extra space belongs to global names only: a state called key reads "[G] key =3" when
        // global and "[S] key+1" when it belongs to a scene.
        name = OdinUtil::_GetStateName(_stateId) + " ";
    } else if (!_sceneState) {
        name = "[Null]";
    } else {
        const SceneState::State* state = _sceneState->FindState(_stateId);
        name = state ? state->_name : "未选择";
    }
    return fmt::format("[设置状态] {}{}{}{}", IsGlobal() ? "[G] " : "[S] ", name,
                       kSigns[static_cast<int>(_operation)], _value);
}

std::string SetState::ErrorInfo() const {
    // The id is checked first, so a negative id hides a missing scene object until it is
    // corrected. Global states need no scene object.
    if (_stateId < 0) {
        return "未设置状态ID";
    }
    return IsGlobal() || _sceneState ? "" : "未设置场景状态对象";
}

// Reads the present value, applies the operation with _value and writes the result back to the
// same store. The value is read at run time, so several of these in one list build on each other.
// A scene state without its object is left out silently.
BaseAction::State SetState::DoAction() {
    if (IsGlobal()) {
        GameManager& game = GameManager::Instance();
        game.SetGlobalState(
            _stateId, SetStateAction::Apply(_operation, game.GetGlobalState(_stateId), _value));
    } else if (_sceneState) {
        _sceneState->SetState(
            _stateId, SetStateAction::Apply(_operation, _sceneState->GetState(_stateId), _value));
    }
    return State::Success;
}

namespace pushbox {

void DoActionListAction::Describe(engine::Type<DoActionListAction>& type) {
    type.Base<PushBoxAction>().Field("_action", &DoActionListAction::_action);
}

BaseAction::State DoActionListAction::DoAction() {
    _isWait = false;
    if (_action) {
        // Raised before the list starts, because a list that finishes within the call lowers it
        // right away; set afterwards, it would stay up with nothing left to lower it.
        _isWait = true;
        _action->DoAction(Setter(_isWait, false));
    }
    return State::Success;
}

void Navigation::Describe(engine::Type<Navigation>& type) {
    type.Base<PushBoxAction>()
        .Field("_targetPoint", &Navigation::_targetPoint)
        .Field("_setRole", &Navigation::_setRole)
        .Field("_targetRole", &Navigation::_targetRole);
}

// When _setRole is on, _targetRole is used even if it is null; there is no falling back to the
// focused role.
engine::Ref<PlayerController> Navigation::TheRole() const {
    return _setRole ? _targetRole : PlayerController::Instance();
}

BaseAction::State Navigation::DoAction() {
    if (const auto role = TheRole()) {
        role->Navigation(_targetPoint);
    }
    return State::Success;
}

BaseAction::State Navigation::OnUpdate() {
    // The role is looked up again on each update. Without _setRole, the wait therefore depends on
    // whichever role has the focus now, and it ends when there is none.
    const auto role = TheRole();
    return RunningWhile(role && role->IsNavigation());
}

}  // namespace pushbox
}  // namespace game
