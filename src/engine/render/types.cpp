#include "engine/render/types.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, SpriteRenderer>();
}

}  // namespace engine
