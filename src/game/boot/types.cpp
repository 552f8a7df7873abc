/*
 * Adds `MainGame` to the type registry that the caller passes in.
 */
#include "game/boot/types.h"

#include "engine/object/describe.h"
#include "game/boot/main_game.h"

namespace game {

void RegisterBootTypes(engine::TypeRegistry& types) {
    types.Add<MainGame>();
}

}  // namespace game
