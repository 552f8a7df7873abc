/*
 * Passes one registry to the registration function of each engine module in turn; a new module
 * needs its include and its call here before its types are known.
 */
#include "engine/host/types.h"

#include "engine/animation/types.h"
#include "engine/audio/types.h"
#include "engine/behaviour/types.h"
#include "engine/input/types.h"
#include "engine/physics/types.h"
#include "engine/render/types.h"
#include "engine/text/types.h"
#include "engine/ui/types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterBehaviourTypes(types);
    RegisterInputTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterTextTypes(types);
    RegisterUiTypes(types);
}

}  // namespace engine
