/*
 * Runs small behaviour trees, written as YAML text, and checks the order in which their tasks
 * wake, start and end. Step tasks append marks to the shared gTrace, and a test compares that text
 * with the one it expects. The fixture registers the task types first, since a tree can only name
 * types that are known when it loads; Run then writes the tree and spawns a runner for it. From
 * there a test advances frames or seconds and reads the trace, the runner's state and its
 * variables.
 */
#include "engine/behaviour/behaviour_tree_runner.h"
#include "engine/behaviour/tree_tasks.h"
#include "engine/behaviour/types.h"
#include "support/engine_test.h"

namespace engine {

namespace {

/// What the tasks of a test have done, as "+name" when one starts and "-name" when it ends.
std::string gTrace;

}  // namespace

/// Runs for some ticks, then succeeds or fails; adds its step to a float as it ends.
struct Step final : TreeTask {
    static void Describe(Type<Step>& type) {
        type.Base<TreeTask>()
            .Field("name", &Step::name)
            .Field("ticks", &Step::ticks)
            .Field("fails", &Step::fails)
            .Field("step", &Step::step)
            .Field("total", &Step::total);
    }

    // A third mark, "*name", shows waking. The tests expect it once per task, before the first
    // start in the tree, and not again when a task is started anew.
    void OnAwake() override { gTrace += "*" + name; }
    void OnStart() override {
        gTrace += "+" + name;
        // The same task object is started again on a restart, so the count must begin anew;
        // otherwise a task with ticks 3 would end in the first update of its second run.
        _ticked = 0;
    }
    TaskStatus OnUpdate() override {
        // Counts before comparing: with ticks 2 the first update gives 1 < 2 and goes on running,
        // the second gives 2 and ends. A value of 1 or less ends in the first update.
        if (++_ticked < ticks) {
            return TaskStatus::Running;
        }
        return fails ? TaskStatus::Failure : TaskStatus::Success;
    }
    // Also runs when a task is cut short, by disabling or by a new tree, so step is added to total
    // then too, whatever the outcome was.
    void OnEnd() override {
        gTrace += "-" + name;
        total.In(Runner()) += step.In(Runner());
    }

    std::string name;
    int ticks = 1;
    bool fails = false;
    // Either a plain value, as in "step: 1", or the name of a tree variable, as in "total:
    // {variable: sum}". In() looks it up for the given runner, which is how two runners of one
    // tree keep separate sums.
    TreeValue<float> step;
    TreeValue<float> total;
    int _ticked = 0;
};

namespace {

class BehaviourTreeTest : public EngineTest {
protected:
    // The trace is a global that outlives a test, so it is emptied before each one.
    BehaviourTreeTest() {
        RegisterBehaviourTypes(Types());
        Types().Add<Step>();
        gTrace.clear();
    }

    // Writes the tree as the resource "Walker" and spawns an object whose runner uses it. The
    // runner text is pasted into the component's YAML map after the tree, so it must be "key:
    // value" pairs; when empty it leaves only a trailing comma, which YAML allows. Nothing has run
    // yet when this returns.
    BehaviourTreeRunner& Run(std::string_view tree, std::string_view runner = "") {
        WriteResource("Walker.tree.yaml", tree);
        return *Spawn(
                    fmt::format("components: [BehaviourTreeRunner: {{tree: Walker, {}}}]", runner))
                    .GetComponent<BehaviourTreeRunner>();
    }
};

// In the first frame a ends at once and b starts in the same tick, then stays running. In the
// second b ends and c starts and fails, so d wakes but never starts. The sum is 1 + 10, as c names
// no variable to add to.
TEST_F(BehaviourTreeTest, ASequenceGoesOnWithinATickAndStopsAtAFailure) {
    BehaviourTreeRunner& runner = Run(R"(
floats: {sum: 0}
root:
  bt::Sequence:
    children:
      - Step: {name: a, step: 1, total: {variable: sum}}
      - Step: {name: b, ticks: 2, step: 10, total: {variable: sum}}
      - Step: {name: c, fails: true}
      - Step: {name: d})");
    RunFrames();
    EXPECT_EQ(gTrace, "*a*b*c*d+a-a+b");
    RunFrames();
    EXPECT_EQ(gTrace, "*a*b*c*d+a-a+b-b+c-c");
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(runner.Variable<float>("sum"), 11.0f);
    RunFrames(3);
    EXPECT_EQ(gTrace, "*a*b*c*d+a-a+b-b+c-c") << "it does not restart by itself";
}

// A one-tick task completes once a frame, so three frames give 3 with restarting and 1 without.
// The loaded tree, which both runners share, must still hold its declared 0.
TEST_F(BehaviourTreeTest, RestartsWhenCompleteAndKeepsItsVariablesToItself) {
    const std::string_view tree = R"(
floats: {sum: 0}
root: {Step: {name: a, step: 1, total: {variable: sum}}})";
    BehaviourTreeRunner& runner = Run(tree, "restartWhenComplete: true");
    BehaviourTreeRunner& other = *Spawn("components: [BehaviourTreeRunner: {tree: Walker}]")
                                      .GetComponent<BehaviourTreeRunner>();
    RunFrames(3);
    EXPECT_EQ(runner.Variable<float>("sum"), 3.0f);
    EXPECT_EQ(other.Variable<float>("sum"), 1.0f);
    EXPECT_EQ(Resources().Load<BehaviourTree>("Walker")->floats.at("sum"), 0.0f);
}

TEST_F(BehaviourTreeTest, DisablingPausesOrEndsTheTasksThatRun) {
    constexpr std::string_view kTree = R"(
root:
  bt::Sequence:
    children: [Step: {name: a, ticks: 3}, bt::Wait: {seconds: 0.5}])";
    for (const bool pauses : {true, false}) {
        // The runner of the first pass is not destroyed here, but by now it has left a for the
        // Wait, which writes no marks into the trace of the second pass.
        gTrace.clear();
        BehaviourTreeRunner& runner = Run(kTree, fmt::format("pauseWhenDisabled: {}", pauses));
        // Two of a's three ticks are used up, so one more update would end it.
        RunFrames(2);
        runner.SetEnabled(false);
        RunFrames(10);
        EXPECT_EQ(gTrace, pauses ? "*a+a" : "*a+a-a");
        EXPECT_EQ(runner.IsPaused(), pauses);

        // A paused task resumes with its count and ends in this frame. One that was ended starts
        // over from zero, hence "+a" with no end yet.
        runner.SetEnabled(true);
        RunFrames();
        EXPECT_EQ(gTrace, pauses ? "*a+a-a" : "*a+a-a+a") << "pausing: " << pauses;
    }
}

TEST_F(BehaviourTreeTest, AWaitCountsScaledTime) {
    BehaviourTreeRunner& runner = Run(R"(
floats: {pause: 0.5}
root: {bt::Wait: {seconds: {variable: pause}}})");
    RunSeconds(0.4f);
    EXPECT_TRUE(runner.IsRunning());
    // Brings the total to 0.55 seconds, past the 0.5 read from the variable.
    RunSeconds(0.15f);
    EXPECT_FALSE(runner.IsRunning());
}

// Both tasks need 100 ticks, so the "-a" can only come from the exchange of trees, and it must
// come before the new tree wakes.
TEST_F(BehaviourTreeTest, ANewTreeEndsTheOldOne) {
    BehaviourTreeRunner& runner = Run("root: {Step: {name: a, ticks: 100}}");
    RunFrames();
    WriteResource("Other.tree.yaml", "root: {Step: {name: b, ticks: 100}}");
    runner.SetTree(Asset<BehaviourTree>(std::string("Other")));
    RunFrames();
    EXPECT_EQ(gTrace, "*a+a-a*b+b");
}

TEST_F(BehaviourTreeTest, ReportsMistakesWithTheirLines) {
    WriteResource("Broken.tree.yaml", R"(floats: {sum: 0}
bools: {tired: false}
root:
  bt::Sequence:
    children:
      - Step: {total: {variable: summ}}
      - Step: {total: {variable: tired}}
      - Stepp
      - ~)");
    EXPECT_FALSE(Resources().Load<BehaviourTree>("Broken"));
    const std::vector<std::string> complaints = TakeComplaints();
    const std::string all = fmt::format("{}", fmt::join(complaints, "\n"));
    EXPECT_THAT(all, testing::HasSubstr("Broken.tree.yaml:6: the tree declares no float 'summ'"));
    EXPECT_THAT(all, testing::HasSubstr("Broken.tree.yaml:7: the tree declares no float 'tired'"));
    EXPECT_THAT(all, testing::HasSubstr("Broken.tree.yaml:8:"));
    EXPECT_THAT(all, testing::HasSubstr("a child is empty"));

    WriteResource("Empty.tree.yaml", "floats: {sum: 0}");
    EXPECT_FALSE(Resources().Load<BehaviourTree>("Empty"));
    EXPECT_THAT(TakeComplaints(), testing::Contains(testing::HasSubstr("'root' is missing")));
}

}  // namespace
}  // namespace engine
