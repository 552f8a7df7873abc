/*
 * Adds the world's describable types to the engine's registry; the headers above supply the full
 * definitions of the types named in the two calls.
 */
#include "game/world/types.h"

#include "engine/object/describe.h"
#include "game/scene/doors/scene_door.h"
#include "game/world/game_manager.h"
#include "game/world/plant_bag.h"
#include "game/world/scene_games/cg_event.h"
#include "game/world/scene_games/scene_game_save_manager.h"
#include "game/world/scene_remote_object.h"

namespace game {

void RegisterWorldTypes(engine::TypeRegistry& types) {
    types.Add<CGEvent, GameManager, SceneDoor, SceneGameSaveManager, SceneRemoteObject>();
    types.Add<PlantItemData>();
}

}  // namespace game
