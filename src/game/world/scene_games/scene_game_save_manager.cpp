/*
 * Ties a scene game to one global state whose value is the index of the action list that sets the
 * game up. Waking binds the lists and then resets, which reads the state and starts the set-up
 * routine. `SaveNewState` writes the global state but leaves `_curState` alone, so the new value
 * takes effect here at the next reset.
 */
#include "game/world/scene_games/scene_game_save_manager.h"

#include "engine/object/describe.h"
#include "game/core/game_state.h"
#include "game/core/log.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

// Overwritten by each `Awake`, so the manager that woke last is the one that `Instance` gives.
struct LastAwake {
    engine::Ref<SceneGameSaveManager> manager;
};

}  // namespace

void SceneGameSaveManager::Describe(engine::Type<SceneGameSaveManager>& type) {
    using Self = SceneGameSaveManager;
    type.Field("CurGameSceneID", &Self::CurGameSceneID)
        .Field("sceneSaveID", &Self::sceneSaveID)
        .Field("StateSetActions", &Self::StateSetActions)
        .Field("AllUse", &Self::AllUse)
        .Field("PlayerLightCount", &Self::PlayerLightCount)
        .Method("ResetGame", &Self::ResetGame)
        .Method("SaveNewState", &Self::SaveNewState)
        .Method("ToSave", &Self::ToSave)
        .Method("AddLightCount", &Self::AddLightCount)
        .Method("ClearLightCount", &Self::ClearLightCount)
        .Method("ForceEnableControl", &Self::ForceEnableControl);
}

engine::Ref<SceneGameSaveManager> SceneGameSaveManager::Instance() {
    return engine::Service<LastAwake>().manager;
}

void SceneGameSaveManager::Awake() {
    engine::Service<LastAwake>().manager = this;
    // The lists must be bound and initialised before `ResetGame` starts the routine that runs
    // them.
    const auto prepare = [this](ActionList& list) {
        list.BindTarget(this);
        list.OnInitialize();
    };
    prepare(AllUse);
    std::ranges::for_each(StateSetActions, prepare);
    ResetGame();
}

void SceneGameSaveManager::ResetGame() {
    _curState = GameManager::Instance().GetGlobalState(StateId());
    StartRoutine(RunSetUp());
}

void SceneGameSaveManager::SaveNewState(int code) {
    GameManager::Instance().SetGlobalState(StateId(), code);
}

void SceneGameSaveManager::ToSave(int savePoint) {
    GameManager::Instance().SetScneGameSaveWorld(savePoint, CurGameSceneID);
}

void SceneGameSaveManager::AddLightCount() {
    // The count goes up even when there is no player whose light could be switched on.
    ++PlayerLightCount;
    if (const auto role = PlayerController::Instance()) {
        role->ControlLight(true);
    }
}

void SceneGameSaveManager::ClearLightCount() {
    PlayerLightCount = 0;
    if (const auto role = PlayerController::Instance()) {
        role->ControlLight(false);
    }
}

void SceneGameSaveManager::ForceEnableControl() {
    GameState::ForceEnabledControl();
}

int SceneGameSaveManager::StateId() const {
    // A `sceneSaveID` of 3 gives state 9999103. Two games with the same `sceneSaveID` would share
    // their progress.
    constexpr int kFirstStateId = 9999100;
    return kFirstStateId + sceneSaveID;
}

engine::Routine SceneGameSaveManager::RunSetUp() {
    AllUse.DoAction();
    co_await engine::NextFrame();
    // `_curState` is read after the wait, so a reset during that frame decides which list runs.
    // With three lists, 0 to 2 are run, while 3 or -1 is logged after `AllUse` has already been
    // started.
    if (_curState >= 0 && _curState < std::ssize(StateSetActions)) {
        StateSetActions[_curState].DoAction();
    } else {
        Log::Waring(fmt::format("场景游戏没有该状态的动作列表:{}", _curState), this);
    }
}

}  // namespace game
