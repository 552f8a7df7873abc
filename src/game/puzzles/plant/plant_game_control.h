#pragma once

#include <optional>

#include "engine/object/routine.h"
#include "game/core/base_mono.h"
#include "game/core/game_util.h"
#include "game/scene/actions/action_list.h"
#include "game/world/world.h"

namespace game {

class BaseUI;
class PlayerController;

/// The controller of a plant level: it puts out the bag, keeps the cursor off the keys while the
/// level is on, runs the level's own lists and hands its tile records to and from the world.
class PlantGameControl final : public BaseMono {
public:
    static void Describe(engine::Type<PlantGameControl>& type);

    void SceneInit();
    void SceneLoad();
    void SceneSave();
    /// Dropped unless `SceneLoad` found a list for this level.
    void AddboxData(BoxSaveData record);
    void CursorControl() {}

    engine::Ref<PlayerController> Player() const { return _player; }
    /// Null until `SceneLoad` finds a list.
    const World::BoxSaveDatas* SceneData() const { return m_SceneData ? &*m_SceneData : nullptr; }

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    int m_SceneCode = 0;
    std::optional<World::BoxSaveDatas> m_SceneData;
    ActionList _initAction;
    ActionList _loadAction;
    GameUtil::Prefab BagPanel;
    engine::Ref<PlayerController> _player;  ///< "PlayerController".
    engine::Ref<BaseUI> _bag;               ///< The panel made from `BagPanel`.
};

}  // namespace game
