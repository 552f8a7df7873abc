/*
 * Registers the entity types with the engine's type registry through a single function, whose
 * `Add` calls are grouped by theme. The long list of includes serves those calls, since each type
 * named as a template argument has to be declared here.
 */
#include "game/entities/types.h"

#include "engine/object/describe.h"
#include "game/entities/components/animation_component.h"
#include "game/entities/components/inventory_component.h"
#include "game/entities/components/model_component.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/components/property_component.h"
#include "game/entities/components/role_layer.h"
#include "game/entities/components/role_sound_component.h"
#include "game/entities/components/role_sound_model_player.h"
#include "game/entities/components/sprite_component.h"
#include "game/entities/creatures/bird_action_control.h"
#include "game/entities/creatures/chick_action_control.h"
#include "game/entities/creatures/random_flight_control.h"
#include "game/entities/creatures/spider_control.h"
#include "game/entities/creatures/spine_anim_control.h"
#include "game/entities/creatures/wall_crawl.h"
#include "game/entities/entity_component.h"
#include "game/entities/ground/ground_markers.h"
#include "game/entities/ground/slopes_check.h"
#include "game/entities/npcs/mr_orvane_control.h"
#include "game/entities/npcs/npc_setter.h"
#include "game/entities/npcs/scene_ai.h"
#include "game/entities/npcs/tram_control.h"
#include "game/entities/npcs/tram_npc.h"
#include "game/entities/npcs/walker_tasks.h"
#include "game/entities/props/animation_point_regress.h"
#include "game/entities/props/entity_proxy.h"
#include "game/entities/props/fabirk.h"
#include "game/entities/props/ignore_collision.h"
#include "game/entities/props/junk_object.h"
#include "game/entities/props/object_suspension.h"
#include "game/entities/props/rope.h"
#include "game/entities/props/rope_2d.h"
#include "game/entities/props/up_down_layer.h"
#include "game/entities/role_controller.h"

namespace game {

// Adding a type takes its name in one of these calls and an include that declares it. The registry
// belongs to the caller and is only filled here.
void RegisterEntityTypes(engine::TypeRegistry& types) {
    types.Add<EntityComponent, RoleController>();
    // One call takes several types, so a new component can simply join the argument list.
    types.Add<AnimationComponent, InventoryComponent, ModelComponent, PhysicComponent,
              PropertyComponent, RoleLayer, RoleSoundComponent, SpriteComponent>();
    types.Add<RoleLayerMaterial, SlopesCheck, SpacialGround>();
    // Townsfolk, and what levels place
    types.Add<NpcSetter, SceneAI, MoveToTargetX, RandomTargetX>();
    types.Add<tramControl, tramNPC, MrOrvane_Control>();
    types.Add<EntityProxy, EntityProxyTools, JunkObject>();

    // Sounds, props and creatures of the scenery.
    types.Add<RoleSoundModelPlayer, SoundMaterial>();
    // `HXControl` and `RopeNodeCrackControl` have no include of their own name above; they arrive
    // through another header. Before dropping an include whose name does not appear in a call,
    // check what else it declares.
    types.Add<AnimationPointRegress, Fabirk, HXControl, IgnoreCollision, ObjectSuspension, Rope,
              Rope2D, RopeNodeCrackControl, UpDownLayer>();
    // The types prefixed `Test_` are registered unconditionally, just like the others.
    types.Add<BirdActionControl, ChickActionControl, ChickenActionControl, SpiderControl,
              SpineAnimControl, SpinePrefabMaterialControl, Test_BirdsControl,
              Test_RandomFlightControl, Test_WallCrawl>();
}

}  // namespace game
