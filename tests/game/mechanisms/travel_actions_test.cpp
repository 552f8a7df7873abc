/*
 * Checks actions that take the player elsewhere. One fixture builds a maze of like rooms whose
 * doors are scene events running a random teleport, and follows the level, the player's x and the
 * count of right doors. The other runs lists from an object outside the level, to enter and leave
 * a scene game, switch levels or return to the start menu. Both wait for the screen to settle
 * after a journey, since the next step depends on the level reached. A global state set after the
 * action shows whether its list went on.
 */
#include "game/mechanisms/actions/travel_actions.h"

#include "engine/object/scene.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {

/// Holds a list of the actions under test, outside any level.
struct TravelScript final : engine::Component {
    // Lets the YAML in Run fill the member under the key `list`.
    static void Describe(engine::Type<TravelScript>& type) {
        type.Field("list", &TravelScript::list);
    }

    ActionList list;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Has to match the id of Exit in the scene table that the maze fixture writes.
constexpr int kExit = 6;
// Scene events, each of which the rooms run one list for.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kNowhere = 3;
constexpr int kDraw = 4;
// A global state that a list sets after the action under test, if it goes on.
constexpr int kWentOn = 40;

// Gives only the `_actions` part of an event's definition; the room's text adds the id and the
// braces. The rooms are pasted as they are, so "1, 2" becomes the list [1, 2].
std::string Door(std::string_view direction, std::string_view rooms) {
    return fmt::format(
        "_actions: [RandomTeleportAction: {{_sceneId: [{}], _exportRight: {}, _direction: {}}}, "
        "SetStateAction: {{_stateType: GlobalState, _stateId: {}, _value: 1}}]",
        rooms, kExit, direction, kWentOn);
}

/// Shore and Cellar are the maze's rooms, and a level of their chapter its way out. Each has a
/// left door at x = 2 and a right door at x = 8.
class TravelActionsTest : public WorldTest {
protected:
    TravelActionsTest() {
        WriteTable("SceneConfig",
                   "id,path,chapter\n1,Shore,101\n2,Cellar,101\n3,Mill,102\n6,Exit,101\n"
                   "1000,Events,0");
        // One text serves every room, so the same event ids work wherever the player has got to.
        // The effects start inactive and are named by paths from the root.
        const std::string room = fmt::format(
            R"(
- {{name: LeftDoor, position: [2, 0], components: [SceneDoor: {{_doorType: Point}}]}}
- {{name: RightDoor, position: [8, 0], components: [SceneDoor: {{_doorType: Point}}]}}
- {{name: LeftEff, active: false}}
- {{name: RightEff, active: false}}
- name: Maze
  components:
    - SceneEventDefineComponent:
        _data:
          - {{_defineId: {}, {}}}
          - {{_defineId: {}, {}}}
          - {{_defineId: {}, {}}}
          - {{_defineId: {}, _actions: [InitRandomTeleportAction: {{_leftEff: /LeftEff, _rightEff: /RightEff}}]}}
)",
            kLeft, Door("LeftDoor", "1, 2"), kRight, Door("RightDoor", "1, 2"), kNowhere,
            Door("RightDoor", "1, 1"), kDraw);
        for (const char* level : {"Shore", "Cellar", "Exit"}) {
            WriteLevel(level, room);
        }
        StartGame();
    }

    /// Goes through a door of the room that the player is in.
    void Take(int door) {
        // Settling matters when doors are taken in a row: the next event must reach the lists of
        // the room just entered, not those of the one being left.
        EventMgr::Send(EventList::TriggerSceneEvent, door);
        Settle();
    }
    // Fixes the way on, which the draw would otherwise pick at random.
    static void SetWayOn(RandomDirection direction) {
        GameState::Flags().RandomDirection = direction;
    }
    static int Count() { return GameState::Flags().TeleportCount; }
};

TEST_F(TravelActionsTest, ThreeRightDoorsInARowLeadOutAndAWrongOneStartsAgain) {
    SetWayOn(RandomDirection::RightDoor);
    // The current room is left out of the choice, so with two rooms the random pick has one
    // outcome and the levels can be checked exactly.
    Take(kRight);
    EXPECT_EQ(Level(), kCellar) << "a right door leads to another room";
    EXPECT_NEAR(X(), 2.0f, 0.01f) << "arriving by the opposite door";
    EXPECT_EQ(Count(), 1);
    Take(kRight);
    EXPECT_EQ(Level(), kShore);
    EXPECT_EQ(Count(), 2);

    // Taken at a count of 2, one short of the way out, to show that a mistake throws away the
    // whole run and not just one step.
    Take(kLeft);
    EXPECT_EQ(Level(), kCellar) << "a wrong door leads on too";
    EXPECT_NEAR(X(), 8.0f, 0.01f);
    EXPECT_EQ(Count(), 0);

    // The count is 0 here, so the new direction starts a fresh run of three: Cellar to Shore, back
    // to Cellar, then out.
    SetWayOn(RandomDirection::LeftDoor);
    Take(kLeft);
    Take(kLeft);
    EXPECT_EQ(Level(), kCellar);
    Take(kLeft);
    EXPECT_EQ(Level(), kExit);
    EXPECT_NEAR(X(), 8.0f, 0.01f);
    EXPECT_EQ(Count(), 0) << "a later walk through the maze counts afresh";
    EXPECT_EQ(Game().GetGlobalState(kWentOn), 0) << "nothing after a teleport runs";
}

TEST_F(TravelActionsTest, AMazeWithNoOtherRoomIsAnErrorAndGoesNowhere) {
    SetWayOn(RandomDirection::LeftDoor);
    // Both entries are room 1, where the player already is, so leaving out the current room
    // empties the choice.
    Take(kNowhere);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("随机传送没有可去的场景:1 1")));
    EXPECT_EQ(Level(), kShore);
    EXPECT_NEAR(X(), 1.0f, 0.01f);
    EXPECT_EQ(Game().GetGlobalState(kWentOn), 0) << "the list ends there";
    // A teleport that fails must not leave the player without control.
    EXPECT_TRUE(GameState::IsEnabledPlayerAndInput());
}

TEST_F(TravelActionsTest, TheDrawLightsTheEffectOfTheOtherSide) {
    int rights = 0;
    constexpr int kDraws = 40;
    for (int i = 0; i < kDraws; ++i) {
        // Both are put out before each draw, so an effect still lit from the last round cannot
        // pass for this one's.
        InLevel("LeftEff").SetActive(false);
        InLevel("RightEff").SetActive(false);
        EventMgr::Send(EventList::TriggerSceneEvent, kDraw);
        RunFrames(2);
        const bool right = GameState::Flags().RandomDirection == RandomDirection::RightDoor;
        rights += right ? 1 : 0;
        EXPECT_EQ(InLevel("LeftEff").IsActiveSelf(), right);
        EXPECT_EQ(InLevel("RightEff").IsActiveSelf(), !right);
    }
    // Both sides have to turn up. If the draw is even, 40 equal results have a chance of 2 in
    // 2^40, so a failure by bad luck is not to be expected.
    EXPECT_GT(rights, 0);
    EXPECT_LT(rights, kDraws);
}

/// A scene game with no rules, and lists that stand beside the world.
class LeavingTest : public WorldTest {
protected:
    LeavingTest() {
        // The type, the table and the scene game's resource are all in place before the game
        // starts.
        Types().Add<TravelScript>();
        WriteTable("SceneGameConfig", "id,name,path\n8,Boxes,Boxes");
        WriteResource("Boxes.yaml", "name: Boxes");
        StartGame();
    }

    /// Runs a list of an object at x = 10, and waits until the screen is clear again.
    void Run(std::string_view actions) {
        const auto script =
            Spawn(fmt::format("position: [10, 0]\ncomponents: [TravelScript: {{list: [{}]}}]",
                              actions))
                .GetComponent<TravelScript>();
        // The list is not part of a level, so it is bound and initialised by hand before it can
        // run.
        script->list.BindTarget(script);
        script->list.OnInitialize();
        script->list.DoAction();
        Settle();
    }
    // True while the handle to the running scene game is set.
    static bool InSceneGame() { return static_cast<bool>(Game().SceneGame()); }
};

TEST_F(LeavingTest, ASceneGameIsLeftForTheLevelItReplacedOrForADoorOfAnother) {
    Run("ToSceneGameAction: {_id: 8}");
    EXPECT_TRUE(InSceneGame());
    // No level is loaded while the scene game runs.
    EXPECT_EQ(Level(), 0);
    Run("ToSceneGameAction: {_ExitGame: true}");
    EXPECT_FALSE(InSceneGame());
    EXPECT_EQ(Level(), kShore);
    EXPECT_NEAR(X(), 1.0f, 0.01f);

    Run("ToSceneGameAction: {_id: 8}");
    // With a level and a door named, the way out leads to Cellar's Gate at x = 5 instead of back
    // to Shore.
    Run("ToSceneGameAction: {_ExitGame: true, _TPid: 2, _doorname: Gate}");
    EXPECT_FALSE(InSceneGame());
    EXPECT_EQ(Level(), kCellar);
    EXPECT_NEAR(X(), 5.0f, 0.01f);
}

TEST_F(LeavingTest, ASwitchPlacesThePlayerAtItsOffsetAndEndsItsList) {
    // The object with the list is at x = 10, so an offset taken from it would put the player at
    // 13.
    Run("SwitchSceneAction: {_sceneId: 2, _targetLocalPosition: [3, 0, 0]}, "
        "SetStateAction: {_stateType: GlobalState, _stateId: 40, _value: 1}");
    EXPECT_EQ(Level(), kCellar);
    EXPECT_NEAR(X(), 3.0f, 0.01f) << "not beside the action's owner";
    EXPECT_EQ(Game().GetGlobalState(40), 0);
}

TEST_F(LeavingTest, BackToTheStartMenuSavesAndEndsThePlayThrough) {
    // Counted beforehand, so that saves made earlier do not matter and just one new save is
    // accepted.
    const std::size_t saves = Game().AutoSaveWorldData().size();
    Run("BackMainPanelAction");
    RunUntil([] { return !Game().IsPlaying() && GameUI::IsShown("StartPanel"); });
    EXPECT_EQ(Game().AutoSaveWorldData().size(), saves + 1);
}

}  // namespace
}  // namespace game
