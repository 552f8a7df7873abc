/*
 * Runs a cut-scene's action list, reports its end through a callback, and lists the doors of the
 * target level for an editor.
 */
#include "game/world/scene_games/cg_event.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "game/core/game_util.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/scene/doors/scene_door.h"
#include "game/scene/scene_info.h"

namespace game {

// _callback is left out, as Initialize sets it at run time.
void CGEvent::Describe(engine::Type<CGEvent>& type) {
    type.Field("_useTeleport", &CGEvent::_useTeleport)
        .Field("_sceneId", &CGEvent::_sceneId)
        .Field("_targetDoorName", &CGEvent::_targetDoorName)
        .Field("_useLoading", &CGEvent::_useLoading)
        .Field("_state", &CGEvent::_state)
        .Field("_loadingConfig", &CGEvent::_loadingConfig)
        .Field("_waitButton", &CGEvent::_waitButton)
        .Field("_useChapterLoading", &CGEvent::_useChapterLoading)
        .Field("_ChapterLoadingId", &CGEvent::_ChapterLoadingId)
        .Field("_setChapterLoadingTime", &CGEvent::_setChapterLoadingTime)
        .Field("_action", &CGEvent::_action);
}

void CGEvent::Initialize(std::function<void()> callback) {
    _action.BindTarget(this);
    _action.OnInitialize();
    _action.OnActionEnd().Connect(*this, [this](bool) {
        // The callback is taken out of the member before it is called, so it runs at most once for
        // each Initialize.
        if (const auto callback = std::exchange(_callback, nullptr)) {
            callback();
        }
    });
    _action.LockPlayerWhilePlaying(*this);
    // Stored before DoAction, so that even a list that ends inside that call finds it.
    _callback = std::move(callback);
    _action.DoAction();
}

std::vector<CGEvent::DoorChoice> CGEvent::GetDoor() const {
    // The first entry, whose label means "not selected", is there whatever fails below.
    std::vector<DoorChoice> choices = {{"未选择", ""}};
    const auto config = ConfigMgr::Instance().GetConfig<SceneConfig>(_sceneId);
    // Reads the doors from the prefab itself, without creating the level. A missing config, prefab
    // or SceneInfo leaves just the first entry.
    const auto level = config ? GameUtil::LoadPrefab(config->path) : nullptr;
    if (const auto scene = level ? level->Root().GetComponent<SceneInfo>() : nullptr) {
        for (const engine::Ref<SceneDoor>& door : scene->Doors()) {
            choices.push_back({door->Owner().Name(), door->Owner().Name()});
        }
    }
    return choices;
}

}  // namespace game
