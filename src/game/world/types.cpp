#include "game/world/types.h"

#include "engine/object/describe.h"
#include "game/world/game_manager.h"

namespace game {

void RegisterWorldTypes(engine::TypeRegistry& types) {
    types.Add<GameManager>();
}

}  // namespace game
