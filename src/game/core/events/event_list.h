#pragma once

namespace game {

/// The events of the global bus, with their parameters where they have any. Braces stand for the
/// array that `GameUtil::CreateParams` builds.
enum class EventList {
    OnLanguageChanged = 0,
    GameKeyEvent = 1,  ///< `KeyEventData`
    UIKeyEvent = 2,    ///< `KeyEventData`
    OnGameKeyModeChanged = 3,
    OnProfileSelectChanged = 4,
    OnWorldDataChanged = 5,
    OnProfileDataLoaded = 6,
    OnStateValueChanged = 7,  ///< {int state, int value}
    OnBackgroundVolumeChanged = 8,
    OnEffectVolumeChanged = 9,
    OnItemAdd = 10,
    OnItemRemove = 11,
    UpdateLittleGameTrigger = 12,
    OnLittleGameOpen = 13,  ///< int puzzle
    OnLittleGameClose = 14,
    TriggerSceneEvent = 15,  ///< int scene event
    SaveLittleGame = 16,
    OnSceneStateChanged = 17,  ///< {`Ref<SceneState>`, int id or string name, int value}
    OnQuestFinish = 18,        ///< {int quest, bool hideUi}, or none
    OnContolTip = 19,          ///< int tip; 0 clears it
    OnQuestAccept = 20,        ///< {int quest, bool hideUi}
    OnQuestClear = 21,
    OnQuestProgress = 22,     ///< {int quest, bool hideUi}
    OnQuestUpdate = 23,       ///< {int quest, bool hideUi}
    OnTemQuestProgress = 24,  ///< float
    OnTemQuestFinish = 25,
    QuestClose = 26,
    QuestOpen = 27,
    OnFollowActionStateChanged = 28,
    OnPlayerStateChanged = 29,
    UpdatePlayerTrigger = 30,
    OnInputStateChanged = 31,
    OnGameStateChanged = 32,
    OnOpenDoorAnimationStateChanged = 33,
    CheckGame = 34,
    UpdateGameState = 35,
    OnInputModeChanged = 36,
    OnArchivesNewRemoved = 37,
    OnFocusPlayerChanged = 38,  ///< {int previous role, int new role}
    OnAllEntityLoaded = 39,
    StopMove = 40,
    UpdateStairs = 41,
    OnStairsUpToDownStart = 42,
    OnStairsUpToDownEnd = 43,
    OnStairsDownToUpStart = 44,
    OnStairsDownToUpEnd = 45,
    OnCameraPositionChanged = 46,
    OnPlayerLoaded = 47,
    OnCameraConfigChanged = 48,
    OnCameraFollowChanged = 49,
    OnCameraBoundChanged = 50,
    OnExitToStartPanel = 51,
    OnPlayerFaceChanged = 52,
    OnQuestViewVisible = 53,
    OnGameModeChanges = 54,
    SetQuestView = 55,  ///< bool
    OnHitWall = 56,
    UnLoadScene = 57,
    HiddenFailGame = 58,
    OnActiveSwitchRoleChanged = 59,
    OnSwitchRoleStart = 60,  ///< int role being switched to
    OnSwitchRole = 61,       ///< int role now focused
    OnActionChanged = 62,
    UpdatePushBoxItem = 63,
    UpdateRolePosition = 64,
    OnTeleportFinished = 65,
    RefreshIgnoreCollider = 66,
    SyncScrewdriver_S = 67,  ///< An array that the sending puzzle builds
    OnPlantItemUpdate = 68,
    OnHandheldUpdate = 69,
    OnCrystalExplore = 70,
    OnUIShow = 71,  ///< `Ref<BaseUI>`
    OnUIHide = 72,  ///< `Ref<BaseUI>`, which may be null
};

}  // namespace game
