/*
 * Runs one teleport as a chain of awaited steps on a single `Teleport` object. The role walks into
 * its door and the screen is covered; then `Travel` chooses between a new chapter, a move within
 * the level, another level and turning back. A new chapter does its own closing work in
 * `ChangeChapter`, while the other ways end in `Finish`. The object keeps the world it started in,
 * and holds input, player and loading flag through scope exits, so an early end releases them too.
 */
#include "game/world/travel/teleport.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/boot/main_game.h"
#include "game/core/camera/camera_bound.h"
#include "game/core/camera/game_camera.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/entities/components/model_component.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/role_controller.h"
#include "game/puzzles/little_game_panel.h"
#include "game/scene/doors/scene_door.h"
#include "game/scene/scene_info.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"
#include "game/world/travel/covers.h"
#include "game/world/world.h"

namespace game {
namespace {

using covers::kMoment;

/// The role's clips for passing through a door.
struct DoorClips {
    const char* in = "";
    const char* out = "";
};

// A ladder door uses one clip for both ways. `Point` gets empty names, and the two walking
// routines return before they would play them.
DoorClips ClipsFor(SceneDoor::DoorTypeEnum type) {
    using enum SceneDoor::DoorTypeEnum;
    switch (type) {
        case BackDoor:
            return {"back_in", "back_out"};
        case FrontDoor:
            return {"front_in", "front_out"};
        case StairsIn:
            return {"up_in", "up_out"};
        case StairsOut:
            return {"down_in", "down_out"};
        case LadderIn:
            return {"ladder_door_up", "ladder_door_up"};
        case LadderOut:
            return {"ladder_door_down", "ladder_door_down"};
        case Point:
            break;
    }
    return {};
}

// The three switch together: a role with gravity but no collider could fall while it is being
// carried.
void SetPresent(RoleController& role, bool present) {
    role.ModelCom->Model()->SetActive(present);
    role.PhysicCom->Collider()->SetEnabled(present);
    role.PhysicCom->SetUseGravity(present);
}

/// The role goes unseen, and the camera has time to follow it.
engine::Routine CarryTo(engine::Ref<RoleController> role, engine::Vec2 place) {
    // The move takes half of the hidden second; the other half is left for the camera to catch up.
    constexpr float kMoveSeconds = 0.5f;
    constexpr float kHiddenSeconds = 1.0f;
    SetPresent(*role, false);
    engine::TweenPosition(role->GetTransform(), place,
                          {.seconds = kMoveSeconds, .ease = engine::Ease::Linear});
    co_await engine::WaitSeconds(kHiddenSeconds);
    // The role may have been destroyed during the wait.
    if (role) {
        SetPresent(*role, true);
        if (const auto view = role->ModelCom->View()) {
            view->SetSprite(nullptr);
        }
    }
}

/// The actions are only started: no runner waits for them, and a failure stops none.
void StartArrivalEvent(const SceneDoor& door) {
    if (!door.TeleportEvent().HasAction() || !door.TeleportEventCondition().DoCondition()) {
        return;
    }
    // Loops over a copy, so an action that changes the event's own list does not disturb the loop.
    for (const ActionPtr& action : std::vector(door.TeleportEvent().Actions())) {
        if (action->Enabled()) {
            engine::Guarded(&door, [&] { action->DoAction(); });
        }
    }
}

}  // namespace

// The teleport lives in this coroutine's frame, so its members stay valid through the waits inside
// `Travel`. On an exception the screen is uncovered first; the holds are released as the object is
// destroyed, and the exception goes on to the caller.
engine::Routine Teleport::Run(TeleportRequest request) {
    Teleport teleport(std::move(request));
    try {
        co_await teleport.Travel();
    } catch (...) {
        teleport.UncoverScreen();
        throw;
    }
}

// `_world` has to be initialised before `_playerId`, which reads from it. `_loading` merely clears
// the flag when it ends; the flag is set in the body. The watch begun here is read in `Finish` or
// `ChangeChapter`.
Teleport::Teleport(TeleportRequest request)
    : _request(std::move(request)),
      _world(GameManager::Instance().CurrentWorld()),
      _playerId(_world->FocusPlayerId()),
      _loading([] { GameState::Flags().IsLoading = false; }) {
    Log::Info(fmt::format("开始传送:{}", _request.sceneId));
    GameUtil::BeginWatch();
    GameState::Flags().IsLoading = true;
    _inputHold = GameState::HoldInput(GameManager::Instance());
    _playerHold = GameState::HoldPlayer(GameManager::Instance());
}

engine::Routine Teleport::Travel() {
    co_await WalkIntoDoor();
    co_await CoverScreen();
    // The door and the covers may have taken seconds, so the world is checked before a level or
    // chapter is changed. Returning here skips `Finish`; the scope exits release the holds
    // instead.
    if (IsAbandoned()) {
        UncoverScreen();
        co_return;
    }

    const int sceneId = _request.sceneId;
    // If level 60026 is loaded, a request for 0 or 60026 reloads nothing and just moves the role.
    // Without a current level even the same id has to be loaded.
    const bool staysInLevel =
        _world->CurrentSceneInfo() && (sceneId == 0 || sceneId == _world->CurrentLoadedSceneId());
    // Asked first, because a level of another chapter needs a new world and not just another level
    // in this one.
    if (const int chapter = NewChapter(); chapter != 0) {
        if (World::CheckChapter(chapter)) {
            co_await ChangeChapter(chapter);
            // Skips `Finish`, since `ChangeChapter` has already dismissed the holds and sent the
            // closing event.
            co_return;
        }
        TurnBack();
    } else if (staysInLevel) {
        co_await Arrive(false);
    } else if (World::CheckScene(sceneId)) {
        co_await ChangeLevel();
        co_await Arrive(true);
        // The old level and the loading screen are gone by now, and so can be what only they used.
        MainGame::Clear();
    } else {
        TurnBack();
    }
    // Reached after turning back as well, so a refused journey also gives control back and sends
    // `OnTeleportFinished`.
    Finish();
}

engine::Routine Teleport::WalkIntoDoor() {
    const engine::Ref<SceneDoor> door = _request.currentDoor;
    const engine::Ref<RoleController> role = _world->FocusRole();
    if (!door || door->IsPointType() || !role) {
        co_return;
    }
    // Shared, because the navigation callback may outlive this coroutine's frame, where a plain
    // local would dangle.
    const auto hasArrived = std::make_shared<bool>(false);
    role->StartNavigation(door->GetTransform().Position().x, false,
                          [hasArrived](bool) { *hasArrived = true; });
    // Any callback counts as arrival, whatever its bool says. A role that disappears also ends the
    // wait, as its callback might not come.
    co_await engine::WaitUntil([hasArrived, role] { return *hasArrived || !role; });
    if (door) {
        co_await door->OpenDoor(false);
    }
    // Both are tested again because walking and opening the door took time.
    if (door && role) {
        role->PlayAnimation(ClipsFor(door->DoorType()).in, true, false, true);
    }
}

engine::Routine Teleport::CoverScreen() {
    constexpr float kSecondsWithoutFade = 1.5f;
    if (_request.disableBlackInOut) {
        co_await engine::WaitSeconds(kSecondsWithoutFade);
    } else {
        co_await covers::FadeOutSlowly();
        co_await engine::WaitSeconds(kMoment);
    }
    // Comes after the fade or the fixed wait, and before a loading screen is shown.
    MainGame::Clear();
    if (_request.useLoading) {
        co_await covers::ShowLoadingScreen(_request.loadingConfig, _request.state,
                                           _request.UseButton);
    }
    engine::LogInfo("预备开头LOGO{}", _request.useChapterId);
    // With both covers requested, the card follows once the loading screen's wait is over.
    if (_request.useChapterId > 0) {
        engine::LogInfo("开头LOGO");
        co_await covers::ShowChapterCard(_request.useChapterId, _request.chapterTime);
    }
}

engine::Routine Teleport::ChangeLevel() {
    // The pause lasts until this routine ends, so it is lifted before `Arrive` begins its timed
    // waits.
    const engine::ScopeExit pause = GameState::HoldPause(GameManager::Instance());
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The role and its followers change level before the old one is destroyed, so they no longer
    // belong to it when it goes.
    _world->MoveEntityToTargetScene(_playerId, _request.sceneId, {});
    for (const engine::Ref<RoleController>& follower : _world->Followers()) {
        _world->MoveEntityToTargetScene(follower->EntityId(), _request.sceneId, {});
    }
    // The old level is gone, and its pictures with it, before the new one's come in: the loading
    // screen covers the frame between.
    _world->DestroyCurrentScene();
    co_await engine::NextFrame();
    MainGame::Clear();
    _world->LoadScene(_request.sceneId);
}

// Of the old world only the dialogue history and the dialogue locks are kept.
engine::Routine Teleport::ChangeChapter(int chapterId) {
    constexpr float kSettleSeconds = 0.5f;
    // `_world` still points to the old world and keeps it alive after the manager drops it, so its
    // history and locks can be copied below.
    GameManager::Instance().DestroyWorld();
    co_await engine::WaitSeconds(kMoment);
    GameState::ResetGameState();
    // Dismissed and not run: the state that these holds would give back has just been reset.
    _inputHold.Dismiss();
    _playerHold.Dismiss();

    const std::shared_ptr<World> world = GameManager::Instance().ReplaceWorld();
    world->OnCreate(chapterId);
    world->SetRecordChatList(_world->RecordChatList());
    world->SetDialogLockData(_world->DialogLockData());
    QuestMgr::Instance().Clear();
    EventMgr::Send(EventList::UpdateStairs);
    co_await engine::WaitSeconds(kMoment);
    GameCamera::Instance().ResetAllOffset();
    co_await engine::WaitSeconds(kMoment);

    EventMgr::Send(EventList::OnTeleportFinished);
    Log::Info(fmt::format("切换章节用时:{}", GameUtil::EndWatch()));
    _loading.RunNow();
    co_await engine::WaitSecondsUnscaled(kSettleSeconds);
    // Called directly, so the transition panel is hidden here even if the request disabled the
    // fade.
    covers::FadeIn();
}

// A plain function, not a coroutine: everything up to the return runs at the call, and the caller
// awaits the routine that it hands back.
engine::Routine Teleport::Arrive(bool isNewLevel) {
    const engine::Ref<SceneInfo> scene = _world->CurrentSceneInfo();
    const engine::Ref<SceneDoor> door = scene->FindDoor(_request.targetDoorName);
    // A wrong name is logged and the journey goes on without a door. An empty name means that none
    // was asked for.
    if (!door && !_request.targetDoorName.empty()) {
        Log::Waring(fmt::format("传送目标门不存在:场景 {} 没有名为 \"{}\" 的门",
                                _world->CurrentLoadedSceneId(), _request.targetDoorName));
    }
    const int cameraSizeId = scene->CameraSizeId();
    if (_request.onHiding) {
        _request.onHiding();
    }
    for (const engine::Ref<LittleGamePanel>& puzzle : GameState::OpenLittleGames()) {
        if (puzzle) {
            puzzle->Close(false);
        }
    }
    DialogueManager::Instance().StopDialogue();
    // A door's camera size of 0 falls back to the level's: door 0 and level 3 give 3, door 5 and
    // level 3 give 5.
    return door ? ArriveAt(door, door->CameraSizeId() != 0 ? door->CameraSizeId() : cameraSizeId)
                : ArriveWithoutDoor(cameraSizeId, isNewLevel);
}

engine::Routine Teleport::ArriveAt(engine::Ref<SceneDoor> door, int cameraSizeId) {
    if (const engine::Ref<CameraBound> bound = door->CustomCameraBound()) {
        bound->UpdateBound();
    }
    // Copied before the wait, as the door may be gone when the followers need the place.
    const engine::Vec2 place = door->GetTransform().Position();
    if (const engine::Ref<RoleController> role = _world->FocusRole()) {
        co_await CarryTo(role, place);
    }
    EventMgr::Send(EventList::UpdateStairs);
    GameCamera::Instance().SetCameraConf(cameraSizeId);
    GatherFollowersBeside(place);
    if (door) {
        door->StartRoutine(door->AwakeWalk());
    }
    // Uncovered before the arrival event and the walk out, so that the player can see both.
    UncoverScreen();
    if (door) {
        StartArrivalEvent(*door);
        co_await WalkOutOf(door);
    }
}

engine::Routine Teleport::ArriveWithoutDoor(int cameraSizeId, bool isNewLevel) {
    // A role brought into a new level was made at its origin, which may be inside a wall: it
    // stands where the level puts one that nothing else places. Within a level it stays put.
    if (const engine::Ref<RoleController> role = _world->FocusRole(); role && isNewLevel) {
        role->GetTransform().SetPosition(_world->DefaultPlace());
    }
    EventMgr::Send(EventList::UpdateStairs);
    co_await engine::NextFrame();
    GameCamera::Instance().SetCameraConf(cameraSizeId);
    co_await engine::NextFrame();
    const engine::Ref<SceneInfo> scene = _world->CurrentSceneInfo();
    // With no target door the followers gather beside the level's first door, or at a default
    // position if there is none.
    if (scene && !scene->Doors().empty() && scene->Doors().front()) {
        GatherFollowersBeside(scene->Doors().front()->GetTransform().Position());
    } else {
        GatherFollowersAt({});
    }
    co_await engine::WaitSeconds(kMoment);
    UncoverScreen();
}

engine::Routine Teleport::WalkOutOf(engine::Ref<SceneDoor> door) {
    constexpr float kPauseAfterwards = 0.4f;
    if (door->IsPointType()) {
        co_return;
    }
    door->OpenDoorDirect();
    // Closing is started on the game manager and not awaited, so it can go on while the role's
    // clip plays.
    GameManager::Instance().StartRoutine(door->CloseDoor(false, false));
    if (const engine::Ref<RoleController> role = _world->FocusRole()) {
        // A separate hold for the length of the clip; `_playerHold` goes on until `Finish`.
        const engine::ScopeExit hold = GameState::HoldPlayer();
        co_await role->PlayAnimationIEnum(ClipsFor(door->DoorType()).out, true);
    }
    co_await engine::WaitSeconds(kPauseAfterwards);
}

// Closes the door that the role was leaving by and lifts the fade. The role has not been moved to
// another level.
void Teleport::TurnBack() {
    if (const engine::Ref<SceneDoor> door = _request.currentDoor) {
        GameManager::Instance().StartRoutine(door->CloseDoor(false, false));
    }
    UncoverScreen();
}

// The holds are released before the event is sent, while `IsLoading` is cleared after it, so a
// listener called during the send still sees loading in progress.
void Teleport::Finish() {
    GameState::ResetFollow();
    _inputHold.RunNow();
    _playerHold.RunNow();
    Log::Info(fmt::format("传送用时:{}", GameUtil::EndWatch()));
    EventMgr::Send(EventList::OnTeleportFinished);
    _loading.RunNow();
}

// From chapter 101, a level of chapter 102 gives 102. A level of 101, an id without a config row,
// or 0 gives 0, and `Travel` goes on to its other choices.
int Teleport::NewChapter() const {
    const auto target = ConfigMgr::Instance().GetConfig<SceneConfig>(_request.sceneId);
    const bool leavesChapter =
        _request.sceneId != 0 && target && target->chapter != _world->CurrentChapter();
    return leavesChapter ? target->chapter : 0;
}

// Comparing pointers is enough: `_world` keeps the old world alive, so a new one cannot take its
// address.
bool Teleport::IsAbandoned() const {
    return GameManager::Instance().CurrentWorld() != _world;
}

// For a door at x 10 the followers all stand at 9.5, at the door's height.
void Teleport::GatherFollowersBeside(engine::Vec2 door) const {
    constexpr float kDistance = 0.5f;
    GatherFollowersAt({door.x - kDistance, door.y});
}

void Teleport::GatherFollowersAt(engine::Vec2 place) const {
    for (const engine::Ref<RoleController>& follower : _world->Followers()) {
        follower->GetTransform().SetPosition(engine::Vec3(place, 0.0f));
    }
}

void Teleport::UncoverScreen() const {
    if (!_request.disableBlackInOut) {
        covers::FadeIn();
    }
}

}  // namespace game
