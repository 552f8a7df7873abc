/*
 * Enters small levels written as YAML, leaves them and enters them again, and checks what a second
 * visit brings back and what it starts afresh. Revisit saves a record, destroys the level, runs a
 * frame and builds it anew from the same YAML, so components must be fetched again with Get
 * afterwards. Note actions leave letters behind and TakeNotes empties them, so each check sees
 * what was written since the one before.
 */
#include "engine/animation/animator.h"
#include "engine/behaviour/state_machine.h"
#include "engine/physics/collider.h"
#include "game/scene/events/scene_event_register.h"
#include "game/scene/events/scene_timer_component.h"
#include "game/scene/scene_state.h"
#include "game/scene/triggers/scene_trigger.h"
#include "scene_test.h"

namespace game {
namespace {

using LevelTest = SceneTest;

// The 0.2 second moves lead into resting states of one second, so a gate told to Open has reached
// Open_def when 0.4 seconds have passed.
constexpr std::string_view kGateClips = R"(
clips: {Shut_def: {length: 1}, Shut: {length: 0.2}, Open: {length: 0.2}, Open_def: {length: 1}}
states: {Shut: {next: Shut_def}, Open: {next: Open_def}})";

// Actions held back by the pause must not count as done: the first Revisit saves a level whose
// OnCreate list has not run, so C is still owed on the second visit. L is expected once for each
// entry, and x not at all, since LoadActionID names 7 and not 8.
TEST_F(LevelTest, CreatesOnTheFirstVisitThatGetsToRun) {
    engine::ScopeExit pause = GameState::HoldPause();
    Enter(R"(: {LoadActionID: 7}
- SceneEventDefineComponent:
    _data: [{_defineId: 7, _actions: [Note: {text: L}]}, {_defineId: 8, _actions: [Note: {text: x}]}]
- SceneEventRegister:
    _data:
    - {_event: OnCreate, _actions: [Note: {text: C}]}
    - {_event: OnInitialize, _actions: [Note: {text: I}]})");
    RunFrames(2);
    Revisit();
    pause.RunNow();
    RunFrames(3);
    EXPECT_THAT(TakeNotes(), testing::UnorderedElementsAre('L', 'L', 'C', 'I'));

    Revisit();
    RunFrames(3);
    EXPECT_THAT(TakeNotes(), testing::UnorderedElementsAre('L', 'I'));
}

// The two buoys share a name and a template and still need different guids, and the inactive one
// is listed as well. The literal pins the derived value, so another way of deriving guids fails
// here.
TEST_F(LevelTest, DerivesGuidsThatDifferAndNeverChange) {
    WriteResource("Buoy.yaml", "components: [SaveObject]");
    const SceneInfo& level = Enter(R"(
children:
- {name: Buoy, template: Buoy}
- {name: Buoy, template: Buoy, active: false}
- {name: Bell, components: [SaveObject: {_guid: bell}]})");
    const auto& entries = level.SceneComponents();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]._guid, "39873f98-69e4-24dd-94e1-54ca8dac1aa7");
    EXPECT_NE(entries[1]._guid, entries[0]._guid);
    EXPECT_TRUE(level.FindSceneComponent<BaseSceneComponent>("bell"));
    EXPECT_FALSE(level.FindSceneComponent<SceneState>("bell"));

    EXPECT_ANY_THROW(Spawn("components: [SaveObject: {_guid: a}, SceneState: {_guid: a}]"));
}

TEST_F(LevelTest, ALevelMadeFromAnotherRegistersWhatItAdds) {
    WriteResource("Base.yaml", "components: [SceneInfo, SceneState]");
    const auto& root = Spawn("template: Base\nchildren: [{name: A, components: [SaveObject]}]");
    EXPECT_EQ(root.GetComponent<SceneInfo>()->SceneComponents().size(), 2u);
}

TEST_F(LevelTest, IsFoundAsItWasLeft) {
    WriteResource("Gate.anim.yaml", kGateClips);
    Enter(R"(
- SceneState: {_states: [{_id: 3, _name: Tide, _value: 1}]}
- SceneTrigger
children:
- name: Gate
  components:
  - SaveObject
  - Animator: {controller: Gate}
  - BoxCollider
  - StateMachine: {states: [name: A, name: B]}
- {name: Crate, components: [SaveObject]})");
    Get<SceneState>().SetState("Tide", 4);
    Get<SceneTrigger>().SetCanOperation(false);
    Get<engine::Animator>("Gate").Play("Open_def", 0, 0.5f);
    Get<engine::Collider>("Gate").SetEnabled(false);
    Get<engine::StateMachine>("Gate").SetState("B");
    Get<engine::Transform>("Gate").SetLocalPosition(engine::Vec2(2, 1));
    Get<engine::Transform>("Gate").SetLocalEulerAngles({0, 180, 30});
    Object("Crate").SetActive(false);
    Revisit();

    EXPECT_EQ(Get<SceneState>().GetState(3), 4);
    EXPECT_FALSE(Get<SceneTrigger>().CanOperation());
    EXPECT_EQ(Get<engine::Animator>("Gate").CurrentState().name, "Open_def");
    // Leave saves before it runs its frame and Enter runs none, so the time can be compared with
    // exactly 0.5.
    EXPECT_EQ(Get<engine::Animator>("Gate").CurrentState().normalizedTime, 0.5f);
    EXPECT_FALSE(Get<engine::Collider>("Gate").IsEnabled());
    EXPECT_EQ(Get<engine::StateMachine>("Gate").ActiveStateName(), "B");
    EXPECT_EQ(Get<engine::Transform>("Gate").LocalPosition().x, 2.0f);
    EXPECT_NEAR(Get<engine::Transform>("Gate").LocalEulerAngles().y, 180.0f, 0.01f);
    EXPECT_NEAR(Get<engine::Transform>("Gate").LocalAngle(), 30.0f, 0.01f);
    EXPECT_FALSE(Object("Crate").IsActiveSelf());
}

// Both entries answer to id 1. The one marked _triggerOnce fails, yet is used up: the first send
// gives ba, the later ones b, also after a save and a load.
TEST_F(LevelTest, AFailedOnceOnlyEventIsSpentForGood) {
    Enter(R"(
- SceneEventDefineComponent:
    _data:
    - {_defineId: 1, _triggerOnce: true, _actions: [Note: {text: a, fails: true}]}
    - {_defineId: 1, _actions: [Note: {text: b}]})");
    const auto send = [&] {
        EventMgr::Send(EventList::TriggerSceneEvent, 1);
        EXPECT_FALSE(GameState::IsEnabledPlayer());
        RunFrames();
        EXPECT_TRUE(GameState::IsEnabledPlayer());
        return TakeNotes();
    };
    EXPECT_EQ(send(), "ba");
    EXPECT_EQ(send(), "b");
    Revisit();
    EXPECT_EQ(send(), "b");
}

// Leaving gives the player back within its one frame, while closing the little game stays blocked
// until the delayed list has ended.
TEST_F(LevelTest, AnEventOutlivesItsLevelButFreesThePlayerAtOnce) {
    Enter(R"(
- SceneEventRegister:
    _data: [{_disablePlayerCloseLittleGame: true, _actions: [DelayAction, Note: {text: a}]}])");
    RunFrames(2);
    Get<SceneEventRegister>().DelayInput();
    Leave();
    EXPECT_TRUE(GameState::IsEnabledPlayer());
    EXPECT_FALSE(GameState::IsEnabledCloseLittleGame());
    RunSeconds(1.2f);
    EXPECT_EQ(TakeNotes(), "a");
    EXPECT_TRUE(GameState::IsEnabledCloseLittleGame());
}

TEST_F(LevelTest, TimersRepeatUntilTheirStopConditionAndRememberBeingStarted) {
    Enter(R"(
- SceneState: {_states: [{_id: 1}]}
- SceneTimerComponent:
    _data:
    - {_name: Bell, _time: 1, _loop: true, _onStart: true, _actions: [Note: {text: b}],
       _stopCondition: [StateCondition: {_sceneState: ., _stateId: 1, _value: 1}]}
    - {_time: 0.5, _autoStart: true, _actions: [Note: {text: o}]})");
    RunSeconds(2.0f);
    EXPECT_EQ(TakeNotes(), "o");
    // With _onStart the bell rings at once and then each second: at 0, 1 and 2 within the next 2.5
    // seconds.
    Get<SceneTimerComponent>().DoAction("Bell");
    RunSeconds(2.5f);
    EXPECT_EQ(TakeNotes(), "bbb");

    Revisit();
    // The stop condition is met before a frame of the second visit has run, so four seconds bring
    // a single b. No o comes, as the finished timer does not start over.
    Get<SceneState>().SetState(1, 1);
    RunSeconds(4.0f);
    EXPECT_EQ(TakeNotes(), "b");
}

TEST_F(LevelTest, AnAnimationFollowsAStateAndItsSavedValue) {
    WriteResource("Gate.anim.yaml", kGateClips);
    Enter(R"(
- SceneState: {_states: [{_id: 1}]}
- Animator: {controller: Gate}
- StateAnimation:
    _disableInput: true
    _states:
    - {_sceneState: ., _stateId: 1, _operation: Greater, _value: 2, _animation: Open}
    - {_sceneState: ., _stateId: 1, _operation: LessEqual, _value: 2, _animation: Shut})");
    const auto state = [&] { return Get<engine::Animator>().CurrentState().name; };
    EXPECT_EQ(state(), "Shut_def");
    Get<SceneState>().SetState(1, 3);
    EXPECT_EQ(state(), "Open");
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(0.4f);
    // 4 passes the same Greater 2 test as 3 did, so the gate stays at rest and the input stays
    // free instead of Open playing again.
    Get<SceneState>().SetState(1, 4);
    EXPECT_EQ(state(), "Open_def");
    EXPECT_TRUE(GameState::IsEnabledInput());

    Revisit();
    RunSeconds(0.4f);
    EXPECT_EQ(state(), "Open_def");
}

}  // namespace
}  // namespace game
