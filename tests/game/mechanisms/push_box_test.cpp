/*
 * Plays a push-box room built from YAML, with two roles, a statue on its way to a plate, a door, a
 * chest and a monster. Open starts the game and opens the room as a scene game; after that the
 * helpers find pieces by path, send keys and let time pass. Key sends a game key event to its
 * listeners, while Ui goes through the input manager, which is how a pop-up is reached. RunList
 * runs push-box actions from a component of its own, beside the lists in the room.
 */
#include <climits>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphics/canvas_group.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/mechanisms/pushbox/door.h"
#include "game/mechanisms/pushbox/monster_controller.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/mechanisms/pushbox/pressure_plate.h"
#include "game/mechanisms/pushbox/push_box_action.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/mechanisms/pushbox/push_box_main_panel.h"
#include "game/mechanisms/pushbox/statue.h"
#include "game/mechanisms/pushbox/trigger.h"
#include "game/scene/scene_state.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {

// Holds a list of push-box actions read from YAML. It does nothing by itself: RunList binds,
// initializes and runs the list by hand.
struct RoomScript final : engine::Component {
    static void Describe(engine::Type<RoomScript>& type) { type.Field("list", &RoomScript::list); }

    ActionListOf<PushBoxAction> list;
};

namespace {

constexpr int kRooms = 60026;
constexpr int kKey = 1;
// The id of the state named focus in the room's SceneState; it reads 1 once P2 has the focus.
constexpr int kFocusState = 7;

// Two roles at the foot of a room: P1 below a statue and a plate that holds the door open for a
// while, P2 to the right. A key opens a chest by the door, and a monster patrols far to the east.
constexpr std::string_view kRoom = R"(
name: Rooms
components:
  - SceneState: {_states: [{_id: 7, _name: focus}, {_id: 1, _name: dialog}]}
  - PushBoxController: {_p1: P1, _p2: P2, _state: /, _isEnableSwitch: true}
children:
  - name: P1
    tag: Player
    layer: 8
    position: [0, -1.2]
    components:
      - Rigidbody: {gravityScale: 0, freezeRotation: true}
      - CircleCollider: {radius: 0.2}
      - PlayerController: {}
  - name: P2
    tag: Player
    layer: 8
    position: [2, -1.2]
    components:
      - Rigidbody: {gravityScale: 0, freezeRotation: true}
      - CircleCollider: {radius: 0.2}
      - PlayerController: {}
  - name: Statue
    layer: 27
    components:
      - Rigidbody: {gravityScale: 0, freezeRotation: true, mass: 1000, drag: 8}
      - BoxCollider: {size: [0.6, 0.6], offset: [0, 0.35]}
      - Statue: {_canPush: [/P1]}
  - name: Plate
    position: [0, 1.4]
    components:
      - BoxCollider: {size: [0.3, 0.3], trigger: true}
      - PressurePlate:
          _allowTargets: [/Statue]
          _delay: 0.5
          _onPress: [OpenDoor: {_door: /Door}, Wait: {_time: 2}, CloseDoor: {_door: /Door}]
          _onUnPress: [CloseDoor: {_door: /Door}]
  - {name: Door, position: [0, 4], components: [Door: {}]}
  - name: Chest
    position: [-3, -1.2]
    components:
      - BoxCollider: {size: [1, 1], trigger: true}
      - Trigger:
          _condition: [HasItem: {_id: 1}]
          _onTrigger: [RemoveItem: {_id: 1}, OpenDoor: {_door: /Door}]
  - {name: Wall, layer: 26, position: [-6, 0], components: [BoxCollider: {size: [1, 1]}]}
  - {name: Path, position: [20, 0], children: [{name: A}, {name: B, position: [0, 3]}]}
  - name: Monster
    position: [20, 0]
    components:
      - Rigidbody: {gravityScale: 0, freezeRotation: true}
      - CircleCollider: {radius: 0.2, trigger: true}
      - MonsterController: {_path: /Path, _startPoint: /Path/A}
)";

class PushBoxTest : public WorldTest {
protected:
    PushBoxTest() {
        // The templates that RunList writes name this component, so the type has to be registered
        // before the first of them is spawned.
        Types().Add<RoomScript>();
        UseShipped("Cursors");
        WriteTable("SceneGameConfig", fmt::format("id,name,path\n{},Rooms,Rooms", kRooms));
        WriteTable("PushBoxItemConfig", "id,name,path\n1,Key,KeyIcon");
        WriteResource("KeyIcon.yaml", "name: KeyIcon");
        // A small HUD with just the children that the panel's fields name. The CanvasGroup is
        // there for the test that reads its alpha.
        WriteResource("UI/PushBoxMainPanel.yaml", R"(
            components:
              - CanvasGroup: {}
              - PushBoxMainPanel: {_switchMain: Switch, _itemParent: Items, _itemMain: Items}
            children: [{name: Switch}, {name: Items}])");
        WriteResource("Rooms.yaml", kRoom);
    }

    void Open() {
        StartGame();
        Game().OpenSceneGame(kRooms);
        Settle();
    }

    // The scene game is looked up on every call, so after a restart this gives the new room. It
    // needs Open to have run and the path to exist, as both results are dereferenced.
    static engine::SceneObject& Room(std::string_view path = {}) {
        return path.empty() ? *Game().SceneGame() : *Game().SceneGame()->Find(path);
    }
    template <class T>
    static engine::Ref<T> Piece(std::string_view path) {
        return Room(path).GetComponent<T>();
    }
    static engine::Ref<PlayerController> P1() { return Piece<PlayerController>("P1"); }
    static engine::Ref<PlayerController> P2() { return Piece<PlayerController>("P2"); }
    static engine::Vec2 At(std::string_view path) {
        return engine::Vec2(Room(path).GetTransform().Position());
    }
    static bool IsDoorOpen() { return Piece<Door>("Door")->IsOpen(); }

    static void Key(KeyType key, KeyState state, engine::Vec2 value = {}) {
        // The x of the direction is sent a second time as the event's single value.
        EventMgr::Send(EventList::GameKeyEvent, KeyEventData{value, value.x, state, key});
    }
    // One Down keeps the role walking for the whole stretch, so the Up has to follow or it would
    // walk on into the next step of the test.
    void Walk(engine::Vec2 direction, float seconds) {
        Key(KeyType::Move, KeyState::Down, direction);
        RunSeconds(seconds);
        Key(KeyType::Move, KeyState::Up, direction);
    }
    // Like Walk, but the key is let go when the condition holds instead of after a fixed time.
    void WalkUntil(engine::Vec2 direction, const std::function<bool()>& condition) {
        Key(KeyType::Move, KeyState::Down, direction);
        RunUntil(condition);
        Key(KeyType::Move, KeyState::Up, direction);
    }
    static void Ui(KeyType key, KeyState state = KeyState::Down, engine::Vec2 value = {}) {
        GameInputManager::Instance().SendEvent({value, value.x, state, key});
    }
    /// Each list is a template of its own, since the store keeps what it has read.
    void RunList(std::string_view actions) {
        const std::string name = fmt::format("Script{}", ++_scripts);
        WriteResource(name + ".yaml",
                      fmt::format("components: [RoomScript: {{list: [{}]}}]", actions));
        const auto script = Spawn("template: " + name).GetComponent<RoomScript>();
        // The list is bound to its component first, then initialized, and run last.
        script->list.BindTarget(script);
        script->list.OnInitialize();
        script->list.DoAction();
        // Three frames give the short lists used here time to take effect before the test reads
        // the result.
        RunFrames(3);
    }

private:
    int _scripts = 0;
};

TEST_F(PushBoxTest, AStatueOnATimedPlateHoldsTheDoorOpenForAWhile) {
    Open();
    EXPECT_EQ(PlayerController::Instance(), P1());
    const auto plate = Piece<PressurePlate>("Plate");
    // The plate's lower edge is at 1.4 - 0.15 = 1.25 and the statue's top at 0.35 + 0.3 = 0.65, so
    // the statue has to go up about 0.6 before they meet. The slight lean to the right checks that
    // the push stays on one axis.
    Key(KeyType::Move, KeyState::Down, {0.1f, 1.0f});
    RunUntil([&] { return plate->IsPress(); });
    EXPECT_EQ(P1()->BoundStatue(), Piece<Statue>("Statue")) << "it pushes the statue";
    Key(KeyType::Move, KeyState::Up);
    RunFrames(2);
    EXPECT_FALSE(P1()->BoundStatue()) << "and lets it go when it stops";
    EXPECT_NEAR(At("Statue").x, 0.0f, 0.02f) << "straight up, though the role leans";
    EXPECT_FALSE(IsDoorOpen()) << "the plate holds before it acts";
    // The plate has a delay of 0.5 seconds, so 0.6 is enough for its list to start and open the
    // door.
    RunSeconds(0.6f);
    EXPECT_TRUE(IsDoorOpen());
    // The list waits 2 seconds and then closes the door itself. The statue is still on the plate,
    // so it is not the release that closes it.
    RunSeconds(2.0f);
    EXPECT_FALSE(IsDoorOpen()) << "the time ran out";

    // Taken off the plate within its hold time, the statue opens nothing.
    Piece<Statue>("Statue")->ResetPosition();
    RunFrames(3);
    EXPECT_FALSE(plate->IsPress());
    EXPECT_NEAR(At("Statue").y, 0.0f, 0.01f);
    // The role walked up behind the statue, so it is put back below it for the second push.
    P1()->GetTransform().SetPosition(engine::Vec2(0.0f, -1.2f));
    WalkUntil({0.0f, 1.0f}, [&] { return plate->IsPress(); });
    Piece<Statue>("Statue")->ResetPosition();
    // One second is twice the plate's delay, so a press that was not dropped would have opened the
    // door by now.
    RunSeconds(1.0f);
    EXPECT_FALSE(IsDoorOpen());
}

TEST_F(PushBoxTest, StatuesMoveOnlyForTheirRolesAndStopAtWalls) {
    Open();
    Key(KeyType::SwitchRole, KeyState::Down);
    // Switching locks input for a moment, and the walk below needs it back.
    RunSeconds(0.6f);
    // P2 takes P1's place under the statue, and P1 is moved out of reach so that it cannot do the
    // pushing.
    P2()->GetTransform().SetPosition(engine::Vec2(0.0f, -1.2f));
    P1()->GetTransform().SetPosition(engine::Vec2(5.0f, -1.2f));
    RunFrames(2);
    Walk({0.0f, 1.0f}, 1.0f);
    EXPECT_FALSE(P2()->BoundStatue()) << "the statue is not P2's to push";
    EXPECT_NEAR(At("Statue").y, 0.0f, 0.05f);

    const auto statue = Piece<Statue>("Statue");
    // The wall at x = -6 is 1 wide, so its right side is at -5.5. The statue's box reaches 0.3 to
    // the left of -5.2, which puts the two edge to edge.
    statue->GetTransform().SetPosition(engine::Vec2(-5.2f, 0.0f));
    RunFrames(1);
    EXPECT_TRUE(statue->IsColliderWall({-1.0f, 0.0f}));
    EXPECT_FALSE(statue->IsColliderWall({1.0f, 0.0f})) << "its own collider does not count";
}

TEST_F(PushBoxTest, TheRolesSwitchAndTheOtherFollowsWhenTold) {
    Open();
    RunSeconds(1.0f);
    EXPECT_EQ(P2()->FollowedRole(), P1()) << "P2 follows from the start";
    // The place to follow is taken as half a unit below P1, at (0, -1.7). P2 starts about 2.06
    // away from it, so it must have walked to come within 0.6.
    EXPECT_LT(engine::Length(At("P2") - (At("P1") - engine::Vec2(0.0f, 0.5f))), 0.6f);

    Key(KeyType::SwitchRole, KeyState::Down);
    RunFrames(1);
    EXPECT_EQ(PlayerController::Instance(), P2());
    EXPECT_FALSE(GameState::IsEnabledInput()) << "a moment's lock while the portraits turn";
    EXPECT_EQ(Room().GetComponent<SceneState>()->GetState(kFocusState), 1);
    EXPECT_FALSE(P2()->FollowedRole());
    // Switching ends the following without turning it round: P1 does not start to follow P2 until
    // a Follow action says so.
    EXPECT_FALSE(P1()->FollowedRole()) << "the one left behind stays";
    RunSeconds(0.6f);
    EXPECT_TRUE(GameState::IsEnabledInput());

    const engine::Vec2 left = At("P1");
    const engine::Vec2 start = At("P2");
    Walk({1.0f, 0.0f}, 0.5f);
    // Half a second covers about 2.1 units, so a role walks at roughly 4.2 units a second.
    EXPECT_NEAR(At("P2").x - start.x, 2.1f, 0.2f);
    EXPECT_NEAR(At("P1").x, left.x, 0.01f);

    RunList("Follow: {}");
    // P1 has to make up the 2 units between the roles and the stretch just walked, while P2 keeps
    // moving, hence the longer walk.
    Walk({1.0f, 0.0f}, 1.5f);
    EXPECT_EQ(P1()->FollowedRole(), P2());
    // P2 walks to the right, so the place behind it is half a unit to its left.
    EXPECT_LT(engine::Length(At("P1") - (At("P2") - engine::Vec2(0.5f, 0.0f))), 0.7f)
        << "it caught up, and walks behind";

    // With switching off, neither the key nor the button moves the focus.
    RunList("SetSwitchPlayer: {_isEnable: false}");
    // P2 has the focus here, so a switch that went through would hand it to P1.
    Key(KeyType::SwitchRole, KeyState::Down);
    RunSeconds(0.6f);
    EXPECT_EQ(PlayerController::Instance(), P2());
    EXPECT_TRUE(GameUI::FindUI<PushBoxMainPanel>()->Owner().Find("Switch")->IsActiveSelf())
        << "the switch stays on the HUD once shown";
}

TEST_F(PushBoxTest, TheSwitchLockIsGivenBackWhenTheHudGoesDuringIt) {
    Open();
    Key(KeyType::SwitchRole, KeyState::Down);
    RunFrames(1);
    // One frame after the key the switch has just begun. Turning the HUD off now cuts it short,
    // and the input lock must not stay behind.
    GameUI::FindUI<PushBoxMainPanel>()->Owner().SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(GameState::IsEnabledInput());
    GameUI::FindUI<PushBoxMainPanel>()->Owner().SetActive(true);
    Key(KeyType::SwitchRole, KeyState::Down);
    RunSeconds(0.6f);
    // The first press gave the focus to P2, so a working second press gives it back to P1.
    EXPECT_EQ(PlayerController::Instance(), P1()) << "the key still works after the HUD came back";
}

TEST_F(PushBoxTest, ATriggerSpendsTheItemThatItAsksFor) {
    Open();
    // This is the chest's own position, so the role stands inside its trigger box and the missing
    // key is all that keeps it from being chosen.
    P1()->GetTransform().SetPosition(engine::Vec2(-3.0f, -1.2f));
    RunFrames(3);
    EXPECT_FALSE(P1()->SelectedTrigger()) << "without the key the chest cannot be chosen";

    RunList("GainItem: {_id: 1}");
    EXPECT_TRUE(P1()->HasItem(kKey));
    EXPECT_EQ(GameUI::FindUI<PushBoxMainPanel>()->ItemIcons().size(), 1u);
    // The role has stood in the box since before it had the key, so it is told to choose again.
    EventMgr::Send(EventList::UpdatePlayerTrigger);
    ASSERT_EQ(P1()->SelectedTrigger(), Piece<Trigger>("Chest"));

    Key(KeyType::Trigger, KeyState::Down);
    RunFrames(3);
    // The chest's list takes the key first and then opens the door; the HUD's icon goes with the
    // key.
    EXPECT_FALSE(P1()->HasItem(kKey));
    EXPECT_TRUE(IsDoorOpen());
    EXPECT_TRUE(GameUI::FindUI<PushBoxMainPanel>()->ItemIcons().empty());
    RunSeconds(0.2f);
    // The role has not moved, but without the key the chest's condition fails again.
    EXPECT_FALSE(P1()->SelectedTrigger()) << "the roles chose again once the list had run";
}

TEST_F(PushBoxTest, TheMonsterCatchesACarelessRoleAndTheBoxShowsOnce) {
    Open();
    // Keeps P2 from coming along to the monster.
    RunList("UnFollow: {}");
    // The monster patrols from (20, 0) to (20, 3), so this spot lies on its way.
    P1()->GetTransform().SetPosition(engine::Vec2(20.0f, 1.0f));
    const auto controller = PushBoxController::Instance();
    RunUntil([&] { return controller->IsFail(); });
    RunSeconds(0.5f);
    ASSERT_TRUE(GameUI::IsShown("ConfirmPanel"));

    // Dismissed, the box leaves the game running, and later catches show nothing.
    Ui(KeyType::CloseExitMenu);
    RunSeconds(0.5f);
    EXPECT_FALSE(GameUI::IsShown("ConfirmPanel"));
    // The same controller means that dismissing the box did not rebuild the room.
    EXPECT_EQ(PushBoxController::Instance(), controller);
    // The role still stands in the monster's path, which gives a second catch time to show its
    // box.
    RunSeconds(1.0f);
    EXPECT_FALSE(GameUI::IsShown("ConfirmPanel"));
    EXPECT_TRUE(GameState::IsEnabledPlayer());
}

TEST_F(PushBoxTest, RestartingAfterACatchBuildsTheRoomsAfresh) {
    Open();
    // The open door and the key are changes that a fresh room must not have, which is how it is
    // told from the old one.
    Piece<Door>("Door")->Open();
    RunList("GainItem: {_id: 1}");
    EXPECT_TRUE(IsDoorOpen());
    const auto before = PushBoxController::Instance();
    // The failure is shown directly, so the test does not depend on the monster.
    before->ShowFail();
    RunSeconds(0.5f);
    const auto box = GameUI::FindUI<ConfirmPanel>();
    ASSERT_TRUE(box);
    box->OnConfirmAct();
    // Confirming replaces the room over some frames, so the new controller is read after they have
    // passed.
    Settle();

    const auto after = PushBoxController::Instance();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    EXPECT_FALSE(after->IsFail());
    EXPECT_FALSE(IsDoorOpen());
    // P1 is looked up in the new room here, so this compares the focus with the new role.
    EXPECT_EQ(PlayerController::Instance(), P1()) << "the old roles did not take the focus away";
    EXPECT_FALSE(P1()->HasItem(kKey));
    EXPECT_TRUE(GameUI::IsShown<PushBoxMainPanel>()) << "the old controller left the HUD alone";
    EXPECT_TRUE(GameState::IsEnabledPlayer());
}

TEST_F(PushBoxTest, AMonsterBlockedOnItsWayToItsFirstPointStandsStill) {
    Open();
    WriteResource("Lonely.yaml", R"(
        position: [40, 0]
        children:
          - {name: Path, children: [{name: A, position: [0, 3]}]}
          - {name: Box, tag: PushBoxSpiderBox, layer: 2, position: [0, 0.4],
             components: [BoxCollider: {size: [1, 0.2], trigger: true}]}
          - name: Monster
            components:
              - Rigidbody: {gravityScale: 0}
              - CircleCollider: {radius: 0.2, trigger: true}
              - MonsterController: {_path: ../Path})");
    engine::SceneObject& place = Spawn("template: Lonely");
    RunSeconds(2.0f);
    const auto monster = place.Find("Monster")->GetComponent<MonsterController>();
    // The box's lower edge is at 0.4 - 0.1 = 0.3 and the monster's top at 0.2, so the way to the
    // point at height 3 is closed almost from the start. With no _startPoint given, that is the
    // monster's first walk.
    EXPECT_FALSE(monster->IsMove());
    EXPECT_LT(monster->GetTransform().Position().y, 0.5f);
}

TEST_F(PushBoxTest, AMonsterPatrolsBackAndForthAndWaitsAtEachPoint) {
    Open();
    WriteResource("Patrol.yaml", R"(
        position: [60, 0]
        children:
          - name: Path
            children:
              - {name: A, components: [PathPoint: {}]}
              - {name: B, position: [0, 3], components: [PathPoint: {}]}
          - name: Monster
            components:
              - Rigidbody: {gravityScale: 0}
              - CircleCollider: {radius: 0.2, trigger: true}
              - MonsterController: {_path: ../Path, _startPoint: ../Path/A})");
    engine::SceneObject& place = Spawn("template: Patrol");
    const auto monster = place.Find("Monster")->GetComponent<MonsterController>();
    // Current gives a Transform, so the points are compared by theirs.
    const auto point = [&](std::string_view name) {
        return place.Find(name)->GetComponent<engine::Transform>();
    };
    // Enough for the three units from A to B, and short enough to find the monster still waiting
    // there.
    RunSeconds(1.5f);
    EXPECT_EQ(monster->Current(), point("Path/B"));
    EXPECT_FALSE(monster->IsMove()) << "it waits at the far end";
    RunSeconds(2.0f);
    EXPECT_EQ(monster->Current(), point("Path/A")) << "and comes back";
}

TEST_F(PushBoxTest, SetStateStopsAtTheEndsOfTheRange) {
    struct Case {
        int current;
        std::string_view operation;
        int value;
        int expected;
    };
    Open();
    // Results past the range stop at its nearer end. INT_MIN / -1 would be 2147483648, one more
    // than INT_MAX, so it gives INT_MAX. -7 / 2 drops the fraction towards zero and gives -3, and
    // dividing by 0 gives 0.
    for (const Case& c : {Case{INT_MAX, "Plus", 1, INT_MAX}, Case{INT_MIN, "Minus", 1, INT_MIN},
                          Case{INT_MAX, "Mul", 2, INT_MAX}, Case{INT_MIN, "Div", -1, INT_MAX},
                          Case{-7, "Div", 2, -3}, Case{5, "Div", 0, 0}}) {
        // Each case sets its own starting value, so none builds on the result before it.
        Game().SetGlobalState(40, c.current);
        RunList(
            fmt::format("SetState: {{_stateType: GlobalState, _stateId: 40, _operation: {}, "
                        "_value: {}}}",
                        c.operation, c.value));
        EXPECT_EQ(Game().GetGlobalState(40), c.expected) << c.current << " " << c.operation;
    }
}

// Under a pop-up the keys go to the pop-up, the release of a held move key with them.
TEST_F(PushBoxTest, ARoleWalkingWhenABoxComesUpStaysStillOnceItHasGone) {
    Open();
    RunList("UnFollow: {}");
    Key(KeyType::Move, KeyState::Down, {0.0f, -1.0f});
    RunSeconds(0.2f);
    ConfirmPanel::ShowConfirm(1010118, [] {});
    RunSeconds(0.5f);
    // The release is sent through the input manager while the box is up, so it goes to the pop-up,
    // and the role has to stop without it.
    Ui(KeyType::Move, KeyState::Up, {0.0f, -1.0f});
    Ui(KeyType::CloseExitMenu);
    RunSeconds(0.5f);
    ASSERT_FALSE(GameUI::IsShown("ConfirmPanel"));
    const engine::Vec2 stood = At("P1");
    // At about 4.2 units a second, a role that still took the key as held would be far away after
    // this second.
    RunSeconds(1.0f);
    EXPECT_NEAR(At("P1").y, stood.y, 0.01f) << "the role walked on with no key held";
}

TEST_F(PushBoxTest, TheHudStepsAsideWhileAPopUpIsUp) {
    Open();
    const auto hud =
        GameUI::FindUI("PushBoxMainPanel")->Owner().GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->Alpha(), 1.0f);
    ConfirmPanel::ShowConfirm(1010118, [] {});
    RunSeconds(0.5f);
    EXPECT_EQ(hud->Alpha(), 0.0f);
    // Being invisible does not by itself keep a canvas group from taking the pointer, so this is
    // checked apart from the alpha.
    EXPECT_FALSE(hud->TakesPointer());
    Ui(KeyType::CloseExitMenu);
    RunSeconds(0.5f);
    EXPECT_EQ(hud->Alpha(), 1.0f);
    EXPECT_TRUE(hud->TakesPointer());
}

TEST_F(PushBoxTest, TheExitKeyClosesAPopUpFirstAndThenOpensThePauseMenu) {
    Open();
    ConfirmPanel::ShowConfirm(1010118, [] {});
    RunSeconds(0.5f);
    // This one press may do just one thing: close the box. The pause menu needs a second press,
    // made after the box has had time to go.
    Key(KeyType::ShowExitMenu, KeyState::Down);
    RunSeconds(0.5f);
    EXPECT_FALSE(GameUI::IsShown("ConfirmPanel"));
    EXPECT_FALSE(GameUI::IsShown("ExitPanel")) << "not in the same press";
    Key(KeyType::ShowExitMenu, KeyState::Down);
    RunSeconds(0.5f);
    EXPECT_TRUE(GameUI::IsShown("ExitPanel"));
    // Read while the pause menu is open.
    EXPECT_FALSE(GameState::Flags().CanSaveExit) << "these rooms do not allow a save";
}

}  // namespace
}  // namespace game
