#pragma once

#include <memory>

#include "engine/object/component.h"
#include "game/devtools/nodegraph/flow/inline_player.h"
#include "game/devtools/nodegraph/graph_setting.h"

namespace game {

class FlowGraph;

/// Holds a flow graph and steps it every frame. Its `Test` starts the graph's roots; a call
/// list may ask for it by name.
///
/// ```yaml
/// - FlowNodePlayer:
///     _graph:
///       _nodes:
///         - TestInitNode: {_id: start, _outputPoint: {_links: [hello]}}
///         - DebugNode: {_id: hello, _debugText: Hello}
/// ```
class FlowNodePlayer : public engine::Component, public IGraphOwner {
public:
    static void Describe(engine::Type<FlowNodePlayer>& type);

    void Test();

    Graph* GraphData() const override;
    engine::SceneObject& Owner() const override { return Component::Owner(); }
    InlinePlayer& Player() { return _player; }

private:
    void Awake() override;
    void Update() override;

    InlinePlayer _player;
    std::shared_ptr<FlowGraph> _graph;
};

}  // namespace game
