/*
 * Exercises the node graph behind FlowNodePlayer from two sides. Some tests build a FlowGraph in
 * memory and look at its points, links and copies; those for value points and converters need no
 * graph, since they ask TevNodeContext by type. The content test instead writes YAML through the
 * fixture, loads it as a level and compares the complaints that loading leaves behind. Complaints
 * are taken straight after the step that causes them, so that a message can be tied to that step.
 */
#include "engine/assets/template.h"
#include "game/devtools/nodegraph/flow/flow_graph.h"
#include "game/devtools/nodegraph/flow/flow_node_player.h"
#include "game/devtools/nodegraph/nodes/flow_nodes.h"
#include "game/devtools/nodegraph/tev_node_context.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using engine::TypeOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Guids turns the remaining links into plain strings, so a test can compare what is left after a
// disconnect. Mistakes wraps a piece of graph YAML in a level and loads it. GoogleTest makes a new
// fixture for each test, so the level counter starts from 0 every time.
class NodeGraphTest : public GameTest {
protected:
    /// The value links' guids, in order.
    static std::vector<std::string> Guids(const Graph& graph) {
        std::vector<std::string> guids;
        for (const auto& link : graph.ValueLinks()) {
            guids.push_back(link->Guid());
        }
        return guids;
    }

    /// Loads a level whose graph is given, and says what is wrong with it.
    std::vector<std::string> Mistakes(std::string_view graph) {
        // The counter is raised before use, so a test's first graph goes to Levels/Board1 and its
        // second to Levels/Board2, and no two share a path.
        const std::string level = fmt::format("Levels/Board{}", ++_levels);
        // The graph text goes in as it is and must bring its own indentation: eight spaces put its
        // keys below _graph, which is indented by six.
        WriteResource(level + ".yaml",
                      fmt::format("components:\n  - FlowNodePlayer:\n      _graph:\n{}", graph));
        engine::Resources().Load<engine::Template>(level);
        return TakeComplaints();
    }

private:
    int _levels = 0;
};

TEST_F(NodeGraphTest, MakesOnlyNodesEachWithANewIdAndItsPoints) {
    FlowGraph graph;
    // TypeOf accepts FlowGraph, but it is no node, so the call gives null and one complaint and
    // must leave the node list empty.
    EXPECT_EQ(graph.CreateNode(TypeOf<FlowGraph>()), nullptr);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("无法创建类型:FlowGraph")));
    EXPECT_THAT(graph.Nodes(), IsEmpty());

    const auto wait = graph.CreateNode<WaitNode>();
    const auto start = graph.CreateNode<TestInitNode>();
    const auto sum = graph.CreateNode<AdditionNode>();
    // Nodes keep the order of their creation; the copy test finds its nodes by index on the
    // strength of this.
    EXPECT_THAT(graph.Nodes(), ElementsAre(wait, start, sum));
    EXPECT_EQ(wait->Id().size(), 36u);
    EXPECT_NE(wait->Id(), start->Id());
    EXPECT_EQ(wait->GetInputPoint()->Owner(), wait.get());
    EXPECT_EQ(wait->GetOutputPoints().size(), 1u);
    EXPECT_EQ(start->GetInputPoint(), nullptr) << "a root has no flow input";
    EXPECT_TRUE(sum->GetOutputPoints().empty()) << "a value node has no flow points";
    // Lacking a flow input is not enough to be a root: sum has no flow points at all and is not
    // listed.
    EXPECT_THAT(graph.FindRootNodes(), ElementsAre(start));
    // The search accepts a base type, since sum was made as an AdditionNode.
    EXPECT_EQ(graph.FindNodeWithType(TypeOf<CalculateNode>()), sum);

    EXPECT_EQ(wait->ToString(), "等待节点");
    EXPECT_EQ(wait->GetShowTitle(), "等待节点");
    EXPECT_EQ(TevNodeContext::GetNodeTitle(TypeOf<CalculateNode>()), "CalculateNode");
    EXPECT_EQ(graph.Setting().GetTitle(), "节点编辑器");
    EXPECT_EQ(&graph.Setting().GetLinkType(), &TypeOf<FlowLink>());
}

TEST_F(NodeGraphTest, ValuePointsAreTheMarkedFieldsNamedWithTheirTypes) {
    const auto& points = TevNodeContext::GetValuePoints(TypeOf<AdditionNode>());
    // ASSERT ends the test on a wrong size, because the indexing below would otherwise read past
    // the end.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(TevNodeContext::GetFieldName(*points[0]), "_inputA(float)");
    EXPECT_EQ(TevNodeContext::GetFieldName(*points[2]), "_output(float)");
    EXPECT_EQ(TevNodeContext::GetValuePoint(TypeOf<AdditionNode>(), "_output"), points[2]);
    EXPECT_EQ(TevNodeContext::GetValuePoint(TypeOf<AdditionNode>(), "_id"), nullptr)
        << "a described field without the marker is no value point";
    EXPECT_EQ(TevNodeContext::GetValuePointAttribute(*points[2])->_type, ValuePointType::Output);
}

TEST_F(NodeGraphTest, ConvertersKeepTheFirstForEachPairOfTypes) {
    using C = TevNodeContext;
    // The source type comes from the value itself, so the literals matter: 3 is held as an int and
    // 2.5f as a float, and text has to be wrapped in std::string or the any would hold a const
    // char*.
    const auto convert = [](std::any value, const std::type_info& to) {
        return C::CompatibilityConvertObject(value, value.type(), to);
    };
    EXPECT_EQ(C::FindCompatibilityMethodInfo(typeid(int), typeid(float))(std::any(3)).type(),
              typeid(float));
    EXPECT_FALSE(C::HasCompatibility(typeid(float), typeid(int)))
        << "what is called FloatToInt takes an int, and came second";
    // No converter exists from a type to itself, yet converting a float to float succeeds below,
    // because equal types pass through without one. A false result here therefore does not mean
    // that a value cannot be used.
    EXPECT_FALSE(C::HasCompatibility(typeid(float), typeid(float)));
    EXPECT_TRUE(C::HasCompatibility(typeid(int), typeid(std::string))) << "any value to text";

    EXPECT_EQ(std::any_cast<float>(convert(3, typeid(float))), 3.0f);
    EXPECT_EQ(std::any_cast<int>(convert(std::string("12"), typeid(int))), 12);
    // Text has to be a number as a whole: "12a" gives 0 and not the leading 12. Spaces around the
    // number are accepted, and "nan" comes out as 0 so that it cannot spread through later sums.
    EXPECT_EQ(std::any_cast<int>(convert(std::string("12a"), typeid(int))), 0);
    EXPECT_EQ(std::any_cast<float>(convert(std::string(" 2.5 "), typeid(float))), 2.5f);
    EXPECT_EQ(std::any_cast<float>(convert(std::string("nan"), typeid(float))), 0.0f);
    EXPECT_EQ(std::any_cast<std::string>(convert(2.5f, typeid(std::string))), "2.5");
    EXPECT_EQ(std::any_cast<float>(convert(2.5f, typeid(float))), 2.5f) << "passed unchanged";
    EXPECT_EQ(Compatibility::AnyToString({}), "");
}

TEST_F(NodeGraphTest, DisconnectingANodeTakesTheValueLinksAtBothItsEnds) {
    FlowGraph graph;
    const auto one = graph.CreateNode<FloatValueNode>();
    const auto two = graph.CreateNode<FloatValueNode>();
    const auto sum = graph.CreateNode<AdditionNode>();
    const auto total = graph.CreateNode<AdditionNode>();
    const auto& type = TypeOf<FlowValueLink>();
    // The input end comes first: this link brings one's _outputValue into sum's _inputA.
    // CreateFlowLink, used in the copy test, takes the output end first.
    const auto a = graph.CreateLink(*sum, "_inputA", *one, "_outputValue", type);
    const auto b = graph.CreateLink(*sum, "_inputB", *two, "_outputValue", type);
    const auto c = graph.CreateLink(*total, "_inputA", *sum, "_output", type);
    const auto d = graph.CreateLink(*total, "_inputB", *two, "_outputValue", type);
    EXPECT_NE(dynamic_cast<FlowValueLink*>(a.get()), nullptr);
    // The _inputA of total already has link c, and a second link to it is still accepted. It is
    // listed among the value links although its class is a plain one.
    const auto e = graph.CreateLink(*total, "_inputA", *one, "_outputValue", TypeOf<FlowLink>());
    EXPECT_EQ(dynamic_cast<FlowValueLink*>(e.get()), nullptr)
        << "a class that is no value link makes a plain one";

    EXPECT_THAT(graph.FindValueLinks(*two, "_outputValue"), ElementsAre(b, d));
    EXPECT_THAT(graph.FindValueLinks(*sum, "_output"), ElementsAre(c));
    EXPECT_TRUE(graph.IsLink(*sum, "_inputB"));
    EXPECT_FALSE(graph.IsLink(*one, "_id"));

    // sum is the input end of a and b and the output end of c, so three of the five links go. d
    // and e do not touch it and keep their order.
    graph.DisconnectLink(*sum);
    EXPECT_THAT(Guids(graph), ElementsAre(d->Guid(), e->Guid()));
    EXPECT_FALSE(graph.IsLink(*sum, "_inputB"));
    graph.DisconnectLink(d->Guid());
    EXPECT_THAT(Guids(graph), ElementsAre(e->Guid()));
}

TEST_F(NodeGraphTest, ACopyIsDeepAndLinksItsOwnNodes) {
    FlowGraph graph;
    const auto start = graph.CreateNode<TestInitNode>();
    const auto wait = graph.CreateNode<WaitNode>();
    const auto sum = graph.CreateNode<AdditionNode>();
    const auto one = graph.CreateNode<FloatValueNode>();
    graph.CreateFlowLink(*start->GetOutputPoints()[0], *wait->GetInputPoint());
    graph.CreateLink(*sum, "_inputA", *one, "_outputValue", TypeOf<FlowValueLink>());

    const auto copy = std::dynamic_pointer_cast<FlowGraph>(graph.Copy());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Nodes().size(), 4u);
    const Node& copiedStart = *copy->Nodes()[0];
    const Node& copiedWait = *copy->Nodes()[1];
    EXPECT_NE(&copiedStart, start.get());
    // The copy is another object with the same id, so an id tells nodes apart within one graph but
    // not between a graph and its copy.
    EXPECT_EQ(copiedWait.Id(), wait->Id());
    const auto& links = copiedStart.GetOutputPoints()[0]->Links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(dynamic_cast<FlowLink*>(links[0].get()), nullptr);
    // Both ends must lie in the copy; a link that still pointed at wait would tie the copy to the
    // original.
    EXPECT_EQ(links[0]->Input(), copiedWait.GetInputPoint());
    EXPECT_EQ(links[0]->Output()->Owner(), &copiedStart);
    EXPECT_EQ(copiedWait.GetInputPoint()->Links(), links) << "both ends share the link";
    ASSERT_EQ(copy->ValueLinks().size(), 1u);
    EXPECT_EQ(copy->ValueLinks()[0]->InputNode(), copy->Nodes()[2].get());
    EXPECT_EQ(copy->ValueLinks()[0]->OutputNode(), copy->Nodes()[3].get());

    // Breaks a value link in the original and a flow link in the copy, so independence is shown in
    // both directions.
    graph.DisconnectLink(*sum);
    // Disconnecting through the link frees its far end too, which is why the input of copiedWait
    // is unlinked afterwards.
    links[0]->Disconnect();
    EXPECT_EQ(graph.ValueLinks().size(), 0u);
    EXPECT_EQ(copy->ValueLinks().size(), 1u);
    EXPECT_FALSE(copiedWait.GetInputPoint()->IsLinked());
    EXPECT_TRUE(wait->GetInputPoint()->IsLinked()) << "the original keeps its own";

    const auto node = wait->Copy();
    EXPECT_NE(std::dynamic_pointer_cast<WaitNode>(node), nullptr);
    EXPECT_EQ(node->GetInputPoint()->Owner(), node.get());
}

TEST_F(NodeGraphTest, ContentWithBrokenLinksOrEndlessLoopsIsRefusedAtItsLine) {
    // The graph's own lines begin at line 4 of the level.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(        _nodes:
          - TestInitNode: {_id: start, _outputPoint: {_links: [wiat]}}
          - WaitNode: {_id: wait})",
         ".yaml:5: TestInitNode 'start' links to 'wiat', which is no node of the graph; did "
         "you mean 'wait'?"},
        {R"(        _nodes:
          - TestInitNode: {_id: start}
          - WaitNode: {_id: wait, _outputPoint: {_links: [start]}})",
         ".yaml:6: WaitNode 'wait' links to TestInitNode 'start', which has no flow input"},
        {R"(        _nodes:
          - AdditionNode: {_id: sum, _outputPoint: {_links: []}})",
         ".yaml:5: CalculateNode: it only works out values, so it has no flow points"},
        {R"(        _nodes:
          - WaitNood: {_id: wait})",
         ".yaml:5: unknown type 'WaitNood'; did you mean 'WaitNode'?"},
        {R"(        _nodes:
          - WaitNode: {_id: wait}
          - DebugNode: {_id: wait})",
         ".yaml:6: two nodes have the id 'wait'"},
        {R"(        _nodes:
          - FloatValueNode: {_id: one}
          - SetActiveNode: {_id: lamp}
        _valueLinks:
          - {_outputNode: one, _outputField: _outputValue, _inputNode: lamp, _inputField: _active})",
         ".yaml:8: the value link carries a float from 'one' into the bool '_active' of "
         "'lamp', and nothing converts one into the other"},
        {R"(        _nodes:
          - FloatValueNode: {_id: one}
          - AdditionNode: {_id: sum}
        _valueLinks:
          - _outputNode: one
            _outputField: _outputValue
            _inputNode: sum
            _inputField: _inputC)",
         ".yaml:10: AdditionNode 'sum' has no value point '_inputC'; did you mean "
         "'_inputA'?"},
        {R"(        _nodes:
          - AdditionNode: {_id: sum}
          - AdditionNode: {_id: total}
        _valueLinks:
          - {_outputNode: sum, _outputField: _inputA, _inputNode: total, _inputField: _inputA})",
         ".yaml:8: '_inputA' of AdditionNode 'sum' is an input, so a value link cannot read "
         "it"},
        {R"(        _nodes:
          - AdditionNode: {_id: sum}
        _valueLinks:
          - {_outputNode: sun, _outputField: _output, _inputNode: sum, _inputField: _inputA})",
         ".yaml:7: the value link joins 'sun', which is no node of the graph; did you mean "
         "'sum'?"},
        {R"(        _nodes:
          - AdditionNode: {_id: sum}
        _valueLinks:
          - {_outputNode: sum, _inputNode: sum, _inputField: _inputA})",
         ".yaml:7: the value link has no _outputField"},
        {R"(        _nodes:
          - AdditionNode: {_id: a}
          - AdditionNode: {_id: b}
        _valueLinks:
          - {_outputNode: a, _outputField: _output, _inputNode: b, _inputField: _inputA}
          - {_outputNode: b, _outputField: _output, _inputNode: a, _inputField: _inputB})",
         ".yaml:8: the value links go round in a loop (a -> b -> a), so no value on it can "
         "be worked out"},
        {R"(        _nodes:
          - DebugNode: {_id: a, _outputPoint: {_links: [b]}}
          - DebugNode: {_id: b, _outputPoint: {_links: [c]}}
          - DebugNode: {_id: c, _outputPoint: {_links: [a]}})",
         ".yaml:7: the flow links go round in a loop (a -> b -> c -> a) with no node on it "
         "that waits, so it would never end"},
    };
    for (const auto& [graph, mistake] : cases) {
        // A single matcher in ElementsAre demands exactly one complaint, so a mistake that sets
        // off a second message fails the case as well.
        EXPECT_THAT(Mistakes(graph), ElementsAre(HasSubstr(mistake))) << graph;
    }

    // Control may go round through a node that holds it.
    EXPECT_THAT(Mistakes(R"(        _nodes:
          - TestInitNode: {_id: start, _outputPoint: {_links: [a]}}
          - DebugNode: {_id: a, _outputPoint: {_links: [pause]}}
          - WaitNode: {_id: pause, _outputPoint: {_links: [a]}})"),
                IsEmpty());
}

}  // namespace
}  // namespace game
