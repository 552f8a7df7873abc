/*
 * Leads from one play-through to another: a new game, a continued one, a chosen save, or the way
 * back to the start menu. The methods for these only start a routine, and the work follows over
 * later frames, inside a transition that holds the pause and covers the screen. Starting or
 * loading clears what is on stage, puts a fresh `World` in `_currentWorld`, and fills it from a
 * chapter or from a copy of a save. A save that cannot be resumed leaves no current world, and the
 * player is offered an older one.
 */
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/game_data_manager.h"
#include "game/ui/menus/damaged_save_box.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"
#include "game/world/scene_remote_mgr.h"
#include "game/world/travel/covers.h"
#include "game/world/try_load.h"
#include "game/world/world.h"

namespace game {
namespace {

constexpr std::string_view kStartPanel = "StartPanel";
constexpr int kExitSavePoint = 3;
constexpr int kChapterWithoutCard = 703;

// Compares the version stored in the save with the one its save point has now: 2 against 3 is
// outdated, 3 against 3 is not. A save whose save point has no config counts as up to date.
bool IsOutdated(const CommonData& save) {
    const auto savePoint =
        ConfigMgr::Instance().GetConfig<SavePointConfig>(save.GetInt(save_entry::kSavePoint));
    return savePoint && save.GetInt(save_entry::kVersion) < savePoint->version;
}

// Either action may be empty and is then skipped, but the wait between them takes place all the
// same.
engine::Routine CallInTurn(GameManager::Action first, GameManager::Action second) {
    if (first) {
        first();
    }
    co_await engine::WaitSecondsUnscaled(covers::kMoment);
    if (second) {
        second();
    }
}

}  // namespace

void GameManager::Transition(Action action, Action before) {
    // The arguments change places here, because `CallInTurn` runs its first parameter first:
    // `before`, then a moment's wait, then `action`.
    StartRoutine(
        RunInTransition(CallInTurn(std::move(before), std::move(action)), covers::kLongMoment));
}

void GameManager::Transition(engine::Routine work) {
    StartRoutine(RunInTransition(std::move(work), covers::kMoment));
}

engine::Routine GameManager::RunInTransition(engine::Routine work, float lingerSeconds) {
    // The guard gives up the pause even if this routine ends early. On the usual path `RunNow`
    // does so before the linger, so the game is running again while the screen is still covered.
    engine::ScopeExit pause = GameState::HoldPause(*this);
    co_await covers::FadeOut();
    co_await engine::WaitSecondsUnscaled(covers::kMoment);
    // As a routine of its own, so that the screen clears however it ends.
    co_await StartRoutine(std::move(work));
    pause.RunNow();
    co_await engine::WaitSecondsUnscaled(lingerSeconds);
    covers::FadeIn();
}

void GameManager::StartWorld(int chapter, bool banChapter) {
    Transition(RunStart(chapter, banChapter, std::nullopt));
}

void GameManager::StartWorldInScene(int sceneId) {
    // This test has to come first, since the next line uses the scene's config without a null
    // check.
    if (World::CheckScene(sceneId)) {
        const int chapter = ConfigMgr::Instance().GetConfig<SceneConfig>(sceneId)->chapter;
        // A scene whose config names chapter 0 is played as chapter 101. The `true` leaves out the
        // card.
        Transition(RunStart(chapter == 0 ? kFirstChapter : chapter, true, sceneId));
    }
}

engine::Routine GameManager::RunStart(int chapter, bool banChapter,
                                      std::optional<int> startSceneId) {
    // Tested before anything is torn down, so a refused chapter leaves a running world as it was.
    // The start panel is needed only when there is no world to go back to.
    if (!World::CheckChapter(chapter)) {
        if (!IsPlaying()) {
            GameUI::Show(kStartPanel);
        }
        co_return;
    }
    co_await ClearStage();
    QuestMgr::Instance().Clear();
    if (!banChapter && chapter != kChapterWithoutCard) {
        co_await covers::ShowChapterCard(chapter, TeleportRequest::kUsualChapterTime);
    }
    BeginNewGame(chapter, startSceneId);
}

engine::Routine GameManager::ClearStage() {
    // `DestroyWorld` already destroys the panels. Doing it again after the frame also removes
    // those opened in between, and covers the case where there was no level to destroy.
    if (CurrentScene()) {
        DestroyWorld();
        co_await engine::NextFrame();
    }
    GameUI::DestroyAll();
}

void GameManager::BeginNewGame(int chapter, std::optional<int> startSceneId) {
    SceneRemoteMgr::Instance().Clear();
    // The new world becomes the current one before `OnCreate`, so whatever asks this manager
    // during creation reaches the new world and not the old one.
    const std::shared_ptr<World> world = ReplaceWorld();
    world->OnCreate(chapter, startSceneId);
    const auto config = ConfigMgr::Instance().GetConfig<ChapterConfig>(world->CurrentChapter());
    // Asks for a first automatic save, which `Update` makes later. Since `Update` acts only on
    // values above 0, a chapter with save point 0 asks for none.
    _autoSavePoint = config ? config->save_point : kNoSavePoint;
}

std::shared_ptr<World> GameManager::ReplaceWorld() {
    return _currentWorld = std::make_shared<World>();
}

void GameManager::LoadWorld() {
    Transition(RunContinue());
}

engine::Routine GameManager::RunContinue() {
    const CommonDataPtr world = FindAvailableWorld();
    co_await ClearStage();
    co_await covers::ShowLoadingScreen();
    GameUtil::BeginWatch();
    co_await EnterSave(world);
    Log::Info(fmt::format("加载世界用时:{}", GameUtil::EndWatch()));
}

void GameManager::LoadWorldFromData(CommonDataPtr world) {
    if (!world) {
        Log::Error("存档为空!");
        return;
    }
    GameState::EnableSaveExit();
    Transition(RunLoad(std::move(world)));
}

engine::Routine GameManager::RunLoad(CommonDataPtr world) {
    DestroyWorld();
    co_await engine::NextFrame();
    co_await covers::ShowLoadingScreen();
    co_await EnterSave(world);
}

// An outdated save starts its chapter anew; one that this game cannot resume is refused.
engine::Routine GameManager::EnterSave(CommonDataPtr world) {
    if (world && !IsOutdated(*world)) {
        if (const std::optional<SaveDamage> damage = TryResume(*world)) {
            co_await RefuseDamagedSave(world, *damage);
        } else {
            // Requests still pending come from the play before. Left standing, they would make
            // `Update` save the resumed world under the earlier save point.
            CancelSaveRequests();
        }
        co_return;
    }
    co_await ClearStage();
    QuestMgr::Instance().Clear();
    // Without a save this is 101. A save of chapter 305 starts 305 if that passes the check,
    // otherwise 101, and if 101 fails too, the start panel is shown with no world.
    const int savedChapter =
        world ? world->GetInt(save_entry::kChapter, kFirstChapter) : kFirstChapter;
    if (World::CheckChapter(savedChapter)) {
        BeginNewGame(savedChapter);
    } else if (savedChapter != kFirstChapter && World::CheckChapter(kFirstChapter)) {
        BeginNewGame(kFirstChapter);
    } else {
        _currentWorld = nullptr;
        GameUI::Show(kStartPanel);
    }
}

std::optional<SaveDamage> GameManager::TryResume(const CommonData& save) {
    const std::shared_ptr<World> world = ReplaceWorld();
    // The world is filled from a copy, so that what play does to its records leaves the entry in
    // the save list as it was.
    if (!TryLoad(save.CopyData(), *world, WORLD_DATA)) {
        return SaveDamage::DamagedRecords;
    }
    // The level id is known only once the records are read, and it must pass before `Load` builds
    // on it. A lost role is looked for after `Load` and takes precedence: if records are damaged
    // as well, `LostRole` is what is returned.
    if (!World::CheckScene(world->CurrentLoadedSceneId())) {
        return SaveDamage::UnknownLevel;
    }
    const bool isIntact = world->Load();
    if (world->HasLostFocusRole()) {
        Log::Error(fmt::format("存档缺少角色:{}", world->FocusPlayerId()));
        return SaveDamage::LostRole;
    }
    return isIntact ? std::nullopt : std::optional(SaveDamage::DamagedRecords);
}

// Nothing is saved until the player has chosen where to go on, and the backup keeps the copy of
// the save that it may hold.
engine::Routine GameManager::RefuseDamagedSave(CommonDataPtr save, SaveDamage damage) {
    const std::string what =
        fmt::format("[{}] {}", save->GetInt(save_entry::kSavePoint), save->GetString("_saveTime"));
    Log::Waring("存档无法载入:" + what);
    GameDataManager::Instance().MeetDamage(what);
    DestroyWorld();
    // With no current world, a `RunAutoSave` that is still waiting for its frames finds nothing to
    // save and stops.
    _currentWorld = nullptr;
    co_await engine::NextFrame();
    CancelSaveRequests();
    QuestMgr::Instance().Clear();
    SceneRemoteMgr::Instance().Clear();
    GameState::ResetGameState();
    ShowDamagedSave(damage, FindAvailableWorldBefore(save));
}

void GameManager::DestroyWorld() {
    GameUI::DestroyAll();
    // The local pointer keeps the world alive until `Destroy` returns, even if `_currentWorld` is
    // replaced meanwhile.
    if (const std::shared_ptr<World> world = _currentWorld) {
        world->Destroy(true);
    }
}

void GameManager::ReloadScene() {
    if (_currentWorld) {
        Transition(_currentWorld->ReloadScene());
    }
}

void GameManager::ExitToStartPanel(bool save, bool exitApp) {
    StartRoutine(RunExit(save, std::nullopt, exitApp));
}

void GameManager::SceneExit(bool save, int sceneGameID, bool exitApp) {
    StartRoutine(RunExit(save, sceneGameID, exitApp));
}

engine::Routine GameManager::RunExit(bool save, std::optional<int> sceneGameID, bool exitApp) {
    if (save) {
        // Awaited before the transition starts, because the snapshot needs the world that
        // `LeaveWorld` destroys.
        co_await RunAutoSave(kExitSavePoint, sceneGameID);
    }
    // `MainGame::Clear` is called only on leaving from a level. The test is whether an id was
    // given, not its value, so an id of 0 still counts as a scene game.
    Transition(LeaveWorld(!sceneGameID, exitApp));
}

engine::Routine GameManager::LeaveWorld(bool releaseAssets, bool exitApp) {
    co_await engine::NextFrame();
    DestroyWorld();
    _currentWorld = nullptr;
    co_await engine::NextFrame();
    if (exitApp) {
        engine::Application::Current().Quit();
    }
    if (releaseAssets) {
        MainGame::Clear();
    }
    GameUI::Show(kStartPanel);
    EventMgr::Send(EventList::OnExitToStartPanel);
    GameState::ResetGameState();
    // Runs even if the player left without saving: no world entry is added then, but archives,
    // chapters and used save points still go to the files.
    SaveAndWrite();
}

}  // namespace game
