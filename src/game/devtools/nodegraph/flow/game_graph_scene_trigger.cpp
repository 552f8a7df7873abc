/*
 * Registers the graph field on top of the base component's and, once the base has woken, binds
 * that graph to the player, which shares its ownership.
 */
#include "game/devtools/nodegraph/flow/game_graph_scene_trigger.h"

#include "engine/object/describe.h"
#include "game/devtools/nodegraph/flow/flow_graph.h"

namespace game {

void GameGraphSceneTrigger::Describe(engine::Type<GameGraphSceneTrigger>& type) {
    type.Base<BaseSceneComponent>().Field("_graph", &GameGraphSceneTrigger::_graph);
}

void GameGraphSceneTrigger::Awake() {
    BaseSceneComponent::Awake();
    _player.BindGraph(_graph);
}

Graph* GameGraphSceneTrigger::GraphData() const {
    return _graph.get();
}

}  // namespace game
