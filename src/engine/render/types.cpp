/*
 * Tells a `TypeRegistry` of the rendering types, in three groups: the scene's components, post
 * effects and camera rigs. The types are passed as template arguments, so their headers are
 * included above.
 */
#include "engine/render/types.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_stack.h"
#include "engine/render/rigs/camera_brain.h"
#include "engine/render/rigs/camera_confiner.h"
#include "engine/render/rigs/camera_framing.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    // A new type has to be named in one of these lists to be registered here.
    types.Add<Camera, Light2D, LineRenderer, LineSegment, MeshRenderer, ParticleSystem,
              SortingGroup, SpriteMask, SpriteRenderer>();
    types.Add<PostEffectSettings, PostLayer, PostVolume>();
    types.Add<CameraBrain, CameraConfiner, CameraFraming, CameraOffset, CameraRig>();
}

}  // namespace engine
