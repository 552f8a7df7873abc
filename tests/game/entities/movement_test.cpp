/*
 * Steers Brask with the key, by navigation and with the pointer, and measures speed, position,
 * clip and sorting order after set spans of time. Key, navigation and pointer compete for the same
 * role, so many tests start one while another is running and check which wins. Navigations report
 * through a callback whether they arrived, and the fixture collects these answers in order. The
 * later tests add Velmor as a follower, and the last one watches the camera.
 */
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "game/core/camera/game_camera.h"
#include "game/core/main_context.h"
#include "game/entities/components/model_component.h"
#include "game/entities/components/property_component.h"
#include "game/entities/role_actions/base_action.h"
#include "game/ui/hud/move_layer.h"
#include "role_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Allowed error for measured speeds, and for the spot a click leads to.
constexpr float kSlack = 0.04f;

class MovementTest : public RoleTest {
protected:
    // Makes a callback that adds its result to _outcomes, so a test can see how many navigations
    // ended, in what order, and which arrived. It keeps a pointer to the fixture and must not
    // outlive it.
    RoleController::NavigationCallback Note() {
        return [this](bool arrived) { _outcomes.push_back(arrived); };
    }

    std::vector<bool> _outcomes;
};

TEST_F(MovementTest, WalksRunsTurnsAndStops) {
    EXPECT_EQ(Clip(Brask()), "idle");
    // A push of less than half is enough for the full walking speed.
    Steer(0.3f);
    EXPECT_NEAR(SpeedOf(Brask()), kWalk, kSlack);
    EXPECT_EQ(Clip(Brask()), "move");

    GameState::SetRunKeyDown(true);
    Steer(-1.0f);
    EXPECT_NEAR(SpeedOf(Brask()), -kRun, kSlack);
    EXPECT_EQ(Clip(Brask()), "run");
    // A mirrored x scale is how the model faces left.
    EXPECT_EQ(Brask().ModelCom->Model()->GetTransform().LocalScale().x, -1.0f);

    Steer(0.0f);
    EXPECT_EQ(SpeedOf(Brask()), 0.0f);
    EXPECT_EQ(Clip(Brask()), "idle");
    EXPECT_NEAR(Y(Brask()), 0.0f, 0.01f);

    // The run key has to be up again, or the changed walking speed would not be the one measured.
    GameState::SetRunKeyDown(false);
    Brask().PropertyCom->ChangeMainMoveSpeed(1.2f);
    Steer(1.0f);
    EXPECT_NEAR(SpeedOf(Brask()), 1.2f, kSlack);
}

TEST_F(MovementTest, EachGateStopsItUntilItOpens) {
    // Each entry shuts one gate and returns the object that opens it again, so the loop can treat
    // all four alike.
    const std::pair<const char*, std::function<engine::ScopeExit()>> gates[] = {
        {"player", [] { return GameState::HoldPlayer(); }},
        {"input", [] { return GameState::HoldInput(); }},
        {"pause", [] { return GameState::HoldPause(); }},
        {"its own",
         [] {
             GameState::DisabledMove("test", kBraskId);
             return engine::ScopeExit([] { GameState::EnabledMove("test", kBraskId); });
         }},
    };
    // The key is pressed once and stays down throughout, so Brask must set off again by himself
    // whenever a gate opens.
    Steer(1.0f);
    for (const auto& [name, shut] : gates) {
        engine::ScopeExit gate = shut();
        RunSeconds(0.1f);
        EXPECT_NEAR(SpeedOf(Brask()), 0.0f, 0.001f) << name;
        gate.RunNow();
        RunSeconds(0.1f);
        EXPECT_NEAR(SpeedOf(Brask()), kWalk, kSlack) << name;
    }
}

TEST_F(MovementTest, ClimbsASlopeRestsOnItAndComesDownMoreSlowly) {
    // The slope climbs 1.6 over a width of 4, which is 0.4 for each unit from x = 0.5 on; at x =
    // 2.5 the ground is at 0.8.
    Spawn(R"({layer: 13, tag: Ground,
              components: [PolygonCollider: {points: [[0.5, 0], [4.5, 0], [4.5, 1.6]]}]})");
    Steer(1.0f);
    RunSeconds(6.0f);
    Steer(0.0f);
    EXPECT_GT(X(Brask()), 2.5f);
    EXPECT_NEAR(Y(Brask()), (X(Brask()) - 0.5f) * 0.4f, 0.02f);
    // With the key released he must stay where he is and not slide back down.
    RunSeconds(0.3f);
    EXPECT_NEAR(SpeedOf(Brask()), 0.0f, 0.001f);

    Steer(-1.0f);
    constexpr float kPullOfTheSlope = 0.08f;
    // Downhill he keeps 0.7 of his walking speed and the slope adds a little; both terms are
    // negative because he goes left.
    EXPECT_NEAR(SpeedOf(Brask()), -0.7f * kWalk - kPullOfTheSlope, kSlack);
    EXPECT_NEAR(Y(Brask()), (X(Brask()) - 0.5f) * 0.4f, 0.02f);
}

TEST_F(MovementTest, StopsBeforeAWallAndCanWalkAway) {
    Spawn("{layer: 9, position: [1.5, 0], components: [BoxCollider: {size: [1, 2]}]}");
    Steer(1.0f);
    RunSeconds(3.0f);
    // The wall is 1 wide around 1.5, so its face is at 1.0, and Brask's centre stops 0.15 short of
    // it.
    EXPECT_NEAR(X(Brask()), 0.85f, 0.02f);
    EXPECT_EQ(Clip(Brask()), "idle");

    // The goal lies behind the wall, so the navigation has to give up and report false instead of
    // pushing against it for ever.
    Brask().StartNavigation(5.0f, false, Note());
    RunSeconds(0.2f);
    EXPECT_THAT(_outcomes, ElementsAre(false));

    Steer(-1.0f);
    EXPECT_NEAR(SpeedOf(Brask()), -kWalk, kSlack);
}

TEST_F(MovementTest, AGroundSetsItsSpeedClipAndSortingOrder) {
    // The ground lends its values to whoever stands on it: an obstruction of 0.5 halves the speed,
    // _mud is added to the clip's name, and role layer 5 becomes sorting order 105.
    engine::SceneObject& mud = Spawn(R"(
        layer: 13
        tag: Ground
        components:
          - BoxCollider: {size: [4, 0.01]}
          - SpacialGround: {_moveExt: _mud, _obstruction: 0.5}
          - RoleLayerMaterial: {_roleLayer: 5})");
    const auto puppet = Brask().ModelCom->Body()->GetComponent<engine::SortingGroup>();
    RunSeconds(0.2f);
    Steer(1.0f);
    EXPECT_NEAR(SpeedOf(Brask()), kWalk / 2.0f, kSlack);
    EXPECT_EQ(Clip(Brask()), "move_mud");
    EXPECT_EQ(puppet->SortingOrder(), 105);

    const engine::Ref<engine::Component> ladder =
        Spawn("components: [RoleLayerMaterial: {_roleLayer: 20}]").GetTransform();
    // While he is on the ladder its layer 20 replaces that of the ground, giving 120; when the
    // ladder ends, the ground's 105 must return.
    Brask().EntityCom().SendEvent(EntityEventList::StartLadder, ladder);
    EXPECT_EQ(puppet->SortingOrder(), 120);
    Brask().EntityCom().SendEvent(EntityEventList::EndLadder);
    EXPECT_EQ(puppet->SortingOrder(), 105);

    // The ground is removed from under his feet, and its slowing must go with it.
    engine::Destroy(mud);
    RunSeconds(0.2f);
    EXPECT_NEAR(SpeedOf(Brask()), kWalk, kSlack);
}

TEST_F(MovementTest, NavigatesAtTheForcedSpeedToTheVerySpot) {
    Brask().StartNavigation(3.0f, false, Note());
    // Starting a second navigation ends the first, which reports false before the second reports
    // true.
    Brask().StartNavigation(-2.003f, true, Note());
    Steer(1.0f);
    EXPECT_NEAR(SpeedOf(Brask()), -1.25f, kSlack) << "the key cannot take over";
    Steer(0.0f);
    // At 1.25 a second, two seconds cover 2.5, more than the 2.003 he has to go.
    RunSeconds(2.0f);
    EXPECT_THAT(_outcomes, ElementsAre(false, true));
    EXPECT_NEAR(X(Brask()), -2.003f, 1e-4f);
    EXPECT_EQ(Clip(Brask()), "idle");
}

TEST_F(MovementTest, TheKeyTakesOverFromThePointer) {
    // The last argument marks this walk as the pointer's. Unlike the navigation in the test above,
    // it yields to the key and reports false.
    Brask().StartNavigation(engine::Vec2(3.0f, 1.0f), false, Note(), true);
    RunSeconds(0.2f);
    Steer(-1.0f);
    EXPECT_THAT(_outcomes, ElementsAre(false));
    EXPECT_NEAR(SpeedOf(Brask()), -kWalk, kSlack);
}

TEST_F(MovementTest, AQuickSecondPressOnTheWalkLayerIsADoubleClick) {
    MoveLayer& layer = *Spawn("components: [MoveLayer]").GetComponent<MoveLayer>();
    // Both names mean the same object: presses go in through the handler interface, and the
    // answers come from the layer itself.
    engine::PointerPressHandler& pointer = layer;
    engine::UiPointerEvent event;
    pointer.OnPointerDown(event);
    for (const float pause : {0.1f, 0.2f}) {
        pointer.OnPointerUp(event);
        RunSeconds(pause);
        pointer.OnPointerDown(event);
        // A pause of 0.1 s makes a double click and one of 0.2 s does not, so the limit lies
        // somewhere between them.
        EXPECT_EQ(layer.IsDoubleClick(), pause < 0.15f);
    }
    // The pointer is still down here, but a locked player ends the hold all the same.
    const auto hold = GameState::HoldPlayer();
    EXPECT_FALSE(layer.IsHeld());
}

TEST_F(MovementTest, AClickOnTheMoveLayerWalksToThePointer) {
    engine::PointerPressHandler& layer =
        *Spawn("components: [MoveLayer]").GetComponent<MoveLayer>();
    const float target = MainContext::Instance()
                             .GameCamera()
                             ->ScreenToWorld(GameInputManager::Instance().MousePosition())
                             .x;
    // A camera that followed Brask would shift the world under the pointer and carry the goal
    // along with him.
    GameCamera::Instance().SetTarget(nullptr);
    // A press let go of before the next step counts as well as a longer one.
    for (const float held : {0.1f, 0.0f}) {
        Brask().GetTransform().SetPosition(engine::Vec2(target + 0.5f, 0.0f));
        engine::UiPointerEvent event;
        layer.OnPointerDown(event);
        RunSeconds(held);
        layer.OnPointerUp(event);
        RunSeconds(2.0f);
        EXPECT_NEAR(X(Brask()), target, kSlack) << "held for " << held << " s";
    }
}

TEST_F(MovementTest, HoldingTheMoveLayerWalksOnUntilTheKeyTakesOver) {
    MoveLayer& layer = *Spawn("components: [MoveLayer]").GetComponent<MoveLayer>();
    engine::PointerPressHandler& pointer = layer;
    const float target = MainContext::Instance()
                             .GameCamera()
                             ->ScreenToWorld(GameInputManager::Instance().MousePosition())
                             .x;
    Brask().GetTransform().SetPosition(engine::Vec2(target + 3.0f, 0.0f));
    GameCamera::Instance().SetTarget(nullptr);
    engine::UiPointerEvent event;
    pointer.OnPointerDown(event);
    RunSeconds(1.0f);
    EXPECT_TRUE(layer.IsHeld());
    // He started 3 away, so after a second he must have covered more than half a unit with the
    // button still down.
    EXPECT_LT(X(Brask()), target + 2.5f);

    // The key points away from the pointer, so walking right proves that the key has won and the
    // hold is over.
    Steer(1.0f);
    EXPECT_FALSE(layer.IsHeld());
    EXPECT_NEAR(SpeedOf(Brask()), kWalk, kSlack);
}

TEST_F(MovementTest, ANavigationsCallbackMayEndItAgainOrStartTheNext) {
    Brask().StartNavigation(0.2f, false, [this](bool arrived) {
        _outcomes.push_back(arrived);
        // Resetting from inside the callback must not report the same navigation a second time, so
        // the list keeps a single entry.
        Brask().ResetAction();
    });
    RunSeconds(1.0f);
    EXPECT_THAT(_outcomes, ElementsAre(true));

    // The first walk's own result is not noted, so the second true can only come from the walk
    // that its callback started towards -0.5.
    Brask().StartNavigation(0.4f, false,
                            [this](bool) { Brask().StartNavigation(-0.5f, false, Note()); });
    RunSeconds(2.0f);
    EXPECT_THAT(_outcomes, ElementsAre(true, true));
    EXPECT_NEAR(X(Brask()), -0.5f, 1e-4f);
}

TEST_F(MovementTest, WhoeverWaitsForAWalkGoesOnWhenTheWalkerIsGone) {
    // The routine runs on Brask but waits for Velmor's walk, so hiding her must end the wait too;
    // otherwise it would go on for ever.
    const auto waiting = Brask().StartRoutine(AddVelmor(1.0f).StartNavigationIEnum(9.0f, false));
    RunSeconds(0.5f);
    EXPECT_TRUE(waiting);
    GameManager::Instance().HideEntity(kVelmorId);
    RunFrames(3);
    EXPECT_FALSE(waiting);
}

TEST_F(MovementTest, ACompanionCatchesUpKeepsItsDistanceAndStaysWhenTold) {
    // The actions also tell Brask to follow Velmor, to show that the role in the player's hands
    // ignores such an order.
    Spawn(R"(components: [AwakeTrigger: {_actions: [
        CreateEntityAction: {_entityId: 101, _useGlobalPosition: true, _globalPosition: [-2, 0, 0]},
        FollowTargetAction: {_srcEntity: 101, _targetEntity: 1},
        FollowTargetAction: {_srcEntity: 1, _targetEntity: 101}]}])");
    RunSeconds(0.2f);
    RoleController& velmor = *RoleController::Find(kVelmorId);
    // Two units behind, she runs to catch up.
    EXPECT_NEAR(SpeedOf(velmor), kRun, kSlack);
    RunSeconds(2.0f);
    EXPECT_NEAR(X(velmor), -0.39f, 0.02f);
    EXPECT_EQ(Clip(velmor), "idle");
    EXPECT_EQ(X(Brask()), 0.0f) << "the focused role follows nobody";

    // Brask walks left past her, so she has to turn round and ends up on his right, at the same
    // distance as before but on the other side.
    Steer(-1.0f);
    RunSeconds(4.0f);
    Steer(0.0f);
    RunSeconds(1.0f);
    EXPECT_NEAR(X(velmor) - X(Brask()), 0.39f, 0.02f) << "they pass through each other";
    EXPECT_EQ(velmor.Face(), -1);

    Spawn("components: [AwakeTrigger: {_actions: [CancelFollowTargetAction: {_srcEntity: 101}]}]");
    // Brask leaves again, but with the following cancelled she stays where she is.
    Steer(-1.0f);
    EXPECT_EQ(SpeedOf(velmor), 0.0f);
}

TEST_F(MovementTest, AFollowerMakesRoomAndTheRoleAtWorkIsDrawnInFront) {
    // As at the top of a ladder that both have climbed: on one spot, and Brask facing right.
    RoleController& velmor = AddVelmor(0.0f);
    Spawn(
        "components: [AwakeTrigger: {_actions: [FollowTargetAction: {_srcEntity: 101, "
        "_targetEntity: 1}]}]");
    // With no distance between them there is no side to keep to, so she steps back behind the way
    // he faces.
    RunSeconds(2.0f);
    EXPECT_NEAR(X(velmor), -0.4f, 0.03f) << "behind him, at the follower's distance";
    EXPECT_EQ(velmor.Face(), 1) << "and facing him";
    EXPECT_EQ(Clip(velmor), "idle");

    // Walking through her is only passing: she turns and follows.
    Steer(-1.0f);
    RunSeconds(1.5f);
    Steer(0.0f);
    RunSeconds(1.5f);
    EXPECT_NEAR(X(velmor) - X(Brask()), 0.39f, 0.02f);

    const auto order = [](RoleController& role) {
        return role.ModelCom->Body()->GetComponent<engine::SortingGroup>()->SortingOrder();
    };
    // The orders must be equal at the start, or the larger one below would not prove that the
    // action raised it.
    ASSERT_EQ(order(Brask()), order(velmor));
    Brask().SetAction(RoleController::ActionType::SceneHandle);
    RunFrames(2);
    EXPECT_GT(order(Brask()), order(velmor)) << "at work in front";
    Brask().ResetAction();
    RunFrames(2);
    EXPECT_EQ(order(Brask()), order(velmor));
}

TEST_F(MovementTest, TheCameraLeadsAWalkerAndLooksUpOnlyFromStanding) {
    Steer(1.0f);
    // The look key is down for the whole walk, yet only the sideways lead may appear and the view
    // must not rise.
    Press(KeyType::CameraMove, 1.0f);
    RunSeconds(4.0f);
    EXPECT_GT(GameCamera::Instance().RoleOffsetX(), 0.0f);
    EXPECT_EQ(GameCamera::Instance().CameraLookOffset().y, 0.0f);

    Steer(0.0f);
    // Pressed anew while he stands, the same key now raises the view, which reaches its full 0.5
    // within 1.1 s and needs no longer to come back.
    Press(KeyType::CameraMove, 1.0f);
    RunSeconds(1.1f);
    EXPECT_EQ(GameCamera::Instance().CameraLookOffset().y, 0.5f);
    Press(KeyType::CameraMove, 0.0f, KeyState::Up);
    RunSeconds(1.1f);
    EXPECT_EQ(GameCamera::Instance().CameraLookOffset().y, 0.0f);
}

}  // namespace
}  // namespace game
