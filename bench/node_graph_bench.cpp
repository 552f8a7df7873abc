#include <benchmark/benchmark.h>

#include "engine/object/describe.h"
#include "game/devtools/nodegraph/flow/flow_graph.h"
#include "game/devtools/nodegraph/flow/inline_player.h"
#include "game/devtools/nodegraph/markers.h"
#include "game/devtools/nodegraph/nodes/flow_nodes.h"
#include "game/devtools/types.h"

namespace bench {
namespace {

/// Adds the value that a value link brings it to a total.
class Accumulate : public game::BaseFlowNode {
public:
    static void Describe(engine::Type<Accumulate>& type) {
        type.Base<game::BaseFlowNode>()
            .Field("_in", &Accumulate::_in)
            .Mark(game::ValuePointAttribute{game::ValuePointType::Input});
    }

    State OnUpdate() override {
        total += _in;
        return State::Success;
    }

    inline static float total = 0.0f;

private:
    float _in = 1.0f;
};

/// A step of a graph whose root has started that many waits, which all go on running.
void FlowGraphStep(benchmark::State& state) {
    engine::Application application;
    game::RegisterDevtoolsTypes(engine::Service<engine::TypeRegistry>());
    const auto graph = std::make_shared<game::FlowGraph>();
    const auto start = graph->CreateNode<game::TestInitNode>();
    for (int i = 1; i < state.range(0); ++i) {
        const auto wait = graph->CreateNode<game::WaitNode>();
        graph->CreateFlowLink(*start->GetOutputPoints()[0], *wait->GetInputPoint());
    }
    game::InlinePlayer player;
    player.BindGraph(graph);
    player.Test();
    player.OnUpdate();
    for ([[maybe_unused]] auto iteration : state) {
        player.OnUpdate();
    }
    state.counters["running"] = static_cast<double>(player.Running().size());
}
BENCHMARK(FlowGraphStep)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// A run through a chain of half that many flow nodes, each of which pulls its input from a value
/// node of its own through a value link.
void FlowGraphRun(benchmark::State& state) {
    engine::Application application;
    game::RegisterDevtoolsTypes(engine::Service<engine::TypeRegistry>());
    const auto graph = std::make_shared<game::FlowGraph>();
    std::shared_ptr<game::BaseFlowNode> last = graph->CreateNode<game::TestInitNode>();
    for (int i = 1; i < state.range(0) / 2; ++i) {
        const auto next = graph->CreateNode<Accumulate>();
        const auto value = graph->CreateNode<game::FloatValueNode>();
        graph->CreateFlowLink(*last->GetOutputPoints()[0], *next->GetInputPoint());
        graph->CreateLink(*next, "_in", *value, "_outputValue",
                          engine::TypeOf<game::FlowValueLink>());
        last = next;
    }
    game::InlinePlayer player;
    player.BindGraph(graph);
    for ([[maybe_unused]] auto iteration : state) {
        player.Test();
    }
    benchmark::DoNotOptimize(Accumulate::total);
    state.counters["nodes"] = static_cast<double>(graph->Nodes().size());
}
BENCHMARK(FlowGraphRun)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
