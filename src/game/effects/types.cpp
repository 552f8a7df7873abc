#include "game/effects/types.h"

#include "engine/object/describe.h"
#include "game/effects/dust/particle_open_feedback.h"
#include "game/effects/dust/touch_npc_marker.h"
#include "game/effects/dust/touch_occur_particle.h"
#include "game/effects/fog/fog_transparent_control.h"
#include "game/effects/fog/fog_transparent_particle.h"
#include "game/effects/parallax.h"
#include "game/effects/sand/sand_simulate.h"
#include "game/effects/self_destroy.h"
#include "game/effects/water/force_movement.h"
#include "game/effects/water/scene_water.h"
#include "game/effects/water/water_effect.h"
#include "game/effects/water/water_surface_effect_control.h"
#include "game/effects/water/water_wave_generator.h"

namespace game {

void RegisterEffectTypes(engine::TypeRegistry& types) {
    types.Add<Parallax, ParallaxEx, ParallaxLayer, SelfDestroy>();
    types.Add<TouchOccurParticle, Touch_NPCMarker, ParticleOpenFeedback>();
    types.Add<FogTransparentControl, FogTransparentParticle>();
    types.Add<WaterEffect, SceneWater, WaterSurfaceEffectControl, WaterWaveGenerator,
              Wistel::ForceMovement, SandSimulate>();
}

}  // namespace game
