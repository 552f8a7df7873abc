/*
 * Checks how a flow graph runs, mostly by means of nodes that write what happens to them into one
 * shared journal. Control passes along flow links from node to node, while values are pulled
 * through value links just before a node runs. Delayed nodes that are still running are stepped by
 * later frames. Graphs come from YAML on a live player or are built in code, and each test
 * compares the journal, and at times the complaints, with the expected order.
 */
#include "game/devtools/nodegraph/flow/flow_graph.h"

#include "game/devtools/nodegraph/flow/flow_node_player.h"
#include "game/devtools/nodegraph/flow/game_graph_scene_trigger.h"
#include "game/devtools/nodegraph/markers.h"
#include "game/devtools/nodegraph/nodes/flow_nodes.h"
#include "game/devtools/nodegraph/nodes/scene_trigger_nodes.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One journal for the whole process, so that nodes created from YAML can reach it; the fixture
// empties it before each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Notes what happens to it; keeps running for `_runningFor` updates, then succeeds or fails.
class Probe : public BaseFlowNode {
public:
    // The marks make _fails and _value inputs that a value link can feed; _runningFor has none.
    static void Describe(engine::Type<Probe>& type) {
        type.Base<BaseFlowNode>()
            .Field("_runningFor", &Probe::_runningFor)
            .Field("_fails", &Probe::_fails)
            .Mark(ValuePointAttribute{ValuePointType::Input})
            .Field("_value", &Probe::_value)
            .Mark(ValuePointAttribute{ValuePointType::Input});
    }

    void OnEnter() override { Note("enter"); }
    State OnUpdate() override {
        // A value of zero is left out, so "update 4" shows that a value arrived over a link.
        Note(_value != 0.0f ? fmt::format("update {}", _value) : "update");
        if (_runningFor > 0) {
            // With _runningFor 2, the first two updates return Running and the third gives the
            // result. The count is used up, so running the same node again ends at its first
            // update.
            --_runningFor;
            return State::Running;
        }
        return _fails ? State::Failure : State::Success;
    }
    void OnExit() override { Note("exit"); }

private:
    void Note(std::string_view what) const {
        Journal().push_back(fmt::format("{} {}", Id(), what));
    }

    int _runningFor = 0;
    bool _fails = false;
    float _value = 0.0f;
};

/// A probe that may keep running over frames.
class DelayProbe : public Probe {
public:
    // The mark on the type is what lets a node outlast its first update; a plain Probe that
    // returns Running is exited at once.
    static void Describe(engine::Type<DelayProbe>& type) {
        type.Base<Probe>().MarkType(ExecuteTypeAttribute{ExecuteTypeEnum::Delay});
    }
};

/// A constant that counts how often it is worked out.
class CountedValue : public CalculateNode {
public:
    static void Describe(engine::Type<CountedValue>& type) {
        type.Base<CalculateNode>()
            .Field("_value", &CountedValue::_value)
            .Mark(ValuePointAttribute{ValuePointType::Output});
    }

    // Called once for each pull, so the journal shows whether a value was worked out anew.
    void OnProcess(std::string_view name) override {
        Journal().push_back(fmt::format("{} works out {}", Id(), name));
    }

private:
    float _value = 0.0f;
};

class FlowGraphTest : public GameTest {
protected:
    FlowGraphTest() {
        Journal().clear();
        // The graphs below name these types in YAML, so they have to be registered first.
        Types().Add<Probe, DelayProbe, CountedValue>();
    }

    /// A live player of a graph given as its YAML.
    FlowNodePlayer& Player(std::string_view graph) {
        // The graph goes in as it is, so its text must be indented by eight spaces to lie under
        // _graph.
        return *Spawn(fmt::format("components:\n  - FlowNodePlayer:\n      _graph:\n{}", graph))
                    .GetComponent<FlowNodePlayer>();
    }

    // Empties the journal as it reads it, so each check sees only what came after the one before.
    static std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }
};

TEST_F(FlowGraphTest, ControlGoesDepthFirstAndAFailureEndsOnlyItsBranch) {
    // From start, a runs and leads to b before d gets its turn. As b fails, c never runs, but d
    // hangs on start and is not affected.
    FlowNodePlayer& player = Player(R"(        _nodes:
          - TestInitNode: {_id: start, _outputPoint: {_links: [a, d]}}
          - Probe: {_id: a, _outputPoint: {_links: [b]}}
          - Probe: {_id: b, _fails: true, _outputPoint: {_links: [c]}}
          - Probe: {_id: c}
          - Probe: {_id: d}
)");
    ASSERT_TRUE(engine::CallMethod(player, "Test"));
    EXPECT_THAT(TakeJournal(), ElementsAre("a enter", "a update", "a exit", "b enter", "b update",
                                           "b exit", "d enter", "d update", "d exit"));
    // The link from start to a is marked as used once control has passed along it.
    const auto& links = player.GraphData()->Nodes()[0]->GetOutputPoints()[0]->Links();
    EXPECT_TRUE(dynamic_cast<const FlowLink&>(*links[0]).InstantShow);
}

TEST_F(FlowGraphTest, OnlyADelayedNodeThatGoesOnRunningIsSteppedAndFromTheNextPassOn) {
    // Four kinds of node: now says Running but is not delayed, quick is delayed but done at once,
    // held is delayed but forbidden to wait, and slow really waits. The first three exit after one
    // update; only slow holds back what follows it.
    FlowNodePlayer& player = Player(R"(        _nodes:
          - TestInitNode: {_id: start, _outputPoint: {_links: [now, quick, held, slow]}}
          - Probe: {_id: now, _runningFor: 1, _outputPoint: {_links: [afterNow]}}
          - DelayProbe: {_id: quick, _outputPoint: {_links: [afterQuick]}}
          - DelayProbe: {_id: held, _canDelay: false, _runningFor: 1}
          - DelayProbe: {_id: slow, _runningFor: 2, _outputPoint: {_links: [afterSlow]}}
          - Probe: {_id: afterNow}
          - Probe: {_id: afterQuick}
          - Probe: {_id: afterSlow}
)");
    player.Test();
    EXPECT_THAT(
        TakeJournal(),
        ElementsAre("now enter", "now update", "now exit", "afterNow enter", "afterNow update",
                    "afterNow exit", "quick enter", "quick update", "quick exit",
                    "afterQuick enter", "afterQuick update", "afterQuick exit", "held enter",
                    "held update", "held exit", "slow enter", "slow update"));
    EXPECT_THAT(player.Player().Running(), IsEmpty()) << "not before the next pass";

    // This pass takes slow up without stepping it, so the journal stays empty.
    RunFrames();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    ASSERT_EQ(player.Player().Running().size(), 1u);
    EXPECT_TRUE(player.Player().Running()[0]->IsPlaying());
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("slow update"));
    // The third update succeeds, and afterSlow runs within the same frame.
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("slow update", "slow exit", "afterSlow enter",
                                           "afterSlow update", "afterSlow exit"));
    EXPECT_THAT(player.Player().Running(), IsEmpty());
    // Node 4 is slow, which has a link coming in.
    EXPECT_FALSE(player.GraphData()->Nodes()[4]->IsRootNode());
}

TEST_F(FlowGraphTest, AWaitCountsTheFrameTimeOfTheStepsAfterItStarted) {
    FlowNodePlayer& player = Player(R"(        _nodes:
          - TestInitNode: {_id: start, _outputPoint: {_links: [wait]}}
          - WaitNode: {_id: wait, _outputPoint: {_links: [then]}}
          - Probe: {_id: then}
)");
    RunFrames(1, 0.25f);
    player.Test();  // Its first update already counts this frame's time.
    // The first of these frames only takes the wait up, so it gets three steps; the fourth, one
    // frame later, ends it.
    RunFrames(4, 0.25f);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    RunFrames(1, 0.25f);
    EXPECT_THAT(TakeJournal(), ElementsAre("then enter", "then update", "then exit"));

    player.Test();
    engine::Time::SetScale(0.0f);
    // Far more frames than the five that sufficed above, but none of them adds any time.
    RunFrames(20, 0.25f);
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "a wait stands still while time does";
}

TEST_F(FlowGraphTest, InputsPullTheirValuesOncePerLinkBeforeANodeRuns) {
    FlowNodePlayer& player = Player(R"(        _nodes:
          - TestInitNode: {_id: start, _outputPoint: {_links: [show]}}
          - CountedValue: {_id: two, _value: 2}
          - AdditionNode: {_id: sum}
          - Probe: {_id: show}
        _valueLinks:
          - {_outputNode: two, _outputField: _value, _inputNode: sum, _inputField: _inputA}
          - {_outputNode: two, _outputField: _value, _inputNode: sum, _inputField: _inputB}
          - {_outputNode: sum, _outputField: _output, _inputNode: show, _inputField: _value}
)");
    player.Test();
    // Only show is reached by control; sum and two are worked out because it needs them, before it
    // enters. Both inputs of sum lead to two, which is worked out twice, once per link, and 2 + 2
    // gives 4.
    EXPECT_THAT(TakeJournal(), ElementsAre("two works out _value", "two works out _value",
                                           "show enter", "show update 4", "show exit"));
    const auto& links = player.GraphData()->ValueLinks();
    EXPECT_EQ(dynamic_cast<const FlowValueLink&>(*links[2]).DebugValue(), "4");
    EXPECT_TRUE(dynamic_cast<const FlowValueLink&>(*links[0]).InstantShow);
}

TEST_F(FlowGraphTest, MistakesOfAGraphMadeInCodeAreLoggedAndRunForEverNowhere) {
    FlowGraph graph;
    const auto a = graph.CreateNode<Probe>();
    const auto b = graph.CreateNode<Probe>();
    // The two links close a ring. Control goes from a to b and is stopped when it would enter a
    // again, so each node leaves three notes, six in all.
    graph.CreateFlowLink(*a->GetOutputPoints()[0], *b->GetInputPoint());
    graph.CreateFlowLink(*b->GetOutputPoints()[0], *a->GetInputPoint());
    InlinePlayer player;
    player.RunNode(*a);
    EXPECT_EQ(TakeJournal().size(), 6u) << "each ran once";
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("comes back to Probe")));

    const auto one = graph.CreateNode<AdditionNode>();
    const auto two = graph.CreateNode<AdditionNode>();
    const auto& type = engine::TypeOf<FlowValueLink>();
    // The side that takes the value comes first and the side that gives it second. With the next
    // line, each sum waits for the other.
    graph.CreateLink(*one, "_inputA", *two, "_output", type);
    graph.CreateLink(*two, "_inputA", *one, "_output", type);
    const auto c = graph.CreateNode<Probe>();
    graph.CreateLink(*c, "_value", *one, "_output", type);
    // Pulling _value walks into the ring of sums. It is reported once, and the node runs all the
    // same.
    player.RunNode(dynamic_cast<BaseFlowNode&>(*c));
    // Nodes made in code were given no id here, so only the end of each note is compared.
    EXPECT_THAT(TakeJournal(),
                ElementsAre(HasSubstr("enter"), HasSubstr("update"), HasSubstr("exit")));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("go round in a loop at AdditionNode")));

    // Nothing converts a number into a flag: the node runs with the value that it had.
    const auto number = graph.CreateNode<FloatValueNode>();
    const auto flag = graph.CreateNode<Probe>();
    graph.CreateLink(*flag, "_fails", *number, "_outputValue", type);
    player.RunNode(*flag);
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("carries nothing: _fails holds a bool, not a float")));
    EXPECT_THAT(TakeJournal(),
                ElementsAre(HasSubstr("enter"), HasSubstr("update"), HasSubstr("exit")));
}

TEST_F(FlowGraphTest, ASceneTriggerGraphIsBoundButNotRun) {
    auto& trigger = *Spawn(R"(components:
  - GameGraphSceneTrigger:
      _graph:
        _nodes:
          - OnPlayerEnterNode: {_id: enter, _outputPoint: {_links: [greet]}}
          - DelayProbe: {_id: greet, _runningFor: 5}
          - OnTriggerNode: {_id: act}
)")
                         .GetComponent<GameGraphSceneTrigger>();
    // Frames alone start nothing in this graph; a node has to be invoked, as below.
    RunFrames(3);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    InlinePlayer player = trigger.Player();
    ASSERT_EQ(player.CurGraph().get(), trigger.GraphData());
    EXPECT_EQ(trigger.GraphData()->Setting().GetTitle(), "场景事件编辑器");
    // The roots are enter and act. A link leads to greet, so it is none.
    EXPECT_EQ(trigger.GraphData()->FindRootNodes().size(), 2u);
    player.InvokeNode<OnPlayerEnterNode>();
    // The node is picked by its type, and control goes on to greet. That one is delayed and still
    // running, hence no exit.
    EXPECT_THAT(TakeJournal(), ElementsAre("greet enter", "greet update"));
}

}  // namespace
}  // namespace game
