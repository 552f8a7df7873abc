/*
 * Registers the effects' component types with the engine's type registry, in one function that
 * covers the whole effects folder. The calls are grouped roughly by the folders that the headers
 * come from, and each type is named explicitly.
 */
#include "game/effects/types.h"

#include "engine/object/describe.h"
#include "game/effects/camera/capture_sorting_layer.h"
#include "game/effects/camera/control_blur_msk.h"
#include "game/effects/camera/control_distort_effect.h"
#include "game/effects/camera/distort_effect.h"
#include "game/effects/camera/god_ray.h"
#include "game/effects/camera/radial_blur_effect.h"
#include "game/effects/camera/screen_filters.h"
#include "game/effects/camera/simple_blur_effect.h"
#include "game/effects/dust/particle_open_feedback.h"
#include "game/effects/dust/touch_npc_marker.h"
#include "game/effects/dust/touch_occur_particle.h"
#include "game/effects/fog/fog_transparent_control.h"
#include "game/effects/fog/fog_transparent_particle.h"
#include "game/effects/meshes/ui_mesh.h"
#include "game/effects/meshes/ui_perspective_fx.h"
#include "game/effects/parallax.h"
#include "game/effects/presentation/fades.h"
#include "game/effects/presentation/followers.h"
#include "game/effects/presentation/material_setters.h"
#include "game/effects/presentation/scene_helpers.h"
#include "game/effects/presentation/ui_helpers.h"
#include "game/effects/rim_light/highlight_offset_control.h"
#include "game/effects/rim_light/highlight_offset_point.h"
#include "game/effects/rim_light/object_high_light.h"
#include "game/effects/rim_light/rim_light_switch.h"
#include "game/effects/rim_light/role_high_light.h"
#include "game/effects/sand/sand_simulate.h"
#include "game/effects/self_destroy.h"
#include "game/effects/water/force_movement.h"
#include "game/effects/water/scene_water.h"
#include "game/effects/water/water_effect.h"
#include "game/effects/water/water_surface_effect_control.h"
#include "game/effects/water/water_wave_generator.h"

namespace game {

// Nothing is gathered by itself: a new effect component needs its header included above and its
// name in one of these lists. A renamed or removed class has to be changed here as well, or the
// file no longer compiles.
void RegisterEffectTypes(engine::TypeRegistry& types) {
    types.Add<Parallax, ParallaxEx, ParallaxLayer, SelfDestroy>();
    types.Add<TouchOccurParticle, Touch_NPCMarker, ParticleOpenFeedback>();
    types.Add<FogTransparentControl, FogTransparentParticle>();
    // `ForceMovement` is declared in a namespace of its own and needs the qualifier, as does
    // `UiPerspectiveFx` further down.
    types.Add<WaterEffect, SceneWater, WaterSurfaceEffectControl, WaterWaveGenerator,
              Wistel::ForceMovement, SandSimulate>();
    types.Add<PostEffectBase, DistortEffect, RadialBlurEffect, RadialBlurEffect_ColorOffset,
              SimpleBlurEffect, PixelTools, WaterCam, ControlDistortEffect, ControlBlurMsk, GodRay,
              CaptureSortingLayer>();
    types.Add<Pame::UiPerspectiveFx, UIMesh>();
    // `RimLightSwitch` is absent because it is no component: it is reached as a service through
    // its `Instance`, and only the lever that works it sits on an object.
    types.Add<HighlightOffsetPoint, HighlightOffsetControl, ObjectHighLight, Role_HighLight,
              RimLightLever>();
    // The names follow the class declarations letter for letter, `HeadDestoryControl` included.
    types.Add<AlphaControl, ObjectCulling, ObstructTransparent, Mask2Control, MaterialControl,
              MeshRenderEditor, AnimationEffectUtil, AnimationMovable, HandrailMask,
              SyncTransformLight2D, SpriteMaskSync, NPCLayer, NPCLayerMaterial, ColorFollow,
              WorldCanvas, TextPreferred, PlatformObject, EffectAutoDestroy, Mirror, Remark,
              HeadDestoryControl, CableControl>();
}

}  // namespace game
