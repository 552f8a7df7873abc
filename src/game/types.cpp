/*
 * Fills one registry with the types of the whole game by passing it to the register function of
 * each folder in turn, core types first.
 */
#include "game/types.h"

#include "game/boot/types.h"
#include "game/core/sound/types.h"
#include "game/core/types.h"
#include "game/devtools/types.h"
#include "game/dialogue/types.h"
#include "game/effects/types.h"
#include "game/entities/types.h"
#include "game/mechanisms/types.h"
#include "game/platform/types.h"
#include "game/puzzles/types.h"
#include "game/scene/types.h"
#include "game/ui/types.h"
#include "game/world/types.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
    // A new folder needs its header above and a call here, since nothing in this function finds
    // types by itself.
    RegisterCoreTypes(types);
    RegisterBootTypes(types);
    RegisterDevtoolsTypes(types);
    RegisterPlatformTypes(types);
    RegisterEffectTypes(types);
    RegisterWorldTypes(types);
    RegisterEntityTypes(types);
    RegisterDialogueTypes(types);
    RegisterSceneTypes(types);
    RegisterMechanismTypes(types);
    RegisterSoundTypes(types);
    RegisterUiTypes(types);
    RegisterPuzzleTypes(types);
}

}  // namespace game
