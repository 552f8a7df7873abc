/*
 * Holds the state of one role and passes its behaviour to one action object at a time. Awake
 * builds the actions, OnLoaded initializes them, and ResetAction then enters the first one, so the
 * current action is null until that point and the methods here check for it. Events bring in keys,
 * focus changes and trigger refreshes, while FixedUpdate and LateUpdate pass the frame on to the
 * current action. Key handlers only store a direction or switch the light. An action is changed
 * through SetAction or ResetAction, which keep the type and the action pointer in step.
 */
#include "game/entities/role_controller.h"

#include "engine/object/describe.h"
#include "game/core/input/key_event_data.h"
#include "game/data/records/common_data.h"
#include "game/entities/components/animation_component.h"
#include "game/entities/components/inventory_component.h"
#include "game/entities/components/model_component.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/components/property_component.h"
#include "game/entities/components/role_sound_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_actions/box_action.h"
#include "game/entities/role_actions/handle_action.h"
#include "game/entities/role_actions/jump_action.h"
#include "game/entities/role_actions/ladder_action.h"
#include "game/entities/role_actions/normal_action.h"
#include "game/entities/role_actions/scene_qte_action.h"
#include "game/entities/role_actions/stairs_action.h"
#include "game/entities/role_actions/wall_action.h"
#include "game/mechanisms/normal_scene_qte_handle.h"
#include "game/mechanisms/scene_box.h"
#include "game/mechanisms/scene_handle.h"
#include "game/mechanisms/spots/scene_jump_handle.h"
#include "game/mechanisms/spots/scene_ladder.h"
#include "game/mechanisms/spots/scene_stairs.h"
#include "game/mechanisms/spots/scene_wall_handle.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

namespace {

/// The camera asks from the first frame on, when it is too early to make the game manager.
std::shared_ptr<World> CurrentWorld() {
    // Null stands both for no manager yet and for a manager without a world, so callers need a
    // single check.
    const auto manager = GameManager::Existing();
    return manager ? manager->CurrentWorld() : nullptr;
}

engine::Ref<EntityComponent> FindEntity(int entityId) {
    const auto world = CurrentWorld();
    return world ? world->FindEntityInstance(entityId) : nullptr;
}

}  // namespace

// The skin and the face are also written by Save, but the two permissions are only registered
// here.
void RoleController::Describe(engine::Type<RoleController>& type) {
    type.Field("_canClimbWall", &RoleController::_canClimbWall)
        .Field("_canUseLight", &RoleController::_canUseLight)
        .Field("_curSkin", &RoleController::_curSkin)
        .Field("_face", &RoleController::_face);
}

// Looked up afresh on each call, so a result kept across a change of focus may no longer be the
// focused role.
engine::Ref<RoleController> RoleController::Instance() {
    const auto world = CurrentWorld();
    return world ? world->FocusRole() : nullptr;
}

engine::Ref<RoleController> RoleController::Find(int entityId) {
    const auto entity = FindEntity(entityId);
    return entity ? entity->GetComponentFast<RoleController>() : nullptr;
}

void RoleController::FocusPlayerDoTrigger(Trigger trigger) {
    if (const auto role = Instance()) {
        role->DoTrigger(trigger);
    }
}

int RoleController::EntityId() const {
    return EntityCom().EntityId;
}

// An entity without a config does not count as focused, even if the world names its id.
bool RoleController::IsFocusPlayer() const {
    const auto world = CurrentWorld();
    return world && EntityCom().Config() && world->IsFocusPlayer(EntityId());
}

// Life

void RoleController::Awake() {
    BaseComponent::Awake();
    EntityComponent& entity = EntityCom();
    AnimationCom = entity.GetComponentFast<AnimationComponent>(true);
    PhysicCom = entity.GetComponentFast<PhysicComponent>(true);
    ModelCom = entity.GetComponentFast<ModelComponent>(true);
    PropertyCom = entity.GetComponentFast<PropertyComponent>(true);
    InventoryCom = entity.GetComponentFast<InventoryComponent>(true);
    RoleSoundCom = entity.GetComponentFast<RoleSoundComponent>(true);

    // Each action is made once and stays in the map, so its fields keep their values between one
    // entry and the next. Normal has to be among them, because ResetAction falls back on it and
    // EnterAction throws for a type that is not in the map.
    AddAction<role::NormalAction>(ActionType::Normal);
    AddAction<role::BoxAction>(ActionType::PushBox);
    AddAction<role::LadderAction>(ActionType::Ladder);
    AddAction<role::StairsAction>(ActionType::Stairs);
    AddAction<role::JumpAction>(ActionType::Jump);
    AddAction<role::HandleAction>(ActionType::SceneHandle);
    AddAction<role::WallAction>(ActionType::Wall);
    AddAction<role::NpcAction>(ActionType::Npc);
    AddAction<role::CustomAction>(ActionType::Custom);
    AddAction<role::SceneQTEAction>(ActionType::SceneQTE);
}

void RoleController::OnInitializeEvent() {
    // Load restores only the id of the followed entity, which may load later than this role, so
    // the reference is looked up once all are there.
    AddGlobalEvent(EventList::OnAllEntityLoaded, [this] { FindFollowEntity(); });
    for (const EventList event : {EventList::UpdatePlayerTrigger, EventList::OnPlayerStateChanged,
                                  EventList::OnInputStateChanged, EventList::OnGameStateChanged,
                                  EventList::OnFollowActionStateChanged}) {
        AddGlobalEvent(event, [this] { AutoUpdateTrigger(); });
    }
    // UI keys steer whatever the current action is, whereas game keys first pass the check of the
    // action type in OnGameKey.
    AddGlobalEvent(EventList::UIKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const auto& key) { Steer(key); }));
    AddGlobalEvent(EventList::GameKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const auto& key) { OnGameKey(key); }));
    AddGlobalEvent(EventList::OnFocusPlayerChanged,
                   [this](const EventParam& param) { OnFocusPlayerChanged(param); });
    AddEvent(EntityEventList::OnLoaded, [this] { OnLoaded(); });
}

// The order matters: every action is initialized before ResetAction enters one, and the skin is
// set last so that the entered action hears of it.
void RoleController::OnLoaded() {
    AnimationCom->RemoveAnimationLayer(kGestureLayer);
    if (IsFocusPlayer()) {
        // A follow target may come from saved data, but a role that now has the focus must not
        // follow anyone.
        if (_followTargetID != 0) {
            CancelFollowTarget();
        }
        TakeCamera();
        EventMgr::Send(EventList::OnPlayerLoaded);
    }
    // Load changes only the number, so the model still has to be turned to match it.
    RefreshFaceView();
    for (const auto& [type, action] : _actions) {
        action->OnInitialize();
    }
    ResetAction();
    ApplyLevelMaterial();
    SetSkin(_curSkin);
}

void RoleController::FixedUpdate() {
    if (!GameState::IsEnabledGame()) {
        // A pause does not stop the physics, which would carry it on past its target.
        PhysicCom->StopForce();
    } else if (EntityCom().IsStarted && _curAction) {
        // This runs for every started role, while UpdateMove in LateUpdate is kept for the focused
        // one.
        _curAction->OnFixedUpdate();
    }
}

void RoleController::LateUpdate() {
    if (!GameState::IsEnabledGame() || !EntityCom().IsStarted) {
        return;
    }
    // Triggers tick on roles without the focus too.
    _triggers.Tick();
    if (_curAction && IsFocusPlayer()) {
        _curAction->UpdateMove();
    }
}

void RoleController::Save(CommonData& data) {
    data.SetValue("_curSkin", _curSkin);
    data.SetValue("_face", _face);
    data.SetValue("_followTargetID", _followTargetID);
}

// Each read passes the present value as the default. The follow id is not resolved here;
// FindFollowEntity does that later.
void RoleController::Load(const CommonData& data) {
    _curSkin = data.GetValue("_curSkin", _curSkin);
    // The face becomes the x scale of the model, so it must be 1 or -1. A stored -3 gives -1, and
    // a stored 0 gives 1 instead of a model with no width.
    _face = data.GetValue("_face", _face) < 0 ? -1 : 1;
    _followTargetID = data.GetValue("_followTargetID", _followTargetID);
}

// Keys

void RoleController::OnGameKey(const KeyEventData& key) {
    // In the other actions a game key leaves MoveDirection as it was, which is why ResetAction
    // reads the direction anew.
    const bool takesKeys = _curActionType == ActionType::Normal ||
                           _curActionType == ActionType::PushBox ||
                           _curActionType == ActionType::Wall;
    if (!takesKeys) {
        return;
    }
    Steer(key);
    if (key.IsDown(KeyType::UseLight) && IsFocusPlayer()) {
        SwitchLight();
    }
}

void RoleController::Steer(const KeyEventData& key) {
    if (key.KeyId == KeyType::Move && IsFocusPlayer()) {
        // Off the wall only the side counts: a key value of (-0.4, 0.9) becomes (-1, 0), and (0,
        // 0.9) becomes (0, 0). On the wall it stays (-0.4, 0.9), with its strength and its
        // vertical part.
        MoveDirection = _curActionType == ActionType::Wall
                            ? key.Value2
                            : engine::Vec2(glm::sign(key.Value2.x), 0.0f);
    }
}

void RoleController::OnApplicationFocus(bool focused) {
    // The release of a held key may not arrive while the window is in the background, and the role
    // would then keep its direction.
    if (!focused) {
        MoveDirection = {};
    }
}

// Moving

void RoleController::SetMove(bool move) {
    // The new value is stored before anyone is told, so the action and the listeners already read
    // the new state. Setting the same value again tells nobody.
    if (std::exchange(_isMove, move) == move) {
        return;
    }
    if (_curAction) {
        _curAction->OnMoveChanged();
    }
    EntityCom().SendEvent(EntityEventList::OnMoveChanged);
    if (!move) {
        // The force is stopped last, after the action and the listeners have reacted to the halt.
        PhysicCom->StopForce();
    }
}

// Serves both run modes. A change is announced even if the other mode is the one in force, and it
// uses the same entity event as SetMove.
void RoleController::ChangeRunMode(RunModeEnum& field, RunModeEnum mode) {
    if (std::exchange(field, mode) == mode) {
        return;
    }
    if (_curAction) {
        _curAction->OnRunChanged();
    }
    EntityCom().SendEvent(EntityEventList::OnMoveChanged);
}

RoleController::RunModeEnum RoleController::GetRunMode() const {
    const NavigationData* navigation = _curAction ? _curAction->GetNavigationData() : nullptr;
    // The navigation mode counts only during a navigation that did not ask for the role's own
    // mode. Without a navigation, or with UseRoleRun set, the role's own mode applies.
    return navigation && !navigation->UseRoleRun ? _navRunMode : _runMode;
}

void RoleController::SetOperationDirection(engine::Vec2 direction) {
    // The direction is kept even when the action forbids turning, so a later RefreshFace can still
    // use it.
    _operationDirection = direction;
    if (_curAction && _curAction->CanRefreshFace()) {
        RefreshFace();
    }
}

// Actions

template <class Action>
void RoleController::AddAction(ActionType type) {
    const auto& action = _actions[type] = std::make_shared<Action>();
    // The action reaches its role through this, so it is set before any of the action's hooks can
    // run.
    action->Role = *this;
}

void RoleController::SetAction(ActionType type, engine::Ref<engine::Component> param) {
    // For the current type a new param is ignored as well. The type starts as Normal with no
    // action entered, so asking for Normal before loading does nothing; ResetAction makes that
    // first entry.
    if (type == _curActionType) {
        return;
    }
    // Set before the old action is left, so its OnDisabled already sees the new type. ResetAction
    // does it the other way round.
    _curActionType = type;
    LeaveAction();
    if (_actions.contains(type)) {
        EnterAction(param);
        if (IsFocusPlayer()) {
            UnSelectTrigger();
        }
    } else {
        // The type is not in the map here, so it differs from Normal and ResetAction enters the
        // normal action.
        ResetAction();
    }
    EventMgr::Send(EventList::OnActionChanged);
}

void RoleController::ResetAction() {
    // The second test covers the first call after loading, when the type is already Normal but no
    // action has been entered.
    if (_curActionType != ActionType::Normal || !_curAction) {
        LeaveAction();
        _curActionType = ActionType::Normal;
        EnterAction(nullptr);
    }
    _curAction->StopMove();
    if (IsFocusPlayer()) {
        // The keys may have changed while the last action ignored them, so the direction comes
        // from the shared flags. A key still held thus carries on at once.
        MoveDirection = GameState::Flags().MoveDirection;
        SetOperationDirection(MoveDirection);
    }
    // Forced, so the model is turned again even if the side is the same. With no sideways
    // direction the face stays as it is.
    RefreshFace(true);
    EventMgr::Send(EventList::OnActionChanged);
}

void RoleController::LeaveAction() {
    if (_curAction) {
        // The action is marked disabled before its hook runs, and it remains the current one until
        // the hook returns. The map still owns it afterwards.
        _curAction->IsEnabled = false;
        _curAction->OnDisabled();
        _curAction = nullptr;
    }
}

void RoleController::EnterAction(engine::Ref<engine::Component> param) {
    _curAction = _actions.at(_curActionType);
    // The param goes in first, so that OnEnabled can already work with it.
    _curAction->InitializeParam(param);
    _curAction->IsEnabled = true;
    _curAction->OnEnabled();
}

// Devices

void RoleController::StartWall(engine::Ref<SceneWallHandle> handle) {
    constexpr int kWallTip = 1;
    EventMgr::Send(EventList::OnContolTip, kWallTip);
    SetAction(ActionType::Wall, handle);
}

void RoleController::EndWall(engine::Ref<SceneWallHandle> handle) {
    // This check is what makes the cast below valid, since the Wall type is registered with a
    // WallAction. The action stays current here, and Release takes the role off.
    if (_curActionType != ActionType::Wall) {
        return;
    }
    constexpr int kNoTip = 0;
    EventMgr::Send(EventList::OnContolTip, kNoTip);
    static_cast<role::WallAction&>(*_curAction).Release(handle);
}

void RoleController::StartJump(engine::Ref<SceneJumpHandle> handle) {
    SetAction(ActionType::Jump, handle);
}

void RoleController::StartLadder(engine::Ref<SceneLadderHandle> handle) {
    SetAction(ActionType::Ladder, handle);
}

void RoleController::StartStairs(engine::Ref<SceneStairsHandle> handle) {
    SetAction(ActionType::Stairs, handle);
}

void RoleController::StartPushBox(engine::Ref<SceneBoxHandle> handle) {
    SetAction(ActionType::PushBox, handle);
    // Sent after the action is entered, so listeners find the role already pushing. The handle is
    // dereferenced and must not be null.
    EntityCom().SendEvent(EntityEventList::StartPushBox, handle->Box());
}

void RoleController::StartHandle(engine::Ref<SceneHandle> handle) {
    SetAction(ActionType::SceneHandle, handle);
}

void RoleController::StartSceneQTE(engine::Ref<NormalSceneQTEHandle> handle) {
    SetAction(ActionType::SceneQTE, handle);
}

// Navigation

void RoleController::StartNavigation(float targetPos, bool useRun,
                                     NavigationCallback finishCallback, bool useRoleRun) {
    StartNavigation({.TargetPos = {targetPos, 0.0f},
                     .UseRun = useRun,
                     .UseRoleRun = useRoleRun,
                     .FinishCallback = std::move(finishCallback)});
}

void RoleController::StartNavigation(engine::Vec2 targetPos, bool useRun,
                                     NavigationCallback finishCallback, bool mouseType) {
    StartNavigation({.TargetPos = targetPos,
                     .UseRun = useRun,
                     .FinishCallback = std::move(finishCallback),
                     .MouseType = mouseType});
}

void RoleController::StartNavigation(NavigationData data) {
    if (_curAction) {
        _curAction->StartNavigation(std::move(data));
    } else if (data.FinishCallback) {
        // With no action to carry it out, the request fails at once, which keeps the promise that
        // the callback is called.
        data.FinishCallback(false);
    }
}

engine::Routine RoleController::StartNavigationIEnum(float x, bool useRun) {
    // With no action the routine ends at once, and the caller is not told that nobody walked.
    if (_curAction) {
        co_await _curAction->StartNavigationInline(x, useRun, false);
    }
}

void RoleController::EndNavigation(bool isFinish) {
    if (_curAction) {
        _curAction->EndNavigation(isFinish, false);
    }
}

// Following

void RoleController::FollowTarget(int entityId) {
    if (!IsFocusPlayer()) {
        _followTargetID = entityId;
        FindFollowEntity();
    }
}

void RoleController::CancelFollowTarget() {
    _followTargetID = 0;
    _followEntity = nullptr;
    // The role halts even if it was not following anyone, so a call also ends a movement of its
    // own.
    if (_curAction) {
        _curAction->StopMove();
        _curAction->StopRun();
    }
}

void RoleController::FindFollowEntity() {
    // Null while the target is not live. The id is kept, so a later call can still find it.
    _followEntity = FindEntity(_followTargetID);
}

}  // namespace game
