/*
 * Builds state machines from YAML and checks when they change state. Trace actions send an event
 * as they are entered and append their comings and goings to the machine's "trace" variable, so
 * the order of hooks can be read back as one text. Make spawns the machine together with a child
 * named Lamp, and the tests then drive it with time, events, SetState and the activity of its
 * owner.
 */
#include "engine/behaviour/state_actions.h"
#include "engine/behaviour/types.h"
#include "support/engine_test.h"

namespace engine {

/// Appends its comings and goings to a shared text.
struct Trace final : StateAction {
    static void Describe(Type<Trace>& type) {
        type.Base<StateAction>().Field("name", &Trace::name).Field("send", &Trace::send);
    }

    void OnEnter() override {
        // Sent before the "+" is written on purpose of order: if the change happened inside
        // SendEvent, the "-" of this action would come ahead of its own "+".
        Machine().SendEvent(send);
        Machine().Variable<std::string>("trace") += "+" + name;
    }
    void OnExit() override { Machine().Variable<std::string>("trace") += "-" + name; }

    std::string name;
    std::string send;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        RegisterBehaviourTypes(Types());
        Types().Add<Trace>();
    }

    // The fields are pasted between the braces of the component's map; in the format text "{{" and
    // "}}" stand for single braces. Throws when the states are not valid.
    StateMachine& Make(std::string_view fields) {
        return *Spawn(fmt::format("components: [StateMachine: {{{}}}]\nchildren: [name: Lamp]",
                                  fields))
                    .GetComponent<StateMachine>();
    }
};

TEST_F(StateMachineTest, FollowsFinishedActionsAndEvents) {
    StateMachine& machine = Make(R"(
        floats: {pause: 0.5}, transitions: {reset: Waiting},
        states: [
          {name: Waiting, transitions: {finished: Dark},
           actions: [fsm::Wait: {seconds: {variable: pause}}, fsm::Wait: {seconds: 0.1}]},
          {name: Dark,
           actions: [fsm::Call: {calls: [{target: Lamp, method: SetActive, argument: false}]}]}])");
    // After 0.4 seconds the shorter wait is over but the one of 0.5 is not, so "finished" has not
    // come: it needs both actions. An event that no transition names changes nothing.
    RunSeconds(0.4f);
    machine.SendEvent("unheard of");
    EXPECT_EQ(machine.ActiveStateName(), "Waiting");
    RunSeconds(0.2f);
    EXPECT_FALSE(machine.Owner().Find("Lamp")->IsActiveSelf());

    // The transition stands on the machine, not on Dark, and still applies there. Being in Waiting
    // 0.4 seconds later shows that its waits began anew.
    machine.SendEvent("reset");
    RunSeconds(0.4f);
    EXPECT_EQ(machine.ActiveStateName(), "Waiting");
}

// The first action of A asks for B as it is entered. Its own hook still completes, writing "+a",
// but x is never entered and so never left.
TEST_F(StateMachineTest, AChangeWaitsForTheHookThatAskedAndForTheMachineToBeActive) {
    StateMachine& machine = Make(R"(states: [
        {name: A, actions: [Trace: {name: a, send: go}, Trace: {name: x}], transitions: {go: B}},
        {name: B, actions: [Trace: {name: b}]},
        {name: C, actions: [Trace: {name: c}]}])");
    RunFrames();
    machine.Owner().SetActive(false);
    machine.SetState("C");
    // While the owner is inactive the name changes at once, but C's actions are entered only after
    // the owner is active again.
    EXPECT_EQ(machine.ActiveStateName(), "C");
    EXPECT_EQ(machine.Variable<std::string>("trace"), "+a-a+b-b");

    machine.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(machine.Variable<std::string>("trace"), "+a-a+b-b+c");
}

// A transition to an unknown state and a repeated state name both fail the spawn. A state that
// sends itself back on entry is caught at run time with a single complaint over two frames, and
// SetState with an unknown name also complains instead of throwing.
TEST_F(StateMachineTest, ReportsMistakesAndEndlessCircles) {
    EXPECT_ANY_THROW(Make("states: [{name: A, transitions: {go: Nowhere}}]"));
    EXPECT_ANY_THROW(Make("states: [name: A, name: A]"));

    StateMachine& machine =
        Make("states: [{name: A, actions: [Trace: {send: go}], transitions: {go: A}}]");
    RunFrames(2);
    machine.SetState("Z");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("without end"), HasSubstr("'Z'")));
}

}  // namespace
}  // namespace engine
