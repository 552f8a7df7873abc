/*
 * Connects a component's life to an InlinePlayer: Awake binds the graph, each Update steps the
 * nodes that are waiting, and Test starts the roots.
 */
#include "game/devtools/nodegraph/flow/flow_node_player.h"

#include "engine/object/describe.h"
#include "game/devtools/nodegraph/flow/flow_graph.h"

namespace game {

void FlowNodePlayer::Describe(engine::Type<FlowNodePlayer>& type) {
    type.Field("_graph", &FlowNodePlayer::_graph).Method("Test", &FlowNodePlayer::Test);
}

void FlowNodePlayer::Awake() {
    // The player shares ownership of the graph.
    _player.BindGraph(_graph);
}

void FlowNodePlayer::Update() {
    _player.OnUpdate();
}

void FlowNodePlayer::Test() {
    _player.Test();
}

Graph* FlowNodePlayer::GraphData() const {
    return _graph.get();
}

}  // namespace game
