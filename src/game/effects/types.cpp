#include "game/effects/types.h"

#include "engine/object/describe.h"
#include "game/effects/parallax.h"
#include "game/effects/self_destroy.h"

namespace game {

void RegisterEffectTypes(engine::TypeRegistry& types) {
    types.Add<Parallax, ParallaxEx, ParallaxLayer, SelfDestroy>();
}

}  // namespace game
