#include "game/effects/types.h"

#include "engine/object/describe.h"
#include "game/effects/parallax.h"
#include "game/effects/presentation/fades.h"
#include "game/effects/presentation/followers.h"
#include "game/effects/presentation/material_setters.h"
#include "game/effects/presentation/scene_helpers.h"
#include "game/effects/presentation/ui_helpers.h"
#include "game/effects/rim_light/highlight_offset_control.h"
#include "game/effects/rim_light/highlight_offset_point.h"
#include "game/effects/rim_light/object_high_light.h"
#include "game/effects/rim_light/role_high_light.h"
#include "game/effects/self_destroy.h"

namespace game {

void RegisterEffectTypes(engine::TypeRegistry& types) {
    types.Add<Parallax, ParallaxEx, ParallaxLayer, SelfDestroy>();
    types.Add<HighlightOffsetPoint, HighlightOffsetControl, ObjectHighLight, Role_HighLight>();
    types.Add<AlphaControl, ObjectCulling, ObstructTransparent, Mask2Control, MaterialControl,
              MeshRenderEditor, AnimationEffectUtil, AnimationMovable, HandrailMask,
              SyncTransformLight2D, SpriteMaskSync, NPCLayer, NPCLayerMaterial, ColorFollow,
              WorldCanvas, TextPreferred, PlatformObject, EffectAutoDestroy, Mirror, Remark,
              HeadDestoryControl, CableControl>();
}

}  // namespace game
