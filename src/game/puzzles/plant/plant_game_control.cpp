#include "game/puzzles/plant/plant_game_control.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "game/core/input/game_input_manager.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/puzzles/plant/smart_tile.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"

namespace game {

void PlantGameControl::Describe(engine::Type<PlantGameControl>& type) {
    type.Field("m_SceneCode", &PlantGameControl::m_SceneCode)
        .Field("_initAction", &PlantGameControl::_initAction)
        .Field("_loadAction", &PlantGameControl::_loadAction)
        .Field("BagPanel", &PlantGameControl::BagPanel)
        .Field("PlayerController", &PlantGameControl::_player)
        .Method("SceneInit", &PlantGameControl::SceneInit)
        .Method("SceneLoad", &PlantGameControl::SceneLoad)
        .Method("SceneSave", &PlantGameControl::SceneSave)
        .Method("CursorControl", &PlantGameControl::CursorControl);
}

void PlantGameControl::Awake() {
    _initAction.BindTarget(*this);
    _loadAction.BindTarget(*this);
    _initAction.OnInitialize();
    _loadAction.OnInitialize();
    if (BagPanel) {
        // Without the show step, so that input stays with the game and the bag hears its keys.
        _bag = GameUI::OnlyShow(BagPanel.Get());
    }
    GameInputManager::Instance().CloseKeyMouse();
}

void PlantGameControl::OnDisable() {
    GameInputManager::Instance().OpenKeyMouse();
}

void PlantGameControl::OnDestroy() {
    // The bag lies over the level only: it must not stay over the next one.
    if (_bag) {
        GameUI::Destroy(_bag);
    }
    BaseMono::OnDestroy();
}

void PlantGameControl::SceneInit() {
    StartRoutine(_initAction.YieldDoAction());
}

void PlantGameControl::SceneLoad() {
    const std::shared_ptr<World> world = GameManager::Instance().CurrentWorld();
    const World::BoxSaveDatas* stored = world ? world->GetboxSaveDatas(m_SceneCode) : nullptr;
    m_SceneData = stored ? std::optional(*stored) : std::nullopt;
    StartRoutine(_loadAction.YieldDoAction());
}

void PlantGameControl::SceneSave() {
    if (const std::shared_ptr<World> world = GameManager::Instance().CurrentWorld()) {
        world->SaveSceneBoxData(m_SceneCode, m_SceneData.value_or(World::BoxSaveDatas{}));
    }
}

void PlantGameControl::AddboxData(BoxSaveData record) {
    if (!m_SceneData) {
        return;
    }
    // The list is the world's own: what is added here is in the world at once.
    m_SceneData->push_back(std::make_shared<BoxSaveData>(std::move(record)));
    SceneSave();
}

}  // namespace game
