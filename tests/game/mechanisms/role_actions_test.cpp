/*
 * Plays scripted actions on two roles in a small level. Enter turns each action list into a level
 * object, a cue, whose final action writes the cue's number into one shared global state. Play
 * clears that state, starts a cue and reports what the state holds just afterwards, while IsDone
 * asks again later for cues that take time. Enter has to come first, since it writes the level,
 * starts the game and brings in the second role.
 */
#include "game/core/events/event_mgr.h"
#include "game/entities/components/property_component.h"
#include "game/scene/events/action_list_mono.h"
#include "game_support/world_test.h"

namespace game {
namespace {

constexpr int kDoneState = 5;  ///< Set by the last action of a cue that ran to its end.

/// Brask at x = 1, Velmor at x = 3, and cues at x = 2 that the tests fill.
class RoleActionsTest : public WorldTest {
protected:
    /// Each cue is a list of actions, followed by one that notes its success.
    void Enter(std::initializer_list<std::string_view> cues) {
        std::string children;
        int number = 0;
        for (const std::string_view cue : cues) {
            // The value is number + 1, so that 0 is left to mean that no cue has finished: Cue0
            // writes 1, Cue1 writes 2.
            children += fmt::format(
                "- {{name: Cue{}, position: [2, 0], components: [ActionListMono: {{_actionList: "
                "[{}, SetStateAction: {{_stateType: GlobalState, _stateId: {}, _value: "
                "{}}}]}}]}}\n",
                number, cue, kDoneState, number + 1);
            ++number;
        }
        WriteLevel("Shore", children + "- {name: Shelf, position: [6, 1]}");
        StartGame();
        // Velmor can only be added once the game is running; the two frames let the new role
        // settle in before a cue uses it.
        Game().CreateEntity(kVelmorId, {3, 0, 0});
        RunFrames(2);
    }

    /// Gives the number of the cue, counting from 1, once it has succeeded.
    int Play(int cue) {
        // Without the reset, the success of an earlier cue could be taken for this one's. A result
        // of 0 means that the list is still waiting or has ended early.
        Game().SetGlobalState(kDoneState, 0);
        InLevel(fmt::format("Cue{}", cue)).GetComponent<ActionListMono>()->DoAction();
        RunFrames();
        return Game().GetGlobalState(kDoneState);
    }
    // Cues are counted from 0 here, as in Play's argument, but from 1 in the state.
    static bool IsDone(int cue) { return Game().GetGlobalState(kDoneState) == cue + 1; }

    // Dereferences what Find gives, so it is only for roles that are in the level.
    static RoleController& Role(int id) { return *RoleController::Find(id); }
};

TEST_F(RoleActionsTest, OneActionWalksTwoRolesAndWaitsForBoth) {
    // Targets are relative to the cue at x = 2. In the first cue Brask goes to 2 + 2 = 4 and
    // Velmor to 2 - 1.5 = 0.5; the second sends them to 1 and 4, and the third sends Brask to 3.
    Enter(
        {"SetDoubleEntityNavigation: {_entityId1: 1, _LocalPosition1: [2, 0, 0], _isLeft1: "
         "true, _entityId2: 101, _LocalPosition2: [-1.5, 0, 0]}",
         "SetDoubleEntityNavigation: {_entityId1: 1, _LocalPosition1: [-1, 0, 0], _entityId2: "
         "101, _LocalPosition2: [2, 0, 0], _wait: false}",
         "SetDoubleEntityNavigation: {_entityId1: 1, _LocalPosition1: [1, 0, 0], _entityId2: 7}"});
    Play(0);
    // Velmor has 2.5 to walk and Brask 3, so this moment falls between the two arrivals. A list
    // that waited for one role only would be done by now.
    RunUntil([] { return std::abs(X(kVelmorId) - 0.5f) < 0.01f; });
    EXPECT_FALSE(IsDone(0)) << "Brask has further to go";
    RunUntil([] { return IsDone(0); });
    EXPECT_NEAR(X(kBraskId), 4, 0.01f);
    EXPECT_EQ(Role(kBraskId).Face(), -1);
    EXPECT_EQ(Role(kVelmorId).Face(), 1);

    EXPECT_EQ(Play(1), 2) << "without waiting";
    RunUntil(
        [] { return std::abs(X(kVelmorId) - 4) < 0.01f && std::abs(X(kBraskId) - 1) < 0.01f; });

    // The list stops short of its last action, yet Brask's half of the walk is carried out, as the
    // next line waits to see.
    EXPECT_EQ(Play(2), 0) << "there is no second role";
    RunUntil([] { return std::abs(X(kBraskId) - 3) < 0.01f; });
}

TEST_F(RoleActionsTest, AWalkEndsWhenItsRoleLeavesTheLevel) {
    // The target is x = 10, too far from x = 3 to be reached in the second that follows.
    Enter({"SetEntityNavigation: {_entityId: 101, _targetLocalPosition: [8, 0, 0]}"});
    Play(0);
    RunSeconds(1.0f);
    EXPECT_FALSE(IsDone(0));
    // The role never arrives, so the walk has to notice that it is gone, or the list would wait
    // for ever.
    Game().HideEntity(kVelmorId);
    RunFrames(3);
    EXPECT_TRUE(IsDone(0));
    EXPECT_FALSE(Game().FindEntityInstance(kVelmorId));
}

TEST_F(RoleActionsTest, LocksAreSharedByTheLossOfControlButNotByPlayerOperations) {
    Enter({"AbleInputControl: {_IsOpen: true, _entityId: 1, _DisableMove: true}",
           "AbleInputControl: {_IsOpen: true, _entityId: 1, _DisablePlayer: true}",
           "AbleInputControl: {_entityId: 1}", "SetPlayerOperationAction: {_isEnable: false}",
           "SetPlayerOperationAction: {_isEnable: true}"});
    Play(0);
    Play(1);
    // The same lock is taken twice to show that it does not add up; otherwise the single release
    // in the third cue would leave the player locked.
    Play(1);
    EXPECT_FALSE(GameState::IsEnabledMove1());
    EXPECT_FALSE(GameState::IsEnabledPlayer());
    Play(2);
    EXPECT_TRUE(GameState::IsEnabledMove1());
    EXPECT_TRUE(GameState::IsEnabledPlayer()) << "one release for all of them";

    Play(3);
    Play(4);
    EXPECT_FALSE(GameState::IsEnabledPlayer()) << "another action is another token";
}

TEST_F(RoleActionsTest, RolesAreDressedSpedUpMovedAndFocused) {
    WriteTable("PlayerSkinConfig", "id,entity_id,skin_name\n1,1,skin\n103,1,skin03");
    Enter({"SetPlayerSkinAction: {_skin: 103}, SetEntitySkinAction: {_entity: 101, _skinName: x}",
           "SetPlayerSkinAction: {_skin: 0}, ModifySpeedAction: {_entity: 101, newSpeed: 2}",
           "SetEntityPositionAction: {_entityId: 101, _targetLocalPosition: [4, 0, 0]},"
           "SetEntityParentAction: {_entity: 101, _parent: ../Shelf}",
           "FocusPlayerAction: {_id: 101}"});
    EXPECT_EQ(Play(0), 1);
    EXPECT_EQ(Role(kBraskId).GetSkin(), "skin03");
    EXPECT_EQ(Role(kVelmorId).GetSkin(), "x");
    EXPECT_EQ(Play(1), 2);
    EXPECT_EQ(Role(kBraskId).GetSkin(), "") << "a skin without a row is the plain look";
    EXPECT_EQ(Role(kVelmorId).PropertyCom->MoveSpeed(), 2);

    // The cue's x of 2 plus 4 puts Velmor at 6 before it is handed to Shelf, itself at x = 6. Had
    // the local position been kept instead, Velmor would end up at 12.
    EXPECT_EQ(Play(2), 3);
    EXPECT_EQ(Role(kVelmorId).Owner().Parent()->Name(), "Shelf");
    EXPECT_NEAR(X(kVelmorId), 6, 0.01f) << "where it was put, not moved with the shelf";

    int changes = 0;
    EventMgr::Register(EventList::OnFocusPlayerChanged, [&] { ++changes; });
    Play(3);
    // Focusing the role that already has the focus raises no second event.
    Play(3);
    EXPECT_EQ(TheWorld().FocusPlayerId(), kVelmorId);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace game
