/*
 * Moves the player between levels, scene games and the start menu by handing requests to
 * `GameManager`. The maze works through state shared in `GameState::Flags`:
 * `InitRandomTeleportAction` draws the right door, and `RandomTeleportAction` compares the door
 * taken with it and counts right choices in a row. The draw must therefore come before the choice
 * that it applies to. The teleports and the level switch report failure even when they go through,
 * while the other actions here report success.
 */
#include "game/mechanisms/actions/travel_actions.h"

#include <algorithm>

#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/object/scene_object.h"
#include "game/core/log.h"
#include "game/scene/doors/scene_door.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

void TeleportAction::Describe(engine::Type<TeleportAction>& type) {
    type.Base<BaseAction>()
        .Field("_currentDoor", &TeleportAction::_currentDoor)
        .Field("_sceneId", &TeleportAction::_sceneId)
        .Field("_targetDoorName", &TeleportAction::_targetDoorName)
        .Field("_disableBlackInOut", &TeleportAction::_disableBlackInOut)
        .Field("_slowlyBlackInOut", &TeleportAction::_slowlyBlackInOut)
        .Field("_color", &TeleportAction::_color)
        .Field("_useLoading", &TeleportAction::_useLoading)
        .Field("_state", &TeleportAction::_state)
        .Field("_loadingConfig", &TeleportAction::_loadingConfig)
        .Field("_UseButton", &TeleportAction::_UseButton)
        .Field("_useChapterLoading", &TeleportAction::_useChapterLoading)
        .Field("_ChapterLoadingId", &TeleportAction::_ChapterLoadingId)
        .Field("_setChapterLoadingTime", &TeleportAction::_setChapterLoadingTime);
}

BaseAction::State TeleportAction::DoAction() {
    EventMgr::Send(EventList::QuestOpen);
    // Designated initialisers must keep the order in which the request declares its fields. The
    // chapter id counts only with its flag: id 4 with `_useChapterLoading` off is sent as -1.
    GameManager::Instance().TeleportScene({
        .sceneId = _sceneId,
        .targetDoorName = _targetDoorName,
        .currentDoor = _currentDoor,
        .disableBlackInOut = _disableBlackInOut,
        .useLoading = _useLoading,
        .loadingConfig = _loadingConfig,
        .state = _state,
        .UseButton = _UseButton,
        .useChapterId = _useChapterLoading ? _ChapterLoadingId : -1,
        .chapterTime = _setChapterLoadingTime,
    });
    return State::Fail;
}

void RandomTeleportAction::Describe(engine::Type<RandomTeleportAction>& type) {
    type.Base<BaseAction>()
        .Field("_sceneId", &RandomTeleportAction::_sceneId)
        .Field("_exportRight", &RandomTeleportAction::_exportRight)
        .Field("_direction", &RandomTeleportAction::_direction)
        .Field("_useLoading", &RandomTeleportAction::_useLoading)
        .Field("_state", &RandomTeleportAction::_state)
        .Field("_loadingConfig", &RandomTeleportAction::_loadingConfig);
}

std::string_view RandomTeleportAction::ArrivalDoor(RandomDirection direction) {
    // The result is the target door both in the maze and at its way out, so each of those levels
    // needs doors with these names.
    return direction == RandomDirection::LeftDoor ? "RightDoor" : "LeftDoor";
}

BaseAction::State RandomTeleportAction::DoAction() {
    GameState::SharedFlags& flags = GameState::Flags();
    // With `kChoicesToLeave` at 3, a right choice at a count of 2 makes 3 and leads out. A wrong
    // one makes 0, and three new right choices are needed.
    flags.TeleportCount = _direction == flags.RandomDirection ? flags.TeleportCount + 1 : 0;
    // The way out is only the starting value: unless the count is reached, the draw in the `else
    // if` overwrites it.
    int target = _exportRight;
    if (flags.TeleportCount >= kChoicesToLeave) {
        // Out of the maze: a later walk through it starts counting afresh.
        flags.TeleportCount = 0;
    } else if (target = DrawOtherRoom(); target == 0) {
        // A maze whose list holds no other room would otherwise draw for ever.
        Log::Error(fmt::format("随机传送没有可去的场景:{}", fmt::join(_sceneId, " ")));
        return State::Fail;
    }
    GameManager::Instance().TeleportScene({
        .sceneId = target,
        .targetDoorName = std::string(ArrivalDoor(_direction)),
        .useLoading = _useLoading,
        .loadingConfig = _loadingConfig,
        .state = _state,
        .useChapterId = -1,
    });
    return State::Fail;
}

int RandomTeleportAction::DrawOtherRoom() const {
    const std::shared_ptr<World> world = GameManager::Instance().CurrentWorld();
    const int current = world ? world->CurrentLoadedSceneId() : 0;
    // This is also true for an empty list, so the loop below has at least one id that can end it
    // and never draws from nothing.
    if (std::ranges::all_of(_sceneId, [current](int id) { return id == current; })) {
        return 0;
    }
    // Draws again until the room differs from the current one: with rooms 5, 6 and 7 and the
    // player in 6, a drawn 6 is thrown away. An id listed twice fills two slots of the draw.
    for (;;) {
        const int drawn = _sceneId[engine::RandomRange(0, static_cast<int>(_sceneId.size()))];
        if (drawn != current) {
            return drawn;
        }
    }
}

void InitRandomTeleportAction::Describe(engine::Type<InitRandomTeleportAction>& type) {
    type.Base<BaseAction>()
        .Field("_leftEff", &InitRandomTeleportAction::_leftEff)
        .Field("_rightEff", &InitRandomTeleportAction::_rightEff);
}

BaseAction::State InitRandomTeleportAction::DoAction() {
    constexpr float kEven = 0.5f;
    // Splits the range from 0 to 1 in the middle: a draw of 0.5 or more picks the right door, a
    // smaller one the left.
    const RandomDirection right = engine::RandomRange(0.0f, 1.0f) >= kEven
                                      ? RandomDirection::RightDoor
                                      : RandomDirection::LeftDoor;
    // Only the door is replaced. `TeleportCount` is left alone, so a streak carries over from room
    // to room.
    GameState::Flags().RandomDirection = right;
    if (right == RandomDirection::RightDoor) {
        _leftEff->SetActive(true);
    } else {
        _rightEff->SetActive(true);
    }
    return State::Success;
}

void SwitchSceneAction::Describe(engine::Type<SwitchSceneAction>& type) {
    type.Base<PositionOneEditSceneAction>()
        .Field("_sceneId", &SwitchSceneAction::_sceneId)
        .Field("_useTranslate", &SwitchSceneAction::_useTranslate);
}

std::string SwitchSceneAction::ToString() const {
    return fmt::format("场景切换 {0}", _sceneId);
}

BaseAction::State SwitchSceneAction::DoAction() {
    // An id of 0 switches nothing, yet the action still reports failure.
    if (_sceneId != 0) {
        // The offset is the place in the other level, not one beside this action's owner.
        GameManager::Instance().SwitchScene(_sceneId, TargetLocalPosition(), true);
    }
    return State::Fail;
}

void ToSceneGameAction::Describe(engine::Type<ToSceneGameAction>& type) {
    type.Base<BaseAction>()
        .Field("_id", &ToSceneGameAction::_id)
        .Field("_ExitGame", &ToSceneGameAction::_ExitGame)
        .Field("_TPid", &ToSceneGameAction::_TPid)
        .Field("_useLoading", &ToSceneGameAction::_useLoading)
        .Field("_doorname", &ToSceneGameAction::_doorname)
        .Field("_state", &ToSceneGameAction::_state)
        .Field("_ChapterLoadingId", &ToSceneGameAction::_ChapterLoadingId);
}

BaseAction::State ToSceneGameAction::DoAction() {
    if (_ExitGame) {
        Leave();
    } else {
        GameManager::Instance().OpenSceneGame(_id);
    }
    return State::Success;
}

void ToSceneGameAction::Leave() const {
    GameManager& game = GameManager::Instance();
    // The first test wins: a `_TPid` of 0 goes back to the replaced level even if a chapter is
    // set. With `_TPid` 12 and chapter -1 the player goes to level 12; with chapter 3, the 12 only
    // gets past this test and the play-through starts.
    if (_TPid == 0) {
        game.ExitSceneGame();
    } else if (_ChapterLoadingId == -1) {
        game.SceneGameTeleportScene(_TPid, _doorname, _useLoading, _state, 0, -1);
    } else {
        game.DestoryCurSceneGame();
        game.CurrentWorld()->CreateTopDownScene(_ChapterLoadingId);
    }
}

BaseAction::State BackMainPanelAction::DoAction() {
    GameManager::Instance().ExitToStartPanel(true, false);
    return State::Success;
}

}  // namespace game
