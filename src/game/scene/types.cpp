/*
 * Adds the scene types to the engine's registry in a single call, which `RegisterGameTypes` makes
 * after the dialogue types and before the mechanism types. The lists follow the folders of the
 * headers above: the general types first, then actions, events, triggers and props.
 */
#include "game/scene/types.h"

#include "engine/object/describe.h"
#include "game/scene/actions/action_system.h"
#include "game/scene/actions/state_condition.h"
#include "game/scene/actions/world_conditions.h"
#include "game/scene/events/action_list_mono.h"
#include "game/scene/events/scene_event_define_component.h"
#include "game/scene/events/scene_event_register.h"
#include "game/scene/events/scene_timer_component.h"
#include "game/scene/props/animation_watchers.h"
#include "game/scene/props/scene_decorate.h"
#include "game/scene/props/scene_item.h"
#include "game/scene/props/state_animation.h"
#include "game/scene/props/tips_obj.h"
#include "game/scene/save_object.h"
#include "game/scene/scene_info.h"
#include "game/scene/scene_state.h"
#include "game/scene/triggers/animation_trigger.h"
#include "game/scene/triggers/box_trigger.h"
#include "game/scene/triggers/button_trigger_event.h"
#include "game/scene/triggers/scene_dialog_trigger.h"
#include "game/scene/triggers/scene_trigger.h"
#include "game/scene/triggers/simple_scene_handle.h"

namespace game {

void RegisterSceneTypes(engine::TypeRegistry& types) {
    types.Add<ActionSystem, SaveObject, SceneInfo, SceneState>();
    // Each class needs an entry of its own, under the exact spelling of its name,
    // `TureStateCondition` included.
    types.Add<CheckArchiveAction, CheckPlayerCondition, ConditionGroup, ConditionGroupDirect,
              FsmCondition, ItemCondition, ItemCondition2, RoleAnimCondition, StateCondition,
              TureStateCondition>();
    types.Add<ActionListMono, AwakeTrigger, OnItemAddEventRegister, SceneEventDefineComponent,
              SceneEventRegister, SceneTimerComponent>();
    // `SimpleSceneHandle` is a base for others but is registered in its own right too: its
    // `OnOperation` has an empty body, so a plain one just hides its prompt when operated.
    types.Add<AnimationTrigger, BoxCheck, BoxTrigger, ButtonTriggerEvent, SceneDialogTrigger,
              SceneTrigger, SimpleSceneHandle>();
    types.Add<AnimationLoopCheck, SceneDecorate, SceneItem, SpineAnimTrigger, StateAnimation,
              TipsObj>();
}

}  // namespace game
