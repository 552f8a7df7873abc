/*
 * Checks the people of the town against the running game: an NPC that wanders and talks, the
 * passengers of a tram stop, a sleeping guard and a walker led by a behaviour tree. Each fixture
 * extends RoleTest, so Brask and the flat level exist before it writes its own content and spawns
 * its subject. The tests then advance frames and read the subject's public state, its position or
 * the global states that its events write. Timings hang together with the clip lengths, speeds and
 * delays in the YAML, so a change to one of those can shift a check further down.
 */
#include "engine/behaviour/behaviour_tree_runner.h"
#include "engine/object/scene.h"
#include "game/core/game_util.h"
#include "game/data/records/common_data.h"
#include "game/entities/entity_creation.h"
#include "game/entities/npcs/mr_orvane_control.h"
#include "game/entities/npcs/npc_setter.h"
#include "game/entities/npcs/scene_ai.h"
#include "game/entities/npcs/tram_control.h"
#include "game/entities/npcs/tram_npc.h"
#include "game/scene/events/base_scene_event_data.h"
#include "role_test.h"

namespace game {
namespace {

/// The fixture's entity table names "Roles/Odd" for it, which is free.
constexpr int kNpcId = 9;
// Ids of the global states that the talk events write. The first talk sets its state to 1, while a
// later one adds 1, so the second state counts the later talks.
constexpr int kFirstTalk = 1;
constexpr int kLaterTalks = 2;

int GlobalState(int id) {
    return GameManager::Instance().GetGlobalState(id);
}

/// An NPC that offers a first talk once and later ones ever after, and that wanders where told.
class NpcSetterTest : public RoleTest {
protected:
    // The file has to be written before CreateEntity, which loads it by the path in the entity
    // table. The wander targets are pasted in as a YAML list, and the default is an empty one.
    // First is spent after one run; Later starts with a delay of 0.5 seconds, long enough for a
    // test to look in while the talk goes on.
    NpcSetter& AddNpc(float x, std::string_view wanderTargets = "[]") {
        WriteResource("Roles/Odd.yaml", fmt::format(R"(
            template: Walker
            tag: ""
            children:
              - name: Setter
                tag: Trigger
                components:
                  - BoxCollider: {{trigger: true, size: [0.5, 0.6], offset: [0, 0.3]}}
                  - NpcSetter:
                      _navigationActions: {}
                      _action:
                        - _name: First
                          _triggerOnce: true
                          _actions:
                            - SetStateAction: {{_stateType: GlobalState, _stateId: {}, _value: 1}}
                        - _name: Later
                          _actions:
                            - DelayAction: {{_delayTime: 0.5}}
                            - SetStateAction: {{_stateType: GlobalState, _stateId: {},
                                                _operation: Plus, _value: 1}})",
                                                    wanderTargets, kFirstTalk, kLaterTalks));
        GameManager::Instance().CreateEntity(kNpcId, {x, 0.0f, 0.0f});
        RunSeconds(0.2f);
        return Setter();
    }

    static RoleController& Npc() { return *RoleController::Find(kNpcId); }
    // The setter sits on a child of the NPC, so it is looked up by the child's name and not on the
    // role's own object.
    static NpcSetter& Setter() { return *Npc().Owner().Find("Setter")->GetComponent<NpcSetter>(); }

    /// Operates the NPC as the interact key would, and waits until it has done.
    static void Talk() { Setter().DoOperation(&Brask()); }
};

TEST_F(NpcSetterTest, StaysAnNpcOnceLoadedAndWandersFromPointToPoint) {
    // Both ends of each wait range are 0.5, which takes the chance out of how long the NPC rests.
    NpcSetter& setter = AddNpc(4.0f, R"([
        {_position: [3, 0], _waitTimeRange: [0.5, 0.5], _animation: [step]},
        {_position: [5, 0], _waitTimeRange: [0.5, 0.5]}])");
    // The controller resets its role to the normal action when the entity has loaded; the setter,
    // which hears that after it, makes it an NPC.
    EXPECT_EQ(Npc().CurActionType(), RoleController::ActionType::Npc);

    // Holds a state once for each change, beginning with the one the NPC is already in. The game
    // is sampled after every frame, so a state that lasts a frame is not missed.
    std::vector<NpcSetter::State> states{setter.CurState()};
    std::vector<float> restingAt;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        RunFrames();
        if (setter.CurState() != states.back()) {
            states.push_back(setter.CurState());
            if (states.back() == NpcSetter::State::NavigationAction) {
                // Taken on the first frame of the rest, so it is the place where the walk ended.
                restingAt.push_back(X(Npc()));
            }
        }
    }
    // Has to be an ASSERT, as the iterators below would run past the end of a shorter list.
    ASSERT_GE(states.size(), 4u);
    using enum NpcSetter::State;
    EXPECT_THAT(std::vector(states.begin(), states.begin() + 4),
                testing::ElementsAre(Navigation, NavigationAction, Idle, Navigation));
    // The order of the points is left open; a rest just has to be at one of the two.
    for (const float x : restingAt) {
        EXPECT_TRUE(std::abs(x - 3.0f) < 0.01f || std::abs(x - 5.0f) < 0.01f) << x;
    }
}

TEST_F(NpcSetterTest, StandsStillWithNowhereToGo) {
    NpcSetter& setter = AddNpc(4.0f);
    RunSeconds(3.0f);
    EXPECT_EQ(setter.CurState(), NpcSetter::State::Idle);
    EXPECT_NEAR(X(Npc()), 4.0f, 0.001f);
}

TEST_F(NpcSetterTest, TalkingWalksThePlayerUpToFaceItAndRunsTheFirstEventThatMayRun) {
    NpcSetter& setter = AddNpc(2.0f);
    Talk();
    // Talk returns while the talk is still under way, so the frames have to be run here.
    RunSeconds(0.1f);
    EXPECT_FALSE(GameState::IsEnabledInput()) << "the keys wait while the player walks up";
    EXPECT_EQ(setter.CurState(), NpcSetter::State::Action);
    RunSeconds(4.0f);
    // Brask starts at 0, to the left of the NPC at 2, and so has to pass it to stand 0.2 in front
    // of its face.
    EXPECT_NEAR(X(Brask()), 2.2f, 0.01f) << "in front of it, as it faces right";
    EXPECT_EQ(Brask().Face(), -Npc().Face());
    EXPECT_EQ(GlobalState(kFirstTalk), 1);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_EQ(setter.CurState(), NpcSetter::State::Idle);

    Talk();
    // Falls inside the 0.5 seconds of Later's delay, so the talk has started but its state is not
    // yet written.
    RunSeconds(0.3f);
    EXPECT_TRUE(setter.IsDoing());
    EXPECT_FALSE(setter.CanOperation()) << "not while a talk goes on";
    RunSeconds(1.0f);
    EXPECT_EQ(GlobalState(kLaterTalks), 1);
    EXPECT_EQ(GlobalState(kFirstTalk), 1) << "the first is spent";
    // First stands earlier in the list, so finding Later shows that a spent event is passed over.
    EXPECT_EQ(setter.FindUsable()->Name(), "Later");
}

TEST_F(NpcSetterTest, ItsEventsComeBackWithItsEntity) {
    AddNpc(2.0f);
    Talk();
    RunSeconds(4.0f);
    EntityComponent& entity = Npc().EntityCom();
    // Asks the components to write themselves into the entity's data; the copy has to be taken
    // after this, or it would lack what they store.
    entity.SendEvent(EntityEventList::OnSaveData);
    const CommonDataPtr record = entity.Data->CopyData();
    const CommonDataPtr own = record->GetObject("NpcSetter");
    ASSERT_TRUE(own);
    // One talk has run, so the 2 matches the number of events in the list and not the number of
    // talks.
    EXPECT_EQ(own->GetInt("Count"), 2);

    // The old entity goes before the new one is made, so whatever the new setter knows has come
    // out of the record.
    engine::Destroy(entity.Owner());
    RunFrames(2);
    const engine::Ref<EntityComponent> again = CreateEntityFromData(record);
    RunFrames(2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetComponentFast<RoleController>()->CurActionType(),
              RoleController::ActionType::Npc);
    const auto setter = again->Owner().Find("Setter")->GetComponent<NpcSetter>();
    // A setter that started afresh would offer First again.
    EXPECT_EQ(setter->FindUsable()->Name(), "Later");
}

TEST_F(NpcSetterTest, ATalkCutShortGivesTheKeysBack) {
    AddNpc(3.0f);
    Talk();
    // Brask is still on the way from 0 to the NPC at 3, so the keys are held when it disappears.
    RunSeconds(0.2f);
    ASSERT_FALSE(GameState::IsEnabledInput());
    // The talk can no longer reach its own end, so the keys have to come back through the NPC's
    // removal.
    engine::Destroy(Npc().Owner());
    RunFrames(2);
    EXPECT_TRUE(GameState::IsEnabledInput());
}

/// A stop at x = 0 whose passengers come from x = -3.07 and x = 3, queue at x = -1 and -1.5, and
/// board at x = 0.
class TramStopTest : public RoleTest {
protected:
    // Writes as many passenger templates as asked, named Rider0, Rider1 and so on, each with the
    // same speed, and spawns a stop that uses them. A tramTime or createTime of 100 keeps the tram
    // or further passengers out of a test of a few seconds. The stop hangs at y = 5 with its
    // points as children, and the riders have no gravity, so they keep that height without a
    // floor.
    tramControl& AddStop(int templates, float speed, float tramTime = 3.0f,
                         float createTime = 1.0f) {
        WriteResource("Tram.anim.yaml", R"(
            start: up_def
            clips:
              up_def: {length: 0.1}
              down: {length: 0.5}
              down_def: {length: 0.1}
              up: {length: 0.5})");
        std::string names;
        for (int i = 0; i < templates; ++i) {
            WriteResource(fmt::format("Rider{}.yaml", i), fmt::format(R"(
                components: [Rigidbody: {{gravityScale: 0}}, tramNPC: {{_speed: {}}}]
                children: [name: Model])",
                                                                      speed));
            // The comma goes before each name but the first, so the result fits between the
            // brackets of CreateNPCs.
            names += fmt::format("{}Rider{}", i == 0 ? "" : ", ", i);
        }
        return *Spawn(fmt::format(R"(
            position: [0, 5]
            components:
              - tramControl:
                  _tram: Tram
                  _tramTime: {}
                  createTime: {}
                  enterPoint: Tram
                  idlePoint: [First, Second]
                  EnterIdlePoint: Approach
                  createPoint: East
                  leftCreatePoint: West
                  CreateNPCs: [{}]
                  StartPoint: [West]
            children:
              - {{name: Tram, components: [Animator: {{controller: Tram}}]}}
              - {{name: First, position: [-1, 0]}}
              - {{name: Second, position: [-1.5, 0]}}
              - {{name: Approach, position: [-2, 0]}}
              - {{name: West, position: [-3.07, 0]}}
              - {{name: East, position: [3, 0]}})",
                                  tramTime, createTime, names))
                    .GetComponent<tramControl>();
    }

    // Counts those still under the stop, which includes passengers that have left the queue in
    // npcs but are not yet gone.
    static std::vector<engine::Ref<tramNPC>> Passengers(const tramControl& stop) {
        return stop.Owner().GetComponentsInChildren<tramNPC>();
    }
};

TEST_F(TramStopTest, APassengerThatStepsPastItsPlaceHasArrived) {
    // At this speed each step is far longer than the window of arrival.
    tramControl& stop = AddStop(1, 40.0f, 100.0f, 100.0f);
    RunSeconds(1.0f);
    ASSERT_EQ(stop.npcs.size(), 1u);
    const tramNPC& passenger = *stop.npcs.front();
    EXPECT_EQ(passenger.NPCstate, tramNPC::state::idle);
    const float x = passenger.GetTransform().Position().x;
    // At 60 frames a second, a speed of 40 makes steps of about 0.67, so the passenger may stop
    // that far beyond its place; hence the tolerance of 0.7.
    EXPECT_NEAR(x, -1.0f, 0.7f);
    RunSeconds(1.0f);
    // Compared exactly, since even a small swing back and forth around the place would be a
    // failure to arrive.
    EXPECT_EQ(passenger.GetTransform().Position().x, x) << "it stays where it stopped";
}

TEST_F(TramStopTest, EveryTramTakesTheWholeQueueAndEveryTemplateComesBackIntoUse) {
    constexpr int kTemplates = 3;
    tramControl& stop = AddStop(kTemplates, 3.0f);
    int visits = 0;
    bool tookAll = true;
    auto last = stop.State();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        RunFrames();
        // Looks for the change into downIdle, so a tram that stands there for many frames counts
        // as one visit.
        if (stop.State() != last && stop.State() == tramControl::TramState::downIdle) {
            ++visits;
            // Gives the stop one more frame to empty the queue before it is looked at.
            RunFrames();
            tookAll = tookAll && stop.npcs.empty();
        }
        last = stop.State();
        // A template's code is either free, in NowCanCreateNpcs, or carried by a passenger. Both
        // lists together must therefore hold 0, 1 and 2 once each: a missing code is a template
        // that was lost, and a double one is a template handed out twice.
        std::vector<int> codes = stop.NowCanCreateNpcs;
        for (const auto& passenger : Passengers(stop)) {
            codes.push_back(passenger->Code);
        }
        std::ranges::sort(codes);
        ASSERT_THAT(codes, testing::ElementsAre(0, 1, 2)) << "at frame " << frame;
    }
    // 3600 frames are 60 seconds at 60 a second, so six visits allow up to ten seconds for each
    // round of the tram.
    EXPECT_GE(visits, 6);
    EXPECT_TRUE(tookAll);
}

TEST_F(TramStopTest, WithNoTemplateFreeNobodyComes) {
    // In 3 seconds at speed 0.5 the passenger covers 1.5, less than the 2.07 from the nearer side
    // to the first place. It therefore still holds the one template while several create times of
    // 0.5 go by.
    tramControl& stop = AddStop(1, 0.5f, 100.0f, 0.5f);
    RunSeconds(3.0f);
    EXPECT_EQ(Passengers(stop).size(), 1u);
    EXPECT_TRUE(stop.NowCanCreateNpcs.empty());
}

TEST_F(TramStopTest, AStopWithoutItsPointsIsNamedAsAMistake) {
    try {
        Spawn("components: [tramControl: {idlePoint: []}]");
        // Reached when the spawn does not throw, which would otherwise pass without a word.
        ADD_FAILURE() << "it was taken";
    } catch (const std::exception& mistake) {
        EXPECT_THAT(mistake.what(), testing::HasSubstr("_tram is missing"));
    }
}

TEST(SleepingGuard, SeesOnlyTheSideThatHeWatchesAndNotAtHisFeet) {
    struct Case {
        float role;
        bool watchesRight;
        bool seen;
    };
    for (const Case& c : {Case{0.0f, true, false},
                          {3.0f, true, true},
                          {6.39f, true, true},
                          {6.4f, true, false},
                          {-1.0f, true, false},
                          {-3.0f, false, true},
                          {-6.4f, false, false},
                          {3.0f, false, false}}) {
        EXPECT_EQ(MrOrvane_Control::IsInSight(0.0f, c.role, c.watchesRight), c.seen)
            << c.role << (c.watchesRight ? " watching right" : " watching left");
    }
}

/// Orvane asleep at x = 3, with a bubble and the steps that he shuts. He hears a runner from 0.3
/// away, which leaves one who keeps running at 1 a second time to pass him before he looks.
class SleepingGuardTest : public RoleTest {
protected:
    SleepingGuardTest() {
        WriteResource("Levels/ChangeScene_1.yaml", "name: Empty");
        WriteResource("Levels/ChangeScene_2.yaml", "name: Empty");
        WriteResource("Guard.anim.yaml", R"(
            clips: {Dozing: {length: 1}, WakeUp: {length: 0.7}, Capture: {length: 0.6},
                    SitDown: {length: 0.5}})");
        WriteResource("Bubble.anim.yaml", "clips: {Open: {length: 1}}");
        guard = Spawn(R"(
            children:
              - name: Orvane
                position: [3, 0]
                components:
                  - Animator: {controller: Guard}
                  - BoxCollider: {trigger: true, size: [0.6, 0.6], offset: [0, 0.3]}
                  - MrOrvane_Control: {Tips: ../Tips, FindTipsLeft: ../Left, FindTipsRight: ../Right,
                                       TriggerStairs: ../Stairs}
              - {name: Tips, active: false, children: [{name: Bubble, components: [Animator: {controller: Bubble}]}]}
              - {name: Left, active: false}
              - {name: Right, active: false}
              - name: Stairs)")
                    .Find("Orvane")
                    ->GetComponent<MrOrvane_Control>();
    }

    // Runs or walks until the role has passed x, from either side: multiplying by side makes the
    // distance left positive in both directions. The place must be reachable, since passing it is
    // what ends the loop. Both calls to Steer run a tenth of a second too, so the role ends a
    // little beyond x, and the run key stays as set.
    void RunTo(float x, bool running) {
        GameState::SetRunKeyDown(running);
        const float side = x > X(Brask()) ? 1.0f : -1.0f;
        Steer(side);
        while ((x - X(Brask())) * side > 0.0f) {
            RunFrames();
        }
        Steer(0.0f);
    }

    bool StairsOn() const { return guard->Owner().Parent()->Find("Stairs")->IsActiveSelf(); }
    // The sign of the scale tells the side: 1 is right and -1 is left.
    float Facing() const { return guard->GetTransform().LocalScale().x; }

    engine::Ref<MrOrvane_Control> guard;
};

TEST_F(SleepingGuardTest, WalkingPastDoesNotWakeHim) {
    RunTo(5.0f, false);
    RunSeconds(1.0f);
    EXPECT_FALSE(guard->Wake || guard->IsInWarning);
}

TEST_F(SleepingGuardTest, ARunnerFromHisLeftWakesHimToWatchTheLeftAndIsGoneBeforeHeLooks) {
    // Ends 0.25 before him, inside the 0.3 at which he hears a runner.
    RunTo(2.75f, true);
    EXPECT_TRUE(guard->Wake && guard->IsInWarning);
    EXPECT_FALSE(guard->IsRight);
    // The runner is now on the right while he watches the left, where IsInSight does not reach.
    RunTo(4.5f, true);
    EXPECT_EQ(Facing(), -1.0f);
    EXPECT_TRUE(StairsOn()) << "a runner on his left leaves the steps open";

    RunSeconds(1.0f);
    EXPECT_FALSE(guard->Wake || guard->IsInWarning || guard->Find);
    EXPECT_EQ(Facing(), 1.0f);
    EXPECT_TRUE(GameState::IsEnabledPlayer());
}

TEST_F(SleepingGuardTest, ARunnerFromHisRightShutsTheStepsWhileHeWatches) {
    // Set down at 6 instead of running there, as a run from 0 would pass him and wake him from the
    // left.
    Brask().GetTransform().SetPosition(engine::Vec3(6.0f, 0.0f, 0.0f));
    RunFrames(2);
    RunTo(3.2f, true);
    EXPECT_TRUE(guard->Wake && guard->IsRight);
    EXPECT_FALSE(StairsOn());
    // Mirrors the run from the left: he still faces right when the runner is already past him.
    RunTo(1.0f, true);
    EXPECT_EQ(Facing(), 1.0f);
    RunSeconds(3.0f);
    EXPECT_TRUE(StairsOn());
    EXPECT_FALSE(guard->Find);
}

TEST_F(SleepingGuardTest, OneWhoStopsInHisSightIsHeldAndTheLevelStartsOver) {
    RunTo(2.75f, true);
    // Longer than the 0.7 seconds of WakeUp, so he has looked while the role still stands to his
    // left.
    RunSeconds(0.8f);
    EXPECT_TRUE(guard->Find);
    EXPECT_FALSE(GameState::IsEnabledPlayer());
    EXPECT_TRUE(guard->Owner().Parent()->Find("Left")->IsActiveSelf());
    RunSeconds(6.0f);
    EXPECT_TRUE(GameState::IsEnabledPlayer());
    EXPECT_NEAR(X(Brask()), 0.0f, 0.01f) << "back where the level begins";
}

/// A walker of the tree that paces to x = 2, rests and goes on.
class SceneAITest : public RoleTest {
protected:
    SceneAITest() {
        // The target goes from the first task to the second through the tree's variable, so
        // RandomTargetX has to come before MoveToTargetX. The wait of 1 second keeps the walker at
        // x = 2 before the sequence begins anew.
        WriteResource("Pace.tree.yaml", R"(
floats: {target: 0}
root:
  bt::Sequence:
    children:
      - RandomTargetX: {_position: [2, 0], _resultX: {variable: target}}
      - MoveToTargetX: {_targetX: {variable: target}, _speed: 1}
      - bt::Wait: {seconds: 1})");
        walker = Spawn(R"(
            components: [Rigidbody: {gravityScale: 0}, SceneAI: {_behavior: Pace}]
            children: [name: Model])")
                     .GetComponent<SceneAI>();
        // The walker is spawned directly and not created through GameManager, so the fixture makes
        // this call itself.
        walker->OnInitialize();
    }

    float WalkerX() const { return walker->GetTransform().Position().x; }

    engine::Ref<SceneAI> walker;
};

TEST_F(SceneAITest, WalksToItsTargetAndHoldsStillWhileTheGameIsPaused) {
    RunSeconds(1.0f);
    EXPECT_GT(WalkerX(), 0.5f);
    EXPECT_EQ(walker->Owner().Find("Model")->GetTransform().LocalScale().x, -1.0f)
        << "its model, drawn facing left, turns to face right";

    const Token pause = GameState::CreateToken();
    GameState::PauseGame(pause);
    // The runner follows the pause on the next frame, so a frame is run before each look at it.
    RunFrames();
    EXPECT_FALSE(walker->Runner()->IsEnabled());
    // Resumes with the token that paused.
    GameState::ResumeGame(pause);
    RunFrames();
    EXPECT_TRUE(walker->Runner()->IsEnabled());

    // About 3 seconds of walking at speed 1 would reach 3, so being at 2 shows that the walker
    // stopped at its target.
    RunSeconds(2.0f);
    EXPECT_NEAR(WalkerX(), 2.0f, 0.1f);
    RunSeconds(1.0f);
    EXPECT_NEAR(WalkerX(), 2.0f, 0.1f) << "the tree starts again, and its target is the same";
}

}  // namespace
}  // namespace game
