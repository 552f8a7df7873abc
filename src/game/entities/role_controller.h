#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/physics/contacts.h"
#include "game/core/game_state.h"
#include "game/entities/base_component.h"
#include "game/entities/trigger_selector.h"

namespace game {

class AnimationComponent;
class InventoryComponent;
class ModelComponent;
class NormalSceneQTEHandle;
class PhysicComponent;
class PropertyComponent;
class RoleSoundComponent;
class SceneBoxHandle;
class SceneHandle;
struct KeyEventData;
struct PlayerSkinConfig;
class SceneJumpHandle;
class SceneLadderHandle;
class SceneStairsHandle;
class SceneWallHandle;

namespace role {
class BaseAction;
}

/// Drives a character, be it the player's or not. It holds what the character is doing, and its
/// current role action decides how that changes.
///
/// Facing, clips and the light are in role_looks.cpp, and the focus is in role_switching.cpp.
class RoleController final : public BaseComponent,
                             public ICustomSave,
                             public engine::TriggerListener {
public:
    using RunModeEnum = GameState::RunModeEnum;
    using Trigger = TriggerSelector::Trigger;
    /// Told whether the target was reached. It is called once, however the navigation ends.
    using NavigationCallback = std::function<void(bool)>;

    // clang-format off
    enum class ActionType {
        Normal, PushBox, Ladder, Stairs, Jump, Wall, Npc, SceneQTE, SceneHandle, Custom,
    };
    // clang-format on

    /// A request to walk somewhere.
    struct NavigationData {
        engine::Vec2 TargetPos{};  ///< On the ground only x counts.
        bool UseRun = false;       ///< In the level's run mode.
        bool UseRoleRun = false;   ///< In the role's own run mode instead.
        NavigationCallback FinishCallback;
        bool MouseType = false;  ///< The player pointed there, and may take over with the keys.
        float StartPos = 0.0f;
    };

    // The layers of `AnimationComponent`.
    static constexpr int kLocomotionLayer = 0;
    static constexpr int kGestureLayer = 10;

    static void Describe(engine::Type<RoleController>& type);

    /// The focused player role, or null.
    static engine::Ref<RoleController> Instance();
    /// That of a live entity, or null.
    static engine::Ref<RoleController> Find(int entityId);
    /// Has the focused role, if there is one, operate that trigger.
    static void FocusPlayerDoTrigger(Trigger trigger);

    int EntityId() const;
    bool IsFocusPlayer() const;
    bool CanClimbWall() const { return _canClimbWall; }

    // Moving

    bool IsMove() const { return _isMove; }
    void SetMove(bool move);
    RunModeEnum RunMode() const { return _runMode; }
    void SetRunMode(RunModeEnum mode) { ChangeRunMode(_runMode, mode); }
    RunModeEnum NavRunMode() const { return _navRunMode; }
    void SetNavRunMode(RunModeEnum mode) { ChangeRunMode(_navRunMode, mode); }
    /// Whichever of the two is in force.
    RunModeEnum GetRunMode() const;

    /// Where the current action is taking it. Setting it turns the role, if the action allows.
    engine::Vec2 OperationDirection() const { return _operationDirection; }
    void SetOperationDirection(engine::Vec2 direction);

    // Actions

    /// Null until the entity has loaded. For use on the spot.
    role::BaseAction* CurAction() const { return _curAction.get(); }
    ActionType CurActionType() const { return _curActionType; }
    /// `param` is the handle of what the action operates. The current type is not entered again.
    void SetAction(ActionType type, engine::Ref<engine::Component> param = nullptr);
    /// Back to the normal action, standing still.
    void ResetAction();

    // The devices put the role into the action that works them.
    void StartPushBox(engine::Ref<SceneBoxHandle> handle);
    /// Onto the wall at that spot.
    void StartWall(engine::Ref<SceneWallHandle> handle);
    /// Off the wall by that spot, if it is on one.
    void EndWall(engine::Ref<SceneWallHandle> handle);
    void StartHandle(engine::Ref<SceneHandle> handle);
    void StartJump(engine::Ref<SceneJumpHandle> handle);
    void StartSceneQTE(engine::Ref<NormalSceneQTEHandle> handle);
    void StartLadder(engine::Ref<SceneLadderHandle> handle);
    void StartStairs(engine::Ref<SceneStairsHandle> handle);

    // Facing: 1 is right and -1 left.

    int Face() const { return _face; }
    void SetFace(int face, bool force = false);
    /// Towards the operation direction, if that has a side.
    void RefreshFace(bool force = false);
    void LookAt(const engine::Transform& target);

    // Clips. With `useSkin` a name gets the prefix "<skin>_", unless the skin is empty.

    const std::string& GetSkin() const { return _curSkin; }
    void SetSkin(std::string skin);
    std::shared_ptr<const PlayerSkinConfig> GetSkinConfig() const;

    std::string GetAnimation(std::string_view name, bool useSkin = true) const;
    void PlayAnimation(std::string_view animation, bool useSkin, bool isLoop, bool autoDestroy,
                       int layer = kGestureLayer);
    void StopAnimation(int layer = kGestureLayer);
    /// Both play a clip once on the gesture layer, and wait for as long as it lasts.
    engine::Routine PlayAnimationIEnum(std::string animation, bool useSkin);
    engine::Routine PlayAnimationOneShot(std::string name, bool useSkin, bool autoDestroy);
    /// Stands, walks or runs, as it is moving.
    void RefreshAnimation();

    /// Takes out the light or puts it away, if the role and the level allow it.
    void SwitchLight();
    /// The role has a light, and the level lets it be used.
    bool CanUseLightHere() const;

    // Navigation

    void StartNavigation(float targetPos, bool useRun, NavigationCallback finishCallback = {},
                         bool useRoleRun = false);
    void StartNavigation(engine::Vec2 targetPos, bool useRun,
                         NavigationCallback finishCallback = {}, bool mouseType = false);
    void StartNavigation(NavigationData data);
    /// Walks there whatever the action, and waits until that is over or the role is gone.
    engine::Routine StartNavigationIEnum(float x, bool useRun);
    void EndNavigation(bool isFinish = false);

    // Following

    int FollowTargetID() const { return _followTargetID; }
    /// Null while the one that it follows is not live.
    engine::Ref<EntityComponent> FollowEntity() const { return _followEntity; }
    /// The focused role follows nobody.
    void FollowTarget(int entityId);
    void CancelFollowTarget();

    // Triggers

    Trigger CurrentSelectTrigger() const { return _triggers.Selected(); }
    /// Operates that trigger, or else the selected one, or else the best. Returns whether it did.
    bool DoTrigger(Trigger trigger = nullptr) { return _triggers.DoTrigger(trigger); }
    bool DoTriggerInReach(const Trigger& trigger) { return _triggers.DoTriggerInReach(trigger); }
    void UnSelectTrigger() { _triggers.UnSelectTrigger(); }
    void UpdateSelectTrigger() { _triggers.UpdateSelectTrigger(); }
    void AutoUpdateTrigger() { _triggers.AutoUpdateTrigger(); }

    // Switching

    bool CanSwitchRole() const;
    /// Hands the focus to the other player role. Ask `CanSwitchRole` first.
    void SwitchRole();

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    engine::Ref<AnimationComponent> AnimationCom;
    engine::Ref<PhysicComponent> PhysicCom;
    engine::Ref<ModelComponent> ModelCom;
    engine::Ref<PropertyComponent> PropertyCom;
    engine::Ref<InventoryComponent> InventoryCom;
    engine::Ref<RoleSoundComponent> RoleSoundCom;

    engine::Vec2 MoveDirection{};  ///< Of the move key: to one side, but any way on a wall.
    bool CantMove = false;         ///< The move key does not start it moving.
    std::string SpecialMoveAnimation;

private:
    void Awake() override;
    void OnInitializeEvent() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnTriggerEnter(engine::Collider& other) override { _triggers.OnEnter(other); }
    void OnTriggerExit(engine::Collider& other) override { _triggers.OnExit(other); }

    void OnLoaded();
    void OnGameKey(const KeyEventData& key);
    void Steer(const KeyEventData& key);
    void ChangeRunMode(RunModeEnum& field, RunModeEnum mode);
    void FindFollowEntity();

    template <class Action>
    void AddAction(ActionType type);
    void LeaveAction();
    void EnterAction(engine::Ref<engine::Component> param);

    void RefreshFaceView();
    void ApplyLevelMaterial();
    engine::Routine UseLight();
    engine::Routine CloseLight();

    int OtherRoleId() const;
    void TakeCamera();
    void OnFocusPlayerChanged(const EventParam& param);
    engine::Routine TakeFocus();
    engine::Routine Switch();
    engine::Routine GlideCameraTo(engine::Ref<RoleController> other,
                                  engine::Ref<engine::SceneObject> point);

    bool _canClimbWall = false;
    bool _canUseLight = false;

    std::map<ActionType, std::shared_ptr<role::BaseAction>> _actions;
    std::shared_ptr<role::BaseAction> _curAction;
    ActionType _curActionType = ActionType::Normal;

    bool _isMove = false;
    RunModeEnum _runMode = RunModeEnum::None;
    RunModeEnum _navRunMode = RunModeEnum::None;
    engine::Vec2 _operationDirection{};
    int _face = 1;
    std::string _curSkin;

    int _followTargetID = 0;
    engine::Ref<EntityComponent> _followEntity;

    TriggerSelector _triggers{*this};
    engine::RoutineHandle _openTrigger;  ///< Selects a trigger soon after it has got the focus.
};

}  // namespace game
