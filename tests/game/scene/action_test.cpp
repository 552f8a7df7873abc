/*
 * Tests action lists, from the order and timing of their actions to the ways in which they end. A
 * small Script component lets each test write its list as YAML, and List spawns it and returns a
 * handle to start, stop or watch the run. Note actions and the end callback append to one shared
 * text, so a single string shows what ran, in which order and with which result. Started lists
 * advance with the frames, so a test starts them, runs frames or seconds and then takes the notes.
 * PlayAnimationTest adds an animator to check when an animation ends and when input is given back.
 */
#include "engine/animation/animator.h"
#include "game/core/game_util.h"
#include "game/mechanisms/actions/action_bases.h"
#include "game/mechanisms/actions/flow_actions.h"
#include "game/scene/actions/action_list_of.h"
#include "game/scene/actions/action_system.h"
#include "game/scene/actions/conditions.h"
#include "game/scene/events/action_list_mono.h"
#include "scene_test.h"

namespace game {

// Carries the things under test as described fields, so that a template can fill them. The names
// given here are the keys that the YAML below uses.
struct Script final : engine::Component {
    static void Describe(engine::Type<Script>& type) {
        type.Field("list", &Script::list)
            .Field("test", &Script::test)
            .Field("conditionsOnly", &Script::conditionsOnly);
    }

    ActionList list;
    ConditionGroupDirect test;
    // Accepts only conditions; another kind of action in it is a content mistake.
    ActionListOf<BaseCondition> conditionsOnly;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ActionTest : public SceneTest {
protected:
    // The type must be known before a spawned template can name Script.
    ActionTest() { Types().Add<Script>(); }

    /// Its ends are noted as "(true)" and "(false)".
    ActionList List(std::string_view actions, std::string_view beside = "") {
        // An empty second part leaves a trailing comma, which a YAML flow sequence allows.
        const auto yaml = fmt::format("components: [Script: {{list: [{}]}}, {}]", actions, beside);
        // Each call replaces _script, so after several calls it refers to the last spawned object
        // only. Earlier lists are reached through the handles returned for them.
        _script = Spawn(yaml).GetComponent<Script>();
        _script->list.BindTarget(_script);
        _script->list.OnActionEnd().Connect([](bool success) {
            engine::Service<Note::Notes>().text += fmt::format("({})", success);
        });
        // Returns a copy that still stands for the same run: tests stop it, connect callbacks to
        // it and ask whether it is playing.
        return _script->list;
    }

    engine::Ref<Script> _script;
};

TEST_F(ActionTest, RunsUntilAnActionWaitsAndStandsStillInAPause) {
    const ActionList list = List(R"(Note: {text: a}, Note: {text: x, _enabled: false},
        DelayAction: {_wait: false}, DelayAction: {_delayTime: 0}, Note: {text: b},
        DelayAction: {_delayTime: 0.5}, Note: {text: c})");
    list.DoAction();
    // DoAction only starts the list; the first action waits for a frame.
    EXPECT_EQ(TakeNotes(), "");
    RunFrames();
    // A second call during a run starts nothing new, or a and b would be noted again.
    list.DoAction();
    EXPECT_EQ(TakeNotes(), "ab");
    {
        // The pause lasts until the end of this block. Its whole second must not count towards the
        // delay of 0.5.
        const engine::ScopeExit pause = GameState::HoldPause();
        RunSeconds(1.0f);
    }
    // 0.4 seconds are still short of 0.5; the next 0.2 pass it.
    RunSeconds(0.4f);
    EXPECT_EQ(TakeNotes(), "");
    RunSeconds(0.2f);
    EXPECT_EQ(TakeNotes(), "c(true)");
    EXPECT_FALSE(list.IsPlaying());
}

TEST_F(ActionTest, AFailureOrAThrowEndsOnlyItsOwnListOnceAndWithFalse) {
    List("Note: {text: a}").DoAction();
    List("Note: {text: b, fails: true}, Note: {text: x}").DoAction();
    List("Note: {text: c, throws: true}, Note: {text: x}").DoAction();
    RunFrames(2);
    // The list started last runs first. No x appears, since a failure and a throw both skip the
    // rest of their own list.
    EXPECT_EQ(TakeNotes(), "c(false)b(false)a(true)");
    // Both complaints come from the throw; an action that merely fails makes none.
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("snapped"), HasSubstr("事件错误:snapped  ")));
}

TEST_F(ActionTest, ThrowingCallbacksEndTheListOnce) {
    const ActionList badStart = List("Note: {text: x}");
    badStart.OnActionStart().Connect([] { throw std::runtime_error("start"); });
    badStart.DoAction();
    // An empty list still runs its callbacks and ends with true. List connected its own callback
    // first, so the note is made before this one throws.
    const ActionList badEnd = List("");
    badEnd.OnActionEnd().Connect([](bool) { throw std::runtime_error("end"); });
    badEnd.DoAction();
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "(false)(true)");
    // A throw must not leave a list, or the system, playing for ever.
    EXPECT_FALSE(badEnd.IsPlaying() || ActionSystem::Instance().IsPlaying());
    EXPECT_EQ(TakeComplaints().size(), 4u);
}

TEST_F(ActionTest, ActionsMayStopListsAndTheWorldsEndStopsAll) {
    const ActionList older = List("Note: {text: x}");
    ActionList stopper = List("Note: {text: x}");
    // This action goes before the note. As stopper was started last, it runs before older and
    // stops both lists before either x.
    stopper.AddFirstAction(std::make_shared<CustomAction>([&] {
        older.Stop();
        stopper.Stop();
    }));
    older.DoAction();
    stopper.DoAction();
    RunFrames();
    // A stopped list ends with true, not with false as after a failure.
    EXPECT_EQ(TakeNotes(), "(true)(true)");

    const ActionList late = List("Note: {text: x}");
    late.LockPlayerWhilePlaying("late");
    // This callback starts lists again while the unloading scene is stopping them, so stopping
    // only those that were playing at first would not be enough.
    older.OnActionEnd().Connect([&](bool) {
        older.DoAction();
        late.DoAction();
    });
    older.DoAction();
    EventMgr::Send(EventList::UnLoadScene);
    EXPECT_EQ(TakeNotes(), "(true)(true)");
    EXPECT_FALSE(ActionSystem::Instance().IsPlaying());
    // The lock taken by late must be released too, although the scene's end cut its run short.
    EXPECT_TRUE(GameState::IsEnabledPlayer());
}

TEST_F(ActionTest, AnActionWhoseObjectIsGoneIsRefused) {
    List("SetGameObjectAction: {_target: .}, Note: {text: x}").DoAction();
    engine::Destroy(_script->Owner());
    // Completes the destruction before the first frame of the list, so the action finds its target
    // already gone.
    engine::Service<engine::Scene>().Settle();
    RunFrames();
    EXPECT_EQ(TakeNotes(), "(false)");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("动作存在错误:")));
}

// A caption's list that hides its card goes on after the player has left the level.
TEST_F(ActionTest, HidingWhatHasGoneWithItsLevelIsDoneQuietly) {
    // The same loss as in the test above, but with _isHide: a target that is gone counts as
    // hidden, so the list goes on to x.
    List("SetGameObjectAction: {_target: ., _isHide: true}, Note: {text: x}").DoAction();
    engine::Destroy(_script->Owner());
    engine::Service<engine::Scene>().Settle();
    RunFrames();
    EXPECT_EQ(TakeNotes(), "x(true)");
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

TEST_F(ActionTest, MisconfiguredActionsAreMistakesInTheContent) {
    const std::pair<const char*, const char*> cases[] = {
        {"list: [ClimeWallAction]", "过时动作"},
        {"list: [StartTimerAction]", "未设置计时器组件"},
        {"list: [~]", "an action is empty"},
        {"test: [StateCondition]", "未设置状态ID"},
        {"conditionsOnly: [DelayAction]", "not a kind of BaseCondition"},
    };
    // The mistakes surface while the object is spawned, before any list is started.
    for (const auto& [fields, mistake] : cases) {
        EXPECT_THAT([&] { Spawn(fmt::format("components: [Script: {{{}}}]", fields)); },
                    ThrowsMessage<std::exception>(HasSubstr(mistake)));
    }
    // A disabled action is not checked, so even an outdated one may stay in the content.
    EXPECT_NO_THROW(List("ClimeWallAction: {_enabled: false}"));
}

TEST_F(ActionTest, ConditionsAreTestedFromLeftToRight) {
    // Capitals are "or" entries.
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},   {"fT", false}, {"Tf", true},  {"F", false},
        {"Ft", true}, {"tF", true},  {"tf", false}, {"tTf", true},
    };
    // A plain entry that fails gives false at once, and an "or" entry that holds gives true at
    // once. So fT is false before T is reached, and Tf is true before f is. A failing "or" entry
    // decides nothing while another entry holds, as in Ft and tF.
    for (const auto& [entries, holds] : cases) {
        std::string yaml;
        for (const char entry : entries) {
            // No items are given, so a target count of 0 holds and 1 fails. In ASCII capitals come
            // before 'a', which marks them as "or" entries.
            yaml += fmt::format("ItemCondition2: {{_targetCount: {}, _or: {}}},",
                                std::tolower(entry) == 't' ? 0 : 1, entry < 'a');
        }
        const auto& object = Spawn(fmt::format("components: [Script: {{test: [{}]}}]", yaml));
        EXPECT_EQ(object.GetComponent<Script>()->test.DoCondition(), holds) << entries;
    }
    // An empty entry counts as a condition that does not hold.
    EXPECT_FALSE(GameUtil::DoListCondition({nullptr}));
}

TEST_F(ActionTest, OnlyStatesAndGroupsBranchAList) {
    // ItemCondition lets the list pass to a, though nothing here gives item 1. Tide is 5, which is
    // greater than 4, and state 9, absent from the SceneState, passes the comparison with 0, so b
    // follows. The list ends at the group, before x.
    List(R"(ItemCondition: {_items: [1]}, Note: {text: a},
            StateCondition: {_sceneState: ., _stateId: 2, _operation: Greater, _value: 4},
            StateCondition: {_sceneState: ., _stateId: 9, _value: 0}, Note: {text: b},
            SetFsmStateAction: {_fsm: ., _state: B}, SendFsmEventAction: {_fsm: ., _event: go},
            ConditionGroup: {_conditions: [FsmCondition: {_fsm: ., _state: C}]}, Note: {text: x})",
         R"(SceneState: {_states: [{_id: 2, _name: Tide, _value: 5}]},
            StateMachine: {states: [name: A, {name: B, transitions: {go: C}}, name: C]})")
        .DoAction();
    RunFrames();
    EXPECT_EQ(TakeNotes(), "ab(false)");
    // The log names the state by its _name, not by its id 2.
    EXPECT_TRUE(WasLogged("执行动作:[条件跳出] [S] Tide>4"));
}

TEST_F(ActionTest, TwoCallersOfOneListBothEndWithItsRunEvenIfItsObjectIsGone) {
    const ActionList caller =
        List("DoActionListAction: {_action: .}",
             "ActionListMono: {_disablePlayer: true, _actionList: [DelayAction, Note: {text: a}]}");
    bool calledBack = false;
    // Starts the list directly; the caller below then joins the run already under way, so a is
    // noted once.
    _script->Owner().GetComponent<ActionListMono>()->DoAction([&] { calledBack = true; });
    caller.DoAction();
    RunSeconds(0.5f);
    // The object goes while the delay is still running. The run must outlive it, or neither caller
    // would hear of its end and the player would stay disabled.
    engine::Destroy(_script->Owner());
    EXPECT_FALSE(GameState::IsEnabledPlayer());
    RunSeconds(0.7f);
    EXPECT_EQ(TakeNotes(), "a(true)");
    EXPECT_TRUE(calledBack && GameState::IsEnabledPlayer());
}

TEST_F(ActionTest, ACompositionBuildsAndAwaitsAFreshListEachTime) {
    struct Pair final : BaseCompositionAction {
        bool ForceWait() const override { return true; }
        // Fills the list that is passed in on each run. The callback keeps a plain this, so the
        // action has to outlive the run; the shared pointer below sees to that.
        void InitActionList(ActionList& list) override {
            list.AddAction(std::make_shared<DelayAction>());
            list.AddAction(std::make_shared<CustomAction>([this] { ++runs; }));
        }
        int runs = 0;
    };
    const auto pair = std::make_shared<Pair>();
    ActionList list = List("");
    list.AddAction(pair);
    for (const int expected : {1, 2}) {
        list.DoAction();
        RunSeconds(0.9f);
        // After 0.9 seconds the inner delay still runs, and the outer list waits for it because
        // ForceWait is true.
        EXPECT_TRUE(list.IsPlaying());
        RunSeconds(0.3f);
        EXPECT_EQ(pair->runs, expected);
    }
}

class PlayAnimationTest : public ActionTest {
protected:
    ActionList Start(std::string_view fields) {
        // Both clips loop, so spin never stops by itself and the action has to end after one round
        // of 0.25 seconds.
        WriteResource("Wheel.anim.yaml", R"(clips:
            {idle: {loop: true, length: 1}, spin: {loop: true, length: 0.25}})");
        const ActionList list =
            List(fmt::format("PlayAnimationAction: {{_animator: ., _animation: spin, {}}}", fields),
                 "Animator: {controller: Wheel}");
        list.DoAction();
        return list;
    }
    // Looks up the animator of the object spawned last, so it must not be called once that object
    // is destroyed.
    engine::Animator& Animator() { return *_script->Owner().GetComponent<engine::Animator>(); }
};

TEST_F(PlayAnimationTest, EndsThoughAFrameStepsOverTheEnd) {
    Start("");
    // Steps of 0.1 reach 0.2 and then 0.3, so no frame falls on the clip's end at 0.25.
    RunFrames(2, 0.1f);
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunFrames(3, 0.1f);
    EXPECT_EQ(TakeNotes(), "(true)");
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(PlayAnimationTest, WithoutWaitingItNeitherHoldsTheListNorLocksInput) {
    Start("_wait: false");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "(true)");
    EXPECT_TRUE(GameState::IsEnabledInput());
    // The list has ended, but the animation it started plays on.
    EXPECT_TRUE(Animator().IsInState("spin"));
}

TEST_F(PlayAnimationTest, MayLetTheCurrentRoundFinish) {
    Start("_waitCurrentEnd: true");
    // A round of idle takes one second, so spin may not start at 0.9 but has started by 1.1. Its
    // own 0.25 seconds are then over by 1.4.
    RunSeconds(0.9f);
    EXPECT_TRUE(Animator().IsInState("idle"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Animator().IsInState("spin"));
    EXPECT_EQ(TakeNotes(), "");
    RunSeconds(0.3f);
    EXPECT_EQ(TakeNotes(), "(true)");
}

TEST_F(PlayAnimationTest, GivesInputBackHoweverItIsCutShort) {
    // Three ways to cut it short: the list is stopped, another clip takes over, or the animated
    // object is destroyed. Each must end the list once, with true.
    const std::function<void(const ActionList&)> cuts[] = {
        [](const ActionList& list) { list.Stop(); },
        [&](const ActionList&) { Animator().Play("idle"); },
        [&](const ActionList&) { engine::Destroy(_script->Owner()); },
    };
    for (const auto& cut : cuts) {
        const ActionList list = Start("");
        // Two frames bring the action into its wait, where it holds the input that the cut must
        // release.
        RunFrames(2);
        cut(list);
        RunFrames();
        EXPECT_EQ(TakeNotes(), "(true)");
        EXPECT_TRUE(GameState::IsEnabledInput());
    }
}

}  // namespace
}  // namespace game
