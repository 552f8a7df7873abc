/*
 * Moves the player between scenes, and swaps the whole level for a scene game and back. The
 * TeleportScene overloads all end in the one that starts Teleport::Run as a routine, while scene
 * switches and scene games can do their work in a callback given to Transition. Opening a scene
 * game tears the level down without reassigning _currentWorld, and the way back loads the level
 * from there again.
 */
#include "engine/assets/template.h"
#include "engine/object/scene.h"
#include "game/core/camera/game_camera.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/travel/covers.h"
#include "game/world/travel/teleport.h"
#include "game/world/world.h"

namespace game {

// Without a current world the request is dropped silently.
void GameManager::TeleportScene(TeleportRequest request) {
    if (_currentWorld) {
        StartRoutine(Teleport::Run(std::move(request)));
    }
}

void GameManager::TeleportScene(int id, std::string targetDoorName) {
    TeleportScene({.sceneId = id, .targetDoorName = std::move(targetDoorName), .useLoading = true});
}

void GameManager::TeleportScene(int id, std::string targetDoorName,
                                std::string_view currentDoorName, bool useLoading,
                                RoleVisibleState state, int loadingConfig) {
    // The door is looked up in the scene that is current now, before the routine starts; without a
    // scene it is null.
    const engine::Ref<SceneInfo> scene = CurrentScene();
    TeleportScene({.sceneId = id,
                   .targetDoorName = std::move(targetDoorName),
                   .currentDoor = scene ? scene->FindDoor(currentDoorName) : nullptr,
                   .useLoading = useLoading,
                   .loadingConfig = loadingConfig,
                   .state = state});
}

void GameManager::SwitchScene(int id, engine::Vec3 playerPosition, bool useTranslate) {
    // Captures by value, as Transition may call it after this function has returned. World and id
    // are therefore checked when it runs, and if either fails nothing moves.
    const auto change = [this, id, playerPosition] {
        if (const std::shared_ptr<World> world = _currentWorld; world && World::CheckScene(id)) {
            world->MoveEntityToTargetScene(world->FocusPlayerId(), id, playerPosition);
            world->LoadScene(id);
            GameCamera::Instance().SetTargetToCenter();
        }
    };
    if (useTranslate) {
        Transition(change);
    } else {
        change();
    }
}

void GameManager::OpenSceneGame(int id) {
    Transition([this, id] { ReplaceLevelBySceneGame(id); });
}

void GameManager::ReplaceLevelBySceneGame(int id) {
    constexpr int kSceneGameControlTip = 5;
    const auto config = ConfigMgr::Instance().GetConfig<SceneGameConfig>(id);
    const GameUtil::Prefab prefab = config ? GameUtil::LoadPrefab(config->path) : nullptr;
    const std::shared_ptr<World> world = _currentWorld;
    // Checked before anything is destroyed, so a failure leaves the level as it was. A loaded
    // prefab also implies a config, which makes config->name below valid.
    if (!prefab || !world) {
        Log::Error(fmt::format("加载场景游戏失败:{}", id));
        return;
    }
    world->DestroyCurrentScene();
    world->Destroy(false);
    DestoryCurSceneGame();

    _curSceneGameId = id;
    Log::Info("加载场景游戏:" + config->name);
    _sceneGame = GameUtil::CreatePrefab(prefab, nullptr);
    GameUI::Show(World::kHudPanel);
    EventMgr::Send(EventList::OnContolTip, GameUtil::CreateParams(kSceneGameControlTip));
}

void GameManager::ExitSceneGame() {
    Transition([this] {
        GameState::EnableSaveExit();
        ReplaceSceneGameByLevel();
    });
}

void GameManager::ReplaceSceneGameByLevel() {
    DestoryCurSceneGame();
    if (const std::shared_ptr<World> world = _currentWorld) {
        // The quests live on through the scene game; the world's records of them date from before.
        world->KeepServices();
        world->Load();
    }
}

void GameManager::SceneGameTeleportScene(int sceneId, std::string targetDoorName, bool useLoading,
                                         RoleVisibleState tips, int loadingConfig,
                                         int useChapterId) {
    // disableBlackInOut is set because RunSceneGameTeleport fades out and in around the teleport
    // itself.
    StartRoutine(RunSceneGameTeleport({.sceneId = sceneId,
                                       .targetDoorName = std::move(targetDoorName),
                                       .disableBlackInOut = true,
                                       .useLoading = useLoading,
                                       .loadingConfig = loadingConfig,
                                       .state = tips,
                                       .useChapterId = useChapterId}));
}

// The request is taken by value so that the coroutine frame owns it across the waits.
engine::Routine GameManager::RunSceneGameTeleport(TeleportRequest request) {
    constexpr float kSettleSeconds = 0.1f;
    co_await covers::FadeOut();
    co_await engine::WaitSeconds(covers::kLongMoment);
    ReplaceSceneGameByLevel();
    co_await engine::WaitSeconds(kSettleSeconds);
    // Asked only now, after the waits. Without a world the teleport is skipped, yet the fade-in
    // still follows, so the screen does not stay covered.
    if (_currentWorld) {
        co_await StartRoutine(Teleport::Run(std::move(request)));
    }
    covers::FadeIn();
}

void GameManager::DestoryCurSceneGame() {
    // The member is nulled before the object is destroyed, so it never refers to a dead scene
    // game.
    engine::Destroy(std::exchange(_sceneGame, nullptr));
}

}  // namespace game
