#include "game/mechanisms/actions/travel_actions.h"

#include "engine/object/describe.h"
#include "game/scene/doors/scene_door.h"
#include "game/world/game_manager.h"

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

}  // namespace game
