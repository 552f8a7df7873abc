/*
 * Tests the devices a role takes hold of: boxes that are pushed to a goal, and cranks and bellows
 * worked by tapping a key. Each scene puts a device within reach, starts the role's action on it,
 * sends keys with `Steer` and `Press` and lets time run before checking the device, the role's
 * current action and the global locks in `GameState`. A recurring concern is that every way out of
 * an action, whether by finishing, cancelling or destroying the device, returns the role to Normal
 * and releases what was locked. `CrankTest` builds on the box fixture and records in a SceneState
 * which of the crank's event lists ran.
 */
#include "engine/object/scene.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/entities/components/animation_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_actions/box_action.h"
#include "game/entities/role_actions/scene_qte_action.h"
#include "game/mechanisms/normal_scene_qte_handle.h"
#include "game/mechanisms/qte_panel.h"
#include "game/mechanisms/scene_box.h"
#include "game/mechanisms/scene_qte_handle.h"
#include "game/mechanisms/spots/scene_ladder.h"
#include "game/scene/scene_state.h"
#include "game/ui/panels/game_ui.h"
#include "role_test.h"

namespace game {
namespace {

using Type = RoleController::ActionType;

/// Brask and Velmor, the second beside a box that he may push and Brask may not.
class DevicesTest : public RoleTest {
protected:
    DevicesTest() {
        UseShipped("UI/QTEPanel.yaml");
        UseShipped("UI/QTE");
        UseShipped("Art/Effects");
        // Tip events are recorded in order of arrival. Taking a grip sends `kGripTip` and letting
        // go sends 0, so a full push reads as that pair, and a second 0 would reveal a double
        // release.
        EventMgr::Register(EventList::OnContolTip,
                           EventCallback::Of<int>([this](int tip) { tips.push_back(tip); }));
    }

    // Velmor is added at x 0.5 on the first call, and later calls return the same role. Tests that
    // never call this run with Brask alone.
    RoleController& Velmor() {
        if (!RoleController::Find(kVelmorId)) {
            AddVelmor(0.5f);
        }
        return *RoleController::Find(kVelmorId);
    }

    /// Its left grip is where Velmor stands, its goal `goal` to the right.
    SceneBox& AddBox(float x, float goal, bool allowBrask = false) {
        // The grip sits 0.3 to the left of the box, so a box at 0.8 has it at 0.5, where Velmor
        // stands. Goal starts as a child and is therefore placed relative to the box, hence `goal
        // - x`: for 0.8 and 3 that is 2.2.
        engine::SceneObject& box = Spawn(fmt::format(R"(
            tag: Box
            position: [{0}, 0]
            components:
              - Rigidbody: {{type: Kinematic}}
              - BoxCollider: {{trigger: true, size: [0.3, 0.3], offset: [0, 0.15]}}
              - SceneBox: {{_collider: ., _distance: 0.3, _distance2: 0.3, _target: Goal,
                            _allowBrask: {2}, _failDialog: 5,
                            _finishAction: [DelayAction: {{_delayTime: 0.5}}]}}
            children:
              - {{name: Goal, position: [{1}, 0]}}
              - name: Grip
                tag: Trigger
                position: [-0.3, 0]
                components:
                  - BoxCollider: {{trigger: true, size: [0.2, 0.5], offset: [0, 0.25]}}
                  - SceneBoxHandle: {{_box: .., _direction: Left}}
              - {{name: Ladder, active: false, components: [SceneLadderHandle]}})",
                                                     x, goal - x, allowBrask));
        engine::SceneObject& goalObject = *box.Find("Goal");
        goalObject.SetParent(nullptr);  // A goal stays where it is.
        return *box.GetComponent<SceneBox>();
    }

    SceneBoxHandle& GripOf(SceneBox& box) {
        return *box.Owner().Find("Grip")->GetComponent<SceneBoxHandle>();
    }

    static float BoxX(const SceneBox& box) { return box.GetTransform().Position().x; }

    std::vector<int> tips;
};

TEST_F(DevicesTest, ABoxKeepsBesideTheRoleThatPushesAndPullsIt) {
    RoleController& velmor = Velmor();
    // The goal at 3 is too far to be reached in this test, so the push cannot end by itself.
    SceneBox& box = AddBox(0.8f, 3.0f);
    velmor.StartPushBox(GripOf(box));
    RunSeconds(0.5f);
    ASSERT_EQ(velmor.CurActionType(), Type::PushBox);
    EXPECT_NEAR(X(velmor), 0.5f, 1e-4f);
    EXPECT_THAT(tips, testing::ElementsAre(role::BoxAction::kGripTip));

    Steer(1.0f);
    RunSeconds(1.0f);
    EXPECT_GT(BoxX(box), 1.1f);
    // The distance stays at the 0.3 of `_distance` in both directions. While pulling, the role
    // walks left but still faces right, towards the box.
    EXPECT_NEAR(BoxX(box) - X(velmor), 0.3f, 0.02f);
    Steer(-1.0f);
    RunSeconds(1.0f);
    EXPECT_NEAR(BoxX(box) - X(velmor), 0.3f, 0.02f);
    EXPECT_EQ(velmor.Face(), 1) << "it pulls facing the box";
    Steer(0.0f);

    Press(KeyType::Trigger);
    RunSeconds(0.2f);
    EXPECT_EQ(velmor.CurActionType(), Type::PushBox) << "the interact key does nothing";
    Press(KeyType::ExitPushBox);
    RunSeconds(0.2f);
    EXPECT_EQ(velmor.CurActionType(), Type::Normal);
    EXPECT_THAT(tips, testing::ElementsAre(role::BoxAction::kGripTip, 0));
}

TEST_F(DevicesTest, AnObstacleStopsTheBoxAndLocksTheKeysAWhile) {
    RoleController& velmor = Velmor();
    SceneBox& box = AddBox(0.8f, 3.0f);
    // The obstacle's left face is at 1.3 - 0.05 = 1.25. With half the box's width, 0.15, the box
    // comes to rest at 1.1.
    Spawn("{layer: 20, position: [1.3, 0], components: [BoxCollider: {size: [0.1, 1]}]}");
    velmor.StartPushBox(GripOf(box));
    RunSeconds(0.5f);
    Steer(1.0f);
    // Hitting the obstacle clears `IsMoveKeyDown` although the key is still held, and that marks
    // the start of the lock. The limit of 300 frames keeps a box that never stops from hanging the
    // test.
    for (int frame = 0; frame < 300 && GameState::Flags().IsMoveKeyDown; ++frame) {
        RunFrames();
    }
    EXPECT_NEAR(BoxX(box), 1.1f, 0.05f) << "its face is at the obstacle";
    RunSeconds(0.3f);
    EXPECT_NEAR(BoxX(box), 1.1f, 0.05f) << "the held key no longer counts";

    // Counted from the stop, the key to the left is tried from 0.3 to 0.8 s, inside the lock, and
    // must do nothing. After the release the time reaches 1.3 s, past the 1.2 s, and the same key
    // works again.
    const float stopped = X(velmor);
    Steer(-1.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(X(velmor), stopped) << "within 1.2 s no key counts";
    Steer(0.0f);
    RunSeconds(0.5f);
    Steer(-1.0f);
    RunSeconds(0.5f);
    EXPECT_LT(X(velmor), stopped - 0.1f);
}

TEST_F(DevicesTest, ABoxAtItsGoalIsFinishedAndLetGoOnceWhateverTheKeys) {
    RoleController& velmor = Velmor();
    // The goal is just 0.4 away, so the push soon completes and the action starts ending while the
    // key is still held.
    SceneBox& box = AddBox(0.8f, 1.2f);
    velmor.StartPushBox(GripOf(box));
    RunSeconds(0.5f);
    // Casting to a reference throws if the current action is not a push, so a failed grip shows up
    // here and not as a puzzling result further down.
    const auto& action = dynamic_cast<const role::BoxAction&>(*velmor.CurAction());
    Steer(1.0f);
    for (int frame = 0; frame < 300 && !action.IsEnding(); ++frame) {
        RunFrames();
    }
    ASSERT_TRUE(action.IsEnding());
    Steer(0.0f);
    // The finish list contains a delay of 0.5 s, and the exit key is pressed throughout the frames
    // after the goal is reached. It must neither cut the ending short nor cause a second release.
    for (int frame = 0; frame < 40; ++frame) {
        Press(KeyType::ExitPushBox);  // Ignored once the goal is reached.
        RunFrames();
    }
    RunSeconds(0.5f);
    EXPECT_TRUE(box.IsFinish());
    EXPECT_NEAR(BoxX(box), 1.2f, 0.1f);
    EXPECT_EQ(velmor.CurActionType(), Type::Normal);
    EXPECT_EQ(std::ranges::count(tips, 0), 1) << "let go once";
    EXPECT_FALSE(GripOf(box).Owner().IsActiveSelf());
    EXPECT_TRUE(box.Owner().Find("Ladder")->IsActiveSelf()) << "the ladder on it is usable";
}

TEST_F(DevicesTest, ABoxThatGoesFromUnderTheHandsLeavesNoPushBehind) {
    RoleController& brask = Brask();
    // The offset of 0.3 puts the grip exactly where Brask stands, and `allowBrask` lets him take
    // it.
    SceneBox& box = AddBox(X(brask) + 0.3f, X(brask) + 3.0f, /*allowBrask=*/true);
    int ended = 0;
    brask.EntityCom().AddEntityEvent(EntityEventList::EndPushBox, [&ended] { ++ended; });
    brask.StartPushBox(GripOf(box));
    RunSeconds(0.5f);
    Steer(1.0f);
    RunSeconds(0.3f);
    ASSERT_EQ(Clip(brask), "push");

    // The box goes while he is pushing and the key stays held. The action has to notice this by
    // itself, end once and clear the tip; walking on is then plain movement.
    engine::Destroy(box.Owner());
    RunSeconds(0.2f);
    EXPECT_EQ(brask.CurActionType(), Type::Normal);
    EXPECT_EQ(Clip(brask), "move") << "it walks on, no longer pushing";
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(tips, testing::ElementsAre(role::BoxAction::kGripTip, 0)) << "the tip goes too";
}

TEST_F(DevicesTest, AGripNeedsRoomBehindItUnlessThatIsAir) {
    SceneBox& box = AddBox(1.0f, 3.0f);
    SceneBoxHandle& grip = GripOf(box);  // At 0.7, with 0.3 of room wanted to its left.
    EXPECT_TRUE(grip.CanOperation());
    // The room needed reaches from 0.4 to 0.7. This wall covers 0.45 to 0.55 and blocks it; moved
    // to 0.3 it ends at 0.35, just outside. No frames are run between the changes and the queries,
    // so `CanOperation` has to look at the scene anew on each call.
    engine::SceneObject& wall =
        Spawn("{layer: 20, position: [0.5, 0], components: [BoxCollider: {size: [0.1, 1]}]}");
    EXPECT_FALSE(grip.CanOperation());
    wall.SetTag("AirBoxWall");
    EXPECT_TRUE(grip.CanOperation());
    wall.SetTag("");
    wall.GetTransform().SetPosition(engine::Vec2(0.3f, 0.0f));
    EXPECT_TRUE(grip.CanOperation()) << "beyond the room it needs";
}

TEST_F(DevicesTest, BraskIsRefusedAtABoxThatDoesNotAllowHim) {
    // At 0.3 the grip is at 0, right where Brask stands, so the refusal is due to `_allowBrask`
    // and not to distance.
    SceneBox& box = AddBox(0.3f, 3.0f);
    Brask().StartPushBox(GripOf(box));
    RunSeconds(0.5f);
    EXPECT_EQ(Brask().CurActionType(), Type::Normal);
    EXPECT_TRUE(tips.empty()) << "no grip, no tip";
    Steer(1.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(BoxX(box), 0.3f, 1e-4f);
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("未找到对话配置:5")))
        << "it asks for the box's dialogue, which this store lacks";
}

/// A crank worked by the timing key, whose lists note that they ran.
class CrankTest : public DevicesTest {
protected:
    CrankTest() {
        // Finish sets state 1, cancel sets state 2 and end adds to state 3. The addition matters:
        // an end list that ran twice would leave 2 there, while a plain set would hide it. The
        // delay in the cancel list keeps a cancel going for half a second, so that tests can act
        // in the middle of it.
        engine::SceneObject& crank = Spawn(R"(
            name: Crank
            position: [0.5, 0]
            children: [{name: States, components: [SceneState: {_states: [{_id: 1}, {_id: 2}, {_id: 3}]}]}]
            components:
              - SceneQTEHandle:
                  _duration: 0.5
                  _cooldown: 1
                  _navigation: -0.2
                  _finishEvent: [SetStateAction: {_sceneState: States, _stateId: 1, _value: 1}]
                  _cancelEvent:
                    - SetStateAction: {_sceneState: States, _stateId: 2, _value: 1}
                    - DelayAction: {_delayTime: 0.5}
                  _endEvent: [SetStateAction: {_sceneState: States, _stateId: 3, _operation: Plus, _value: 1}])");
        handle = crank.GetComponent<SceneQTEHandle>();
        // Initialisation is called by hand, through the base class, before any test uses the
        // handle.
        static_cast<BaseSceneComponent&>(*handle).OnInitialize();
    }

    // The States object is found through the handle, so this can be used only while the crank
    // exists.
    int StateOf(int id) {
        return handle->Owner().Find("States")->GetComponent<SceneState>()->GetState(id);
    }

    // Waits until the role has actually taken hold, since keys are meant for a crank that is held.
    // A failed assertion leaves this helper but not the calling test.
    void TakeHold() {
        handle->DoOperation(Brask());
        RunSeconds(0.5f);
        ASSERT_TRUE(handle->IsHold());
    }

    engine::Ref<SceneQTEHandle> handle;
};

TEST_F(CrankTest, TapsFillTheBarToAFinishThatIsSaved) {
    TakeHold();
    EXPECT_EQ(Brask().CurActionType(), Type::SceneHandle);
    EXPECT_FALSE(GameState::IsEnableSwitchRole());
    // Up to eight taps 0.15 s apart make 1.2 s of tapping for a `_duration` of 0.5. The loop stops
    // at the finish, so no tap follows it.
    for (int i = 0; i < 8 && !handle->IsFinished(); ++i) {
        Press(KeyType::Qte);
        RunSeconds(0.15f);
    }
    ASSERT_TRUE(handle->IsFinished());
    RunSeconds(1.5f);
    EXPECT_EQ(StateOf(1), 1);
    EXPECT_EQ(StateOf(3), 1);
    EXPECT_EQ(Brask().CurActionType(), Type::Normal);
    EXPECT_TRUE(GameState::IsEnableSwitchRole());
    // The 1.5 s wait above is longer than the `_cooldown` of 1, so the refusal comes from being
    // finished and not from cooling down.
    EXPECT_FALSE(handle->CanOperation());

    const CommonDataPtr saved = CommonData::Save(*handle);
    // The second handle is spawned without any settings, so its finished state can come only from
    // the loaded record.
    engine::SceneObject& again = Spawn("components: [SceneQTEHandle]");
    SceneQTEHandle& loaded = *again.GetComponent<SceneQTEHandle>();
    CommonData::Load(saved, loaded);
    EXPECT_TRUE(loaded.IsFinished());
}

TEST_F(CrankTest, AFinishDuringACancelIsIgnored) {
    TakeHold();
    Press(KeyType::QteCancel);
    // Two frames are enough to begin the cancel and leave most of its 0.5 s delay to run, so the
    // calls below fall into the middle of it.
    RunFrames(2);
    ASSERT_TRUE(handle->IsCancelling());
    handle->Finish();
    handle->Cancel();
    RunSeconds(1.5f);
    EXPECT_EQ(StateOf(1), 0) << "no finish list";
    EXPECT_EQ(StateOf(2), 1);
    EXPECT_EQ(StateOf(3), 1) << "the end list ran once";
    EXPECT_FALSE(handle->IsFinished());
    EXPECT_EQ(Brask().CurActionType(), Type::Normal);
    EXPECT_TRUE(GameState::IsEnabledPlayer());
}

TEST_F(CrankTest, LettingGoLeavesRoleSwitchingOpen) {
    TakeHold();
    Press(KeyType::QteCancel);
    // After 0.3 s the cancel's delay of 0.5 is still running and switching stays locked. At 0.9 s
    // it is over, but the cooldown of 1 s is not; at 1.9 s both have passed.
    RunSeconds(0.3f);
    EXPECT_FALSE(GameState::IsEnableSwitchRole());
    RunSeconds(0.6f);
    EXPECT_TRUE(GameState::IsEnableSwitchRole());
    EXPECT_FALSE(handle->CanOperation()) << "cooling down";
    RunSeconds(1.0f);
    EXPECT_TRUE(handle->CanOperation());
}

TEST_F(CrankTest, ACrankThatGoesMidwayLeavesNothingLocked) {
    TakeHold();
    Press(KeyType::QteCancel);
    RunSeconds(0.1f);
    // Both locks must be on at this moment, or their release below would prove nothing.
    ASSERT_FALSE(GameState::IsEnabledPlayer() || GameState::IsEnableSwitchRole());
    // The cancel's delay has 0.4 s left and now never completes, so the locks have to be released
    // by the removal itself. `StateOf` cannot be used after this.
    engine::Destroy(handle->Owner());
    RunFrames(2);
    EXPECT_TRUE(GameState::IsEnabledPlayer());
    EXPECT_TRUE(GameState::IsEnableSwitchRole());
    EXPECT_EQ(Brask().CurActionType(), Type::Normal);
}

TEST_F(CrankTest, KeysOfAnotherRoleDoNotReachIt) {
    RoleController& velmor = Velmor();
    // Velmor holds the crank, but the keys go to the focused role, Brask, so the taps must not
    // fill the bar.
    handle->DoOperation(velmor);
    RunSeconds(0.6f);
    for (int i = 0; i < 6; ++i) {
        Press(KeyType::Qte);
        RunSeconds(0.15f);
    }
    EXPECT_FALSE(handle->IsFinished()) << "Brask has the focus";
}

TEST_F(DevicesTest, ATapWorksForAMomentAndTheBarDrainsAfterAPause) {
    engine::SceneObject& bellows = Spawn(R"(
        name: Bellows
        position: [0.5, 0]
        components: [NormalSceneQTEHandle: {_duration: 1, _navigation: -0.2}])");
    Brask().StartSceneQTE(*bellows.GetComponent<NormalSceneQTEHandle>());
    RunSeconds(0.5f);
    const auto& action = dynamic_cast<const role::SceneQTEAction&>(*Brask().CurAction());
    ASSERT_TRUE(action.IsHold());
    // One tap fills the bar for about 0.3 s, which with a `_duration` of 1 gives 0.3. That level
    // still stands 1.3 s after the tap and has visibly fallen at 1.8 s.
    Press(KeyType::Qte);
    RunSeconds(0.5f);
    EXPECT_NEAR(action.Progress(), 0.3f, 0.03f);
    RunSeconds(0.8f);
    EXPECT_NEAR(action.Progress(), 0.3f, 0.03f) << "it waits a second before it drains";
    RunSeconds(0.5f);
    EXPECT_LT(action.Progress(), 0.2f);

    // Finishing switches the bellows' object off, which ends the loop. Tapping every 0.1 s stays
    // well within the 0.3 s that a tap works, so the bar rises without draining in between.
    while (bellows.IsActiveSelf()) {
        Press(KeyType::Qte);
        RunSeconds(0.1f);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(Brask().CurActionType(), Type::Normal);
    EXPECT_FALSE(GameUI::IsShown<QTEPanel>());
}

}  // namespace
}  // namespace game
