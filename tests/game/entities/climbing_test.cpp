/*
 * Plays whole climbs and jumps with real frames and checks where the roles end up and whether they
 * are fit to go on. A test spawns a spot from YAML, hands it a role through DoOperation, runs
 * enough seconds for the action to end and then compares positions. Positions in the YAML are
 * relative to the spot's object, so the expected ones are sums of the two. Followers act on their
 * own once the leader starts, which is why many checks concern order and the 0.4 that separates
 * the two at rest. Input and follower flags are shared by all roles through GameState.
 */
#include "engine/object/scene.h"
#include "engine/physics/rigidbody.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/physics_layers.h"
#include "game/entities/role_actions/stairs_action.h"
#include "game/entities/role_actions/wall_action.h"
#include "game/mechanisms/spots/scene_jump_handle.h"
#include "game/mechanisms/spots/scene_ladder.h"
#include "game/mechanisms/spots/scene_stairs.h"
#include "game/mechanisms/spots/scene_wall_handle.h"
#include "role_test.h"

namespace game {
namespace {

using ActionType = RoleController::ActionType;

constexpr int kClimberId = 9;
constexpr float kTolerance = 1e-4f;

/// Ladders, stairs, jumps and walls, with Brask leading and Velmor following.
class ClimbingTest : public RoleTest {
protected:
    ClimbingTest() {
        // A climber that nobody leads, quick on walls.
        WriteResource("Roles/Odd.yaml", R"(
            template: Roles/Role
            components:
              - PropertyComponent: {_climbWallSpeed: 3}
              - RoleController: {_canClimbWall: true})");
    }

    // She follows from the start, so a spot that Brask uses afterwards takes her along too.
    RoleController& AddFollower(float x) {
        RoleController& velmor = AddVelmor(x);
        velmor.FollowTarget(kBraskId);
        return velmor;
    }

    /// A ledge whose top is at that height, from x to x + width.
    void AddLedge(float x, float y, float width) {
        // The box is 0.1 thick and its centre is shifted by half its width and by -0.05, so
        // position is its top left corner: AddLedge(0.7, 2, 2) is ground from x = 0.7 to 2.7 at
        // height 2.
        Spawn(
            fmt::format("{{layer: 13, tag: Ground, position: [{}, {}], "
                        "components: [BoxCollider: {{size: [{}, 0.1], offset: [{}, -0.05]}}]}}",
                        x, y, width, width / 2.0f));
    }

    template <class Spot>
    Spot& SpotAt(engine::SceneObject& root, std::string_view path) {
        // The path has to exist and carry the component, as neither result is checked before use.
        return *root.Find(path)->GetComponent<Spot>();
    }

    /// Whether the role is back on its feet, as the physics and the game would have it.
    static void ExpectSound(const RoleController& role) {
        EXPECT_EQ(role.CurActionType(), ActionType::Normal);
        EXPECT_TRUE(role.PhysicCom->UseGravity());
        EXPECT_FALSE(role.PhysicCom->Rigidbody()->IsKinematic());
        EXPECT_EQ(role.Owner().Layer(), physics::kRoleLayer);
        EXPECT_FALSE(GameState::IsFollowActioning());
        EXPECT_TRUE(GameState::IsEnabledInput());
    }

    void WaitUntilOnTheStairs(const RoleController& role) {
        const auto isOn = [&role] {
            const auto* stairs = dynamic_cast<const role::StairsAction*>(role.CurAction());
            // A role with no action, or with another one, gives a null pointer here and counts as
            // not on the stairs.
            return stairs && stairs->CurState() == 2;
        };
        // Waits for the state and not for a fixed time, since how long the role walks to the
        // stairs depends on where it starts. The limit keeps a role that never arrives from
        // hanging the test.
        for (int frame = 0; frame < 600 && !isOn(); ++frame) {
            RunFrames();
        }
        ASSERT_TRUE(isOn());
    }

    /// Counts the times that a role goes into an action over some seconds.
    int EntriesInto(const RoleController& role, ActionType type, float seconds) {
        int entries = 0;
        // Starts from the present state, so an action already under way is not counted as an
        // entry.
        bool inside = role.CurActionType() == type;
        for (float t = 0.0f; t < seconds; t += kFrame) {
            RunFrames();
            const bool now = role.CurActionType() == type;
            // Counts only the change from outside to inside. The state is sampled once after each
            // frame, so an action that begins and ends between two samples is missed.
            entries += now && !inside;
            inside = now;
        }
        return entries;
    }
};

// Ladders

constexpr std::string_view kLadder = R"(
    position: [1, 0]
    components: [SceneLadder: {_rect: [-0.15, 0, 0.3, 2]}]
    children:
      - name: Foot
        tag: Trigger
        components:
          - BoxCollider: {trigger: true, size: [0.4, 0.5], offset: [0, 0.25]}
          - SceneLadderHandle:
              _ladder: ..
              StopRight: left
              StopList: [SetStateAction: {_stateType: GlobalState, _stateId: 7, _value: 1}]
      - name: Top
        tag: Trigger
        position: [0, 2]
        components:
          - BoxCollider: {trigger: true, size: [0.4, 0.5], offset: [0, 0.25]}
          - SceneLadderHandle: {_ladder: .., _climbDirection: Down})";

TEST_F(ClimbingTest, TheFollowerClimbsTheLadderFirstAndBothEndOnTopApart) {
    // Wide enough for both at the top: he stops at x = 1 and she at 1.4.
    AddLedge(0.7f, 2.0f, 2.0f);
    RoleController& velmor = AddFollower(-0.4f);
    engine::SceneObject& ladder = Spawn(kLadder);
    SpotAt<SceneLadderHandle>(ladder, "Foot").DoOperation(Brask());

    // Long enough for her to be on the ladder and too short for his turn to have come.
    RunSeconds(1.5f);
    EXPECT_EQ(velmor.CurActionType(), ActionType::Ladder);
    EXPECT_GT(Y(velmor), 0.1f) << "she is on her way up";
    EXPECT_NEAR(X(Brask()), 0.0f, 0.01f) << "he waits for his turn";
    EXPECT_TRUE(GameState::IsFollowActioning());

    RunSeconds(8.0f);
    EXPECT_NEAR(X(Brask()), 1.0f, kTolerance);
    EXPECT_NEAR(X(velmor), 1.4f, 0.02f) << "she makes room behind him, who faces left";
    for (const RoleController* role : {&Brask(), &velmor}) {
        EXPECT_NEAR(Y(*role), 2.0f, 0.01f);
        ExpectSound(*role);
    }
    // StopRight on the foot's handle turns him left as he arrives, and so "behind him" is the
    // higher x.
    EXPECT_EQ(Brask().Face(), -1);
    // Set by the StopList of the foot's handle, so its actions have run by the end of the climb.
    EXPECT_EQ(TheWorld().GetGlobalState(7), 1);
    EXPECT_FALSE(engine::FindObject("TempPoint")) << "the camera's point ends with the climb";

    // Down again, from the top, to the very foot.
    SpotAt<SceneLadderHandle>(ladder, "Top").DoOperation(Brask());
    RunSeconds(8.0f);
    EXPECT_NEAR(Y(Brask()), 0.0f, 0.01f);
    ExpectSound(Brask());
}

// The flag for a follower in action is raised in the middle of her climb and has to come down even
// if she never finishes it. Both endings strike at that moment, on the same ladder.
TEST_F(ClimbingTest, AFollowerGivesBackItsHoldOnTriggersHoweverItsClimbEnds) {
    const std::pair<const char*, void (*)(RoleController&)> endings[] = {
        {"it stops following", [](RoleController& role) { role.CancelFollowTarget(); }},
        {"it is gone", [](RoleController& role) { engine::Destroy(role.Owner()); }},
    };
    engine::SceneObject& ladder = Spawn(kLadder);
    for (const auto& [how, end] : endings) {
        RoleController& velmor = AddFollower(-0.4f);
        SpotAt<SceneLadderHandle>(ladder, "Foot").DoOperation(Brask());
        RunSeconds(1.5f);
        ASSERT_TRUE(GameState::IsFollowActioning()) << how;
        // The second ending destroys her, so velmor must not be used after this call.
        end(velmor);
        RunSeconds(10.0f);
        EXPECT_FALSE(GameState::IsFollowActioning()) << how;
        // Brask has had ten seconds to finish his own climb; he goes back to his starting place so
        // that the next round begins like the first.
        Brask().GetTransform().SetPosition(engine::Vec2(0.0f, 0.0f));
        RunSeconds(0.5f);
    }
}

// Stairs

constexpr std::string_view kStairs = R"(
    position: [1, 0]
    components:
      - SceneStairs: {_upPoint: Up, _downPoint: Down, _upDistance: 0.3, _downDistance: -0.3}
    children:
      - {name: Down, position: [0, 0]}
      - {name: Up, position: [1.2, 0.6]}
      - name: Bottom
        tag: Trigger
        components:
          - BoxCollider: {trigger: true}
          - SceneStairsHandle:
              _stairs: ..
              startAction: [SetStateAction: {_stateType: GlobalState, _stateId: 8, _operation: Plus, _value: 1}]
              finishAction: [SetStateAction: {_stateType: GlobalState, _stateId: 9, _value: 1}])";

// The stairs run from (1, 0) to (2.2, 0.6). He waits 0.3 before the lower end, at x = 0.7, and
// stops 0.3 past the upper one, at 2.5, on the ledge that begins at 2.2.
TEST_F(ClimbingTest, TheFollowerTakesTheStairsFirstThenTheyRestAMomentApart) {
    AddLedge(2.2f, 0.6f, 1.5f);
    RoleController& velmor = AddFollower(-0.4f);
    engine::SceneObject& stairs = Spawn(kStairs);
    auto& bottom = SpotAt<SceneStairsHandle>(stairs, "Bottom");
    bottom.DoOperation(Brask());

    WaitUntilOnTheStairs(velmor);
    EXPECT_LT(X(Brask()), 0.71f) << "he has not left his place before she is on the stairs";

    RunSeconds(7.0f);
    EXPECT_NEAR(X(Brask()), 2.5f, kTolerance);
    // Either side will do here: only the distance between them is checked.
    EXPECT_NEAR(std::abs(X(velmor) - X(Brask())), 0.4f, 0.02f);
    for (const RoleController* role : {&Brask(), &velmor}) {
        EXPECT_NEAR(Y(*role), 0.6f, 0.01f);
        ExpectSound(*role);
    }
    EXPECT_EQ(TheWorld().GetGlobalState(9), 1);

    // Both climbs ended within the last half second? Then only their start runs now.
    bottom.DoOperation(Brask());
    RunFrames();
    // HasCd tells whether the stairs still rest after the last climb, which depends on exact
    // timing, so the test accepts both cases and checks that the action agrees.
    const bool resting = stairs.GetComponent<SceneStairs>()->HasCd();
    EXPECT_EQ(Brask().CurActionType(), resting ? ActionType::Normal : ActionType::Stairs);
    // The start action adds 1 each time, so 2 means that it ran for both operations, even if the
    // stairs refused the second climb.
    EXPECT_EQ(TheWorld().GetGlobalState(8), 2);
}

TEST_F(ClimbingTest, AStairsClimbThatIsCutShortLeavesTheRoleSound) {
    RoleController& velmor = AddFollower(-0.4f);
    SpotAt<SceneStairsHandle>(Spawn(kStairs), "Bottom").DoOperation(Brask());
    WaitUntilOnTheStairs(velmor);
    RunSeconds(0.5f);
    // Makes sure that the climb has really switched gravity off; otherwise the checks after the
    // reset would prove nothing.
    ASSERT_FALSE(velmor.PhysicCom->UseGravity());
    velmor.ResetAction();
    // No frame has run since the reset, so gravity, layer and flags have to be restored within
    // ResetAction itself. Only the fall takes time.
    ExpectSound(velmor);
    RunSeconds(1.0f);
    EXPECT_NEAR(Y(velmor), 0.0f, 0.02f) << "she has come down";
    EXPECT_EQ(velmor.CurActionType(), ActionType::Normal);
}

// The stairs are 0.1 long, so the climb is over well before the _moveTime of 3 seconds. The
// transfer must outlive the action that began it.
TEST_F(ClimbingTest, AClimbShorterThanItsDelayStillLeadsToTheOtherLevel) {
    engine::SceneObject& stairs = Spawn(R"(
        position: [0.3, 0]
        components:
          - SceneStairs: {_upPoint: Up, _downPoint: Down, _downDistance: -0.3, _useTel: true,
                          _sceneId: 1, _targetDoorName: Start, _moveTime: 3}
        children:
          - {name: Down, position: [0, 0]}
          - {name: Up, position: [0.1, 0]}
          - {name: Bottom, components: [SceneStairsHandle: {_stairs: .., _climbDirection: Up}]})");
    SpotAt<SceneStairsHandle>(stairs, "Bottom").DoOperation(Brask());
    RunSeconds(2.0f);
    ASSERT_EQ(Brask().CurActionType(), ActionType::Normal);
    // Not yet after 2 seconds, but by 3.1. The number at the end of the logged line is the
    // _sceneId.
    EXPECT_FALSE(WasLogged("开始传送:1"));
    RunSeconds(1.1f);
    EXPECT_TRUE(WasLogged("开始传送:1"));
    RunSeconds(5.0f);
    // The change of level may complain; what it says is taken here and not checked.
    TakeComplaints();
}

// Jumps

TEST_F(ClimbingTest, AChainOfJumpsLandsOnItsLastPointWithInputShutMeanwhile) {
    RoleController& velmor = AddFollower(-0.4f);
    engine::SceneObject& spot = Spawn(R"(
        position: [1, 0]
        components:
          - SceneJumpHandle:
              _datas:
                - {StartPoint: [0, 0], CenterPoint: [0.5, 1], EndPoint: [1, 0]}
                - {StartPoint: [1.2, 0], CenterPoint: [1.6, 0.8], EndPoint: [2, 0.3]})");
    // The last arc ends at 1 + 2 = 3 and height 0.3, just inside this ledge, which spans 2.9 to
    // 3.9. That leaves no room at 2.6, where she would stand behind him.
    AddLedge(2.9f, 0.3f, 1.0f);
    auto& jump = *spot.GetComponent<SceneJumpHandle>();
    jump.DoOperation(Brask());
    EXPECT_TRUE(jump.IsStart());
    RunSeconds(2.0f);
    // Brask is still in the chain at this point; ExpectSound checks later that input is open
    // again.
    EXPECT_FALSE(GameState::IsEnabledInput());
    EXPECT_EQ(velmor.CurActionType(), ActionType::Jump) << "she follows a second later";

    RunSeconds(8.0f);
    EXPECT_NEAR(X(Brask()), 3.0f, kTolerance);
    // Behind him is the ledge's edge, so she makes room ahead of him.
    EXPECT_NEAR(X(velmor), 3.4f, 0.02f);
    for (const RoleController* role : {&Brask(), &velmor}) {
        EXPECT_NEAR(Y(*role), 0.3f, 0.01f);
        ExpectSound(*role);
    }
    EXPECT_TRUE(jump.FinishJump);
    EXPECT_FALSE(jump.IsStart());
}

TEST_F(ClimbingTest, AFollowerWhoseJumpIsQuickJumpsOnlyOnce) {
    // She stands exactly where the arc starts, and the arc is only 0.3 long, so her jump is over
    // quickly. Repeating it while the leader's operation still runs would show up as a second
    // entry.
    RoleController& velmor = AddFollower(0.3f);
    auto& jump = *Spawn(R"(
        position: [0.3, 0]
        components:
          - SceneJumpHandle:
              _datas: [{StartPoint: [0, 0], CenterPoint: [0.15, 0.2], EndPoint: [0.3, 0]}])")
                      .GetComponent<SceneJumpHandle>();
    jump.DoOperation(Brask());
    EXPECT_EQ(EntriesInto(velmor, ActionType::Jump, 6.0f), 1);
    EXPECT_NEAR(X(velmor), X(Brask()) - 0.4f, 0.02f) << "landed, and then behind him";
    ExpectSound(velmor);
}

TEST_F(ClimbingTest, AFollowerThatTheJumpDoesNotAllowStaysBehind) {
    RoleController& velmor = AddFollower(0.3f);
    auto& jump = *Spawn(R"(
        position: [0.6, 0]
        components:
          - SceneJumpHandle:
              _useAllowRole: true
              _allowList: [1]
              _datas: [{StartPoint: [0, 0], CenterPoint: [0.5, 0.6], EndPoint: [1, 0]}])")
                      .GetComponent<SceneJumpHandle>();
    EXPECT_TRUE(jump.Allows(kBraskId));
    EXPECT_FALSE(jump.Allows(kVelmorId));
    jump.DoOperation(Brask());
    // Six seconds are enough for Brask to land at 0.6 + 1 = 1.6, so the zero covers his whole jump
    // and not just its beginning.
    EXPECT_EQ(EntriesInto(velmor, ActionType::Jump, 6.0f), 0);
    EXPECT_NEAR(X(Brask()), 1.6f, kTolerance);
    ExpectSound(velmor);
}

TEST_F(ClimbingTest, AJumpWithoutArcsEndsAtOnce) {
    auto& jump = *Spawn("components: [SceneJumpHandle]").GetComponent<SceneJumpHandle>();
    // No frame runs after this, so with no arcs the jump has to finish, and open the input again,
    // inside the call.
    jump.DoOperation(Brask());
    EXPECT_TRUE(jump.FinishJump);
    ExpectSound(Brask());
}

// Walls

constexpr std::string_view kWall = R"(
    children:
      - name: Foot
        tag: Trigger
        position: [1, 0]
        components:
          - BoxCollider: {trigger: true, size: [0.4, 0.5], offset: [0, 0.25]}
          - SceneWallHandle
      - name: Top
        tag: Trigger
        position: [1, 2]
        components:
          - BoxCollider: {trigger: true, size: [0.4, 0.5], offset: [0, 0.25]}
          - SceneWallHandle: {_navigationPosition: [0.5, 0]}
      - name: Off
        position: [1, 1]
        components:
          - SceneWallHandle:
              _endType: Jump
              _path: {StartPoint: [0, 0], CenterPoint: [-0.5, 0.5], EndPoint: [-1, -1]})";

TEST_F(ClimbingTest, OnAWallTheStickMovesTheRoleAnyWayAndASpotTakesItOver) {
    engine::SceneObject& wall = Spawn(kWall);
    AddLedge(1.3f, 2.0f, 1.0f);
    RunSeconds(0.2f);
    EXPECT_FALSE(Brask().CurrentSelectTrigger()) << "only a climber takes a wall spot";
    SpotAt<SceneWallHandle>(wall, "Foot").DoOperation(Brask());
    RunSeconds(2.0f);
    // Casting to a reference throws if the current action is of another type, so the test cannot
    // go on with the wrong one.
    const auto& action = dynamic_cast<const role::WallAction&>(*Brask().CurAction());
    ASSERT_TRUE(action.IsReady());
    EXPECT_NEAR(X(Brask()), 1.0f, kTolerance);
    EXPECT_FALSE(Brask().PhysicCom->UseGravity());
    EXPECT_EQ(Brask().Owner().Layer(), physics::kClimbingRoleLayer);

    // A direction of length 1, so the speed on the wall stays 0.55 and splits into 0.33 to the
    // right and 0.44 up after one second.
    const engine::Vec2 stick(0.6f, 0.8f);
    // The held direction and the key event are both set, as the test plays the part of the input
    // here; Steer(0) lets go before the spot takes over.
    GameState::Flags().MoveDirection = stick;
    GameState::Flags().IsMoveKeyDown = true;
    GameInputManager::Instance().SendEvent({.Value2 = stick, .KeyState = KeyState::Down});
    RunSeconds(1.0f);
    EXPECT_NEAR(X(Brask()) - 1.0f, 0.6f * 0.55f, 0.03f);
    EXPECT_NEAR(Y(Brask()), 0.8f * 0.55f, 0.03f);
    EXPECT_EQ(Brask().Face(), 1);

    Steer(0.0f);
    Brask().EndWall(SpotAt<SceneWallHandle>(wall, "Top"));
    RunSeconds(6.0f);
    // The top spot is at (1, 2) and its _navigationPosition adds 0.5, so he ends at 1.5, on the
    // ledge that begins at 1.3, although the stick had moved him sideways.
    EXPECT_NEAR(X(Brask()), 1.5f, kTolerance);
    EXPECT_NEAR(Y(Brask()), 2.0f, 0.01f);
    ExpectSound(Brask());
}

TEST_F(ClimbingTest, AQuickClimberArrivesWhereItLeavesTheWall) {
    // The climber leads itself and has a _climbWallSpeed of 3. The faster a role moves, the
    // further it gets in one frame, so landing within kTolerance of 1.5 shows that it does not
    // overshoot.
    GameManager::Instance().CreateEntity(kClimberId, {0.0f, 0.0f, 0.0f});
    // Gives the new entity time to appear, because the result of Find is used unchecked on the
    // next line.
    RunSeconds(0.2f);
    RoleController& climber = *RoleController::Find(kClimberId);
    engine::SceneObject& wall = Spawn(kWall);
    AddLedge(1.3f, 2.0f, 1.0f);
    SpotAt<SceneWallHandle>(wall, "Foot").DoOperation(climber);
    RunSeconds(2.0f);
    climber.EndWall(SpotAt<SceneWallHandle>(wall, "Top"));
    RunSeconds(3.0f);
    EXPECT_NEAR(X(climber), 1.5f, kTolerance);
    EXPECT_NEAR(Y(climber), 2.0f, 0.01f);
    ExpectSound(climber);

    // And by a jump, which ends where its arc does.
    SpotAt<SceneWallHandle>(wall, "Top").DoOperation(climber);
    RunSeconds(2.0f);
    climber.EndWall(SpotAt<SceneWallHandle>(wall, "Off"));
    RunSeconds(4.0f);
    EXPECT_NEAR(X(climber), 0.0f, 0.01f);
    EXPECT_NEAR(Y(climber), 0.0f, 0.02f);
    ExpectSound(climber);
}

TEST_F(ClimbingTest, ARoleTakenOffTheWallMidwayFallsBackToTheGround) {
    SpotAt<SceneWallHandle>(Spawn(kWall), "Foot").DoOperation(Brask());
    RunSeconds(2.0f);
    GameState::Flags().MoveDirection = {0.0f, 1.0f};
    GameState::Flags().IsMoveKeyDown = true;
    GameInputManager::Instance().SendEvent({.Value2 = {0.0f, 1.0f}, .KeyState = KeyState::Down});
    RunSeconds(1.0f);
    // He has to be clearly off the ground, or the fall checked below would be no fall.
    ASSERT_GT(Y(Brask()), 0.3f);

    Brask().ResetAction();
    // As on the stairs, the reset alone must restore him, before any frame runs; the second that
    // follows is for the fall.
    ExpectSound(Brask());
    RunSeconds(1.0f);
    EXPECT_NEAR(Y(Brask()), 0.0f, 0.02f);
}

}  // namespace
}  // namespace game
