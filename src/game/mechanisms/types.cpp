/*
 * Hands the mechanism types to the engine's registry: spots, scene actions, quick-time pieces and
 * the push-box game. It is one function of template calls, each naming its types explicitly, so a
 * type must be declared by an included header before it can be listed. A header often declares
 * several types, so the includes do not match the lists one to one. No call uses the result of an
 * earlier one.
 */
#include "game/mechanisms/types.h"

#include "engine/object/describe.h"
#include "game/mechanisms/actions/archive_actions.h"
#include "game/mechanisms/actions/camera_actions.h"
#include "game/mechanisms/actions/cg_actions.h"
#include "game/mechanisms/actions/dialogue_actions.h"
#include "game/mechanisms/actions/flow_actions.h"
#include "game/mechanisms/actions/inert_actions.h"
#include "game/mechanisms/actions/item_actions.h"
#include "game/mechanisms/actions/object_actions.h"
#include "game/mechanisms/actions/overlay_actions.h"
#include "game/mechanisms/actions/progress_actions.h"
#include "game/mechanisms/actions/puzzle_actions.h"
#include "game/mechanisms/actions/quest_actions.h"
#include "game/mechanisms/actions/remote_actions.h"
#include "game/mechanisms/actions/role_actions.h"
#include "game/mechanisms/actions/sound_actions.h"
#include "game/mechanisms/actions/staging_actions.h"
#include "game/mechanisms/actions/travel_actions.h"
#include "game/mechanisms/item_proxy.h"
#include "game/mechanisms/normal_scene_qte_handle.h"
#include "game/mechanisms/progress_bar.h"
#include "game/mechanisms/pushbox/door.h"
#include "game/mechanisms/pushbox/monster_controller.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/mechanisms/pushbox/pressure_plate.h"
#include "game/mechanisms/pushbox/push_box_actions.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/mechanisms/pushbox/push_box_main_panel.h"
#include "game/mechanisms/pushbox/statue.h"
#include "game/mechanisms/pushbox/trigger.h"
#include "game/mechanisms/qte_panel.h"
#include "game/mechanisms/scene_box.h"
#include "game/mechanisms/scene_handle.h"
#include "game/mechanisms/scene_qte_handle.h"
#include "game/mechanisms/set_pieces/boss_spider_attack1.h"
#include "game/mechanisms/spots/scene_jump_handle.h"
#include "game/mechanisms/spots/scene_ladder.h"
#include "game/mechanisms/spots/scene_stairs.h"
#include "game/mechanisms/spots/scene_wall_handle.h"

namespace game {

// To register another mechanism, include its header above and add its name to one of these lists.
// The enums of the spots, such as EndTypeEnum of SceneWallHandle, are not listed: they have their
// own DescribeEnum functions.
void RegisterMechanismTypes(engine::TypeRegistry& types) {
    types.Add<SceneBox, SceneBoxHandle>();
    types.Add<SceneHandle, SceneQTEHandle, NormalSceneQTEHandle, QTEPanel, ProgressBar>();
    // Stairs take two entries because they are two components: SceneStairs holds the points, the
    // settings and the rest time, and SceneStairsHandle is one end that refers to it.
    // MovementSpot, the base of SceneStairsHandle and SceneWallHandle, is not added here; only the
    // spots built on it are.
    types.Add<SceneJumpHandle, SceneLadder, SceneLadderHandle, SceneStairs, SceneStairsHandle,
              SceneWallHandle>();

    // DoActionListAction without a qualifier is the scene action. The push-box game has its own
    // type of that name, added further down as pushbox::DoActionListAction.
    types.Add<DelayAction, DoActionListAction, DoGameObjectAction, RefreshTriggerStateAction,
              SendFsmEventAction, SetFsmStateAction, StartTimerAction, TriggerSceneAction,
              WaitDialogueAction>();
    // These names must be spelled as their headers declare them, ClimeLadderAction and
    // ClimeWallAction included. Changing one here alone does not compile.
    types.Add<ChangeRunModeAction, ClimeLadderAction, ClimeWallAction, LeaveLadderAction,
              LeaveWallAction, MotorHapticsAction, RemarkAction, SetCameraPositionAction,
              SetPlayerBlockModeAction>();
    types.Add<PlayAnimationAction, SetGameObjectAction>();
    types.Add<SceneNameAction>();
    // GainItemAction, RemoveItemAction and SetStateAction are different types from GainItem,
    // RemoveItem and SetState in the push-box list, so neither entry can stand in for the other.
    types.Add<GainItemAction, RemoveItemAction, SaveAction, SetStateAction, UnlockArchive,
              UnlockChapterAction>();
    types.Add<RemoteSetVisibleAction>();
    types.Add<CancelFollowTargetAction, CreateEntityAction, FollowTargetAction,
              SetActiveSwitchRoleAction>();
    types.Add<PlayBackground, PlaySourceAction>();
    types.Add<PlayEntitySceneAnimationAction, PlayPlayerAnimationAction, SetEntityNavigation,
              SetFaceAction, SetPlayerFace>();
    types.Add<BackMainPanelAction, InitRandomTeleportAction, RandomTeleportAction,
              SwitchSceneAction, TeleportAction, ToSceneGameAction>();
    types.Add<ActivePoint, ChangeRInfo, CloseLittleGame, finishLittleGameAction, OpenLittleGame,
              OpenSnookerGame>();
    types.Add<PlayCGAction>();

    types.Add<AbleInputControl, FocusPlayerAction, HideEntityAction, ModifySpeedAction,
              SetDoubleEntityNavigation, SetEntityParentAction, SetEntityPositionAction,
              SetEntitySkinAction, SetPlayerOperationAction, SetPlayerSkinAction,
              SetSpecialMoveAnimationAction, StopEntitySceneAnimationAction,
              StopPlayerAnimationAction, StopPlayerMoveAction>();
    // As above, CmeraOffsetControlAction and SetTemCameraAction follow the spelling of their
    // declarations.
    types.Add<CameraMoveToTargetAction, CameraResetTargetPositionAction, CameraShakeAction,
              CmeraOffsetControlAction, ColliderEnableSetAction, ResetCameraPositionAction,
              SetAnimatorTriggerAction, SetCameraOffsetAction, SetMapBoundAction,
              SetPositionOneAction, SetPositionTransformAction, SetTemCameraAction,
              ShakeGameObjectAction>();

    types.Add<CloseDialogAction, ContinuousDiaSceneSceneAction, ControlDialogueHiddenAction,
              ConversationAction, DialogueContinueAction, ShowSubtitleAction>();
    types.Add<BlackTransitionAction, CloseFilmMask, CreateUIEffect, OpenCartoonAction, OpenFilmMask,
              RoleTipsAction, ShowChapterLoadingAction, ShowStaffAction, ShowThanksPanel,
              UncheckButtonAction>();
    types.Add<UnlockDialogChooseAction>();
    types.Add<AcceptQuestAction, ControlSaveExitState, FinishQuestAction, ProgressBarTasksAction,
              ShowHideQuestViewAction>();
    types.Add<ItemProxy>();
    types.Add<ItemCompositionAction, PickUpItemAction, UseItemAction>();
    types.Add<AddPhotoAction, SetArchiveEyeAction, SetTureStateAction, UnlockAllAction,
              UnlockBiographyAction, UnlockDiscreteArchive, UnlockHead, UnlockTrueArchive>();

    // Both types rest on the single set_pieces include, which is named after the first of them.
    types.Add<BossSpiderAttack1, BossSpiderControl1>();
    types.Add<PlayerController, PlayerMoveSound, PushBoxController, PushBoxEnterTrigger,
              PushBoxMainPanel>();
    types.Add<Door, PressurePlate, PressurePlateGroup, Statue, StatueHandle>();
    types.Add<MonsterController, PathPoint, Trigger>();
    types.Add<PushBoxAction, DoorAction, RoleAction>();
    // The qualifier on the last two is needed: this function is in namespace game, where a bare
    // DoActionListAction means the scene action already added above. The names here are short and
    // close to those of scene actions, such as PlayAnimation beside PlayAnimationAction, so check
    // which one is meant before moving or removing an entry.
    types.Add<CloseDoor, ControlEnabledPlayerBox, Dialogue, Follow, GainItem, GetBossKey, OpenDoor,
              PlayAnimation, PlayerStateSetter, RemoveItem, ResetStatue, SetDirection,
              SetGameObjectActive, SetPositionDirection, SetState, SetSwitchPlayer, ShowExit,
              StopMove, SwitchPlayer, TeleportNextScene, TriggerEventBoxAction, UnFollow, Wait,
              pushbox::DoActionListAction, pushbox::Navigation>();
    types.Add<HasItem>();
}

}  // namespace game
