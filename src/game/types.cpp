#include "game/types.h"

#include "game/core/sound/types.h"
#include "game/core/types.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterSoundTypes(types);
}

}  // namespace game
