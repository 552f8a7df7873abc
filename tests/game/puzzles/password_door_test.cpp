/*
 * Plays the door puzzle by mouse and by keys, checking that pieces go into sockets, that the right
 * placement opens the door, and that a half-done arrangement survives closing. The fixture builds
 * three linked sockets and two pieces, and the tests read a placement from both ends: the piece's
 * CurrentPoint and the socket's CurrentSetButton. Placing takes two actions, choosing a piece and
 * then a socket, and a close while a piece is chosen merely drops that choice. The last test loads
 * a faulty template directly and checks what it reports.
 */
#include "game/puzzles/locks/password_door.h"

#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kDoor = 9601;
// The template below spells this event id out as 83, so the two must be changed together.
constexpr int kOpened = 83;

/// A door of three sockets in a row, A B C, linked round; two pieces rest in the left column,
/// One above Two, and the answer is One in A, Two in C. Piece 2 comes from no item here.
class PasswordDoorTest : public PuzzleTest {
protected:
    PasswordDoorTest() {
        StubAnimator("TestDoorPiece", {{"idle", 0.1f}, {"put", 0.1f}, {"open", 0.1f}});
        // Up and down link back to the socket itself, as the sockets form a single row; left and
        // right are given by the caller as sibling names.
        const auto socket = [](std::string_view name, int x, std::string_view left,
                               std::string_view right) {
            return fmt::format(
                "  - name: {0}\n    components: [RectTransform: {{size: [150, 150], position: "
                "[{1}, 0]}}, UiImage, PasswordDoorPoint: {{_up: ., _down: ., _left: ../{2}, "
                "_right: ../{3}}}]\n    children: [{{name: Light, active: false, components: "
                "[RectTransform]}}]\n",
                name, x, left, right);
        };
        // The pieces stand at y 123 and -123 in one column, 246 apart, which is the distance the
        // key walk has to cover. Mark starts inactive, so seeing it active shows that the piece
        // was judged right.
        const auto piece = [](std::string_view name, int y) {
            return fmt::format(
                "  - name: {0}\n    components: [RectTransform: {{size: [120, 120], position: "
                "[-700, {1}]}}, UiImage, Animator: {{controller: UI/TestDoorPiece}}, "
                "NavigationButton: {{_buttonType: true}}, PasswordDoorButton: {{_successObj: "
                "Mark}}]\n    children: [{{name: Mark, active: false, components: "
                "[RectTransform]}}]\n",
                name, y);
        };
        // The arguments fill the placeholders in order, so the children come out as A, B, C, One,
        // Two. The neighbours close a ring: right of C is A and left of A is C.
        WritePuzzle(kDoor, "TestDoor",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - UINavigation: {{_manualControl: true, _navigationItems: [One, Two]}}
  - S03_PasswordDoor:
      _passwordDoorButtons: [One, Two]
      _allPoints: [A, B, C]
      _buttonMap: .
      _button1: One
      _button2: Two
      _speed: 20
      _finish: [TriggerSceneAction: {{_eventId: 83}}]
      _password:
        - {{_passwordDoorPoint: A, _passwordDoorButton: One}}
        - {{_passwordDoorPoint: C, _passwordDoorButton: Two}}
children:
{}{}{}{}{})",
                                socket("A", -200, "C", "B"), socket("B", 0, "A", "C"),
                                socket("C", 200, "B", "A"), piece("One", 123), piece("Two", -123)));
        StartPuzzles();
    }

    engine::Ref<S03_PasswordDoor> OpenDoor() {
        auto door = Open<S03_PasswordDoor>(kDoor);
        // The second piece is one that an item brings; give it as the door would.
        Part(*door, "Two").SetActive(true);
        return door;
    }
    // Gives the name of the socket a piece sits in, or an empty string for a piece that is in
    // none.
    std::string SocketOf(const S03_PasswordDoor& door, std::string_view piece) const {
        const auto at = Part<PasswordDoorButton>(door, piece).CurrentPoint;
        return at ? at->Owner().Name() : "";
    }
    // The first click takes the piece in hand and the second names the socket. The longer second
    // wait gives the piece time to arrive, since callers read its socket at once.
    void Place(const S03_PasswordDoor& door, std::string_view piece, std::string_view socket) {
        Click(door, piece, 0.2f);
        Click(door, socket, 0.8f);
    }
};

TEST_F(PasswordDoorTest, APlacedPieceShowsItsMarkInARightSocketAndAllRightOpensTheDoor) {
    const auto door = OpenDoor();
    Place(*door, "One", "B");
    EXPECT_EQ(SocketOf(*door, "One"), "B");
    EXPECT_FALSE(Part(*door, "One/Mark").IsActiveSelf()) << "B is no answer for One";
    // Moving a placed piece is the same two clicks again; the door has to release B itself, which
    // the CurrentSetButton check confirms.
    Place(*door, "One", "A");
    EXPECT_EQ(SocketOf(*door, "One"), "A");
    EXPECT_TRUE(Part(*door, "One/Mark").IsActiveSelf());
    EXPECT_FALSE(Part<PasswordDoorPoint>(*door, "B").CurrentSetButton) << "B is free again";

    // One is already in A, so this completes the answer. The further second lets the door finish:
    // the event must have been sent exactly once and the panel be gone.
    Place(*door, "Two", "C");
    RunSeconds(1.0f);
    EXPECT_THAT(SceneEvents(), testing::ElementsAre(kOpened));
    EXPECT_FALSE(GameUI::IsShown("TestDoor"));
}

TEST_F(PasswordDoorTest, ASocketClickWithNoPieceInHandPlacesNothing) {
    const auto door = OpenDoor();
    Place(*door, "One", "B");
    ASSERT_EQ(SocketOf(*door, "One"), "B");
    // Placing ends the choice, so the click on C below really comes with no piece chosen.
    ASSERT_FALSE(door->CurrentSelect());

    Click(*door, "C", 0.8f);
    // Input still being enabled shows that the click did not start a placement that then never
    // ended.
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_TRUE(TakeComplaints().empty());
    EXPECT_EQ(SocketOf(*door, "One"), "B");
    EXPECT_FALSE(Part<PasswordDoorPoint>(*door, "C").CurrentSetButton);
}

// Walks the puzzle by keys alone up to the two closes. It depends on the geometry and the socket
// ring of the fixture, so moving a piece or relinking a socket changes the expected names.
TEST_F(PasswordDoorTest, KeysWalkTheFreeSocketsAndTheFirstCloseOnlyPutsThePieceBack) {
    const auto door = OpenDoor();
    const auto focused = [&] {
        return door->Owner().GetComponent<UINavigation>()->CurrentFocusItem();
    };
    ASSERT_EQ(focused()->Owner().Name(), "One");
    Press(KeyType::Move, {0.0f, -1.0f});
    EXPECT_EQ(focused()->Owner().Name(), "Two") << "down the column, 246 below";
    Press(KeyType::Move, {0.0f, 1.0f});
    ASSERT_EQ(focused()->Owner().Name(), "One");

    Press(KeyType::E);
    // The direction of this first press does not matter: up leads to A here, and right does the
    // same for Two further down.
    Press(KeyType::Move, {0.0f, 1.0f});
    EXPECT_EQ(door->FocusPoint()->Owner().Name(), "A") << "a resting piece aims at the first free";
    Press(KeyType::Move, {1.0f, 0.0f});
    Press(KeyType::E);
    RunSeconds(0.8f);
    ASSERT_EQ(SocketOf(*door, "One"), "B");

    // One now sits in B at the middle, so a press to the left reaches Two in the left column.
    Press(KeyType::Move, {-1.0f, 0.0f});
    Press(KeyType::E);
    ASSERT_EQ(door->CurrentSelect().Get(), &Part<PasswordDoorButton>(*door, "Two"));
    Press(KeyType::Move, {1.0f, 0.0f});
    ASSERT_EQ(door->FocusPoint()->Owner().Name(), "A");
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(door->FocusPoint()->Owner().Name(), "C") << "the walk passes over B, which is taken";
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(door->FocusPoint()->Owner().Name(), "A") << "and wraps round";

    // Two is still in hand, so this close takes back the choice and the aimed socket and leaves
    // the panel up. The next one, with nothing in hand, really closes it.
    door->Close(/*useAnimation=*/true);
    RunSeconds(0.5f);
    EXPECT_TRUE(GameUI::IsShown("TestDoor"));
    EXPECT_FALSE(door->CurrentSelect());
    EXPECT_FALSE(door->FocusPoint());

    door->Close(/*useAnimation=*/false);
    RunSeconds(0.5f);
    const CommonDataPtr record = Game().GetLittleGameData(kDoor);
    ASSERT_TRUE(record);
    const CommonDataPtr saved = record->GetObject("_saveData");
    ASSERT_TRUE(saved);
    // The arrangement is saved as a count with numbered Key and Value entries, the piece's name
    // against its socket's. The entry for a resting piece is kept with an empty value, hence 2 and
    // not 1.
    EXPECT_EQ(saved->GetInt("Count"), 2);
    EXPECT_EQ(saved->GetString("Key:0"), "One");
    EXPECT_EQ(saved->GetString("Value:0"), "B");
    EXPECT_EQ(saved->GetString("Value:1"), "") << "a resting piece has no socket";

    // The panel opened here restores from the record; Two is not switched on because One alone is
    // checked.
    const auto again = Open<S03_PasswordDoor>(kDoor);
    EXPECT_EQ(SocketOf(*again, "One"), "B") << "a new instance puts the pieces back";
}

TEST_F(PasswordDoorTest, AnUnlinkedSocketOrAnUnansweredPieceIsAMistakeOfItsTemplate) {
    // The socket lacks its left and right links, and without a _password list nothing answers for
    // P.
    WriteResource("UI/Odd.yaml", R"(components:
  - S03_PasswordDoor: {_passwordDoorButtons: [P], _allPoints: [S], _buttonMap: ., _button1: P, _button2: P}
children:
  - {name: S, components: [PasswordDoorPoint: {_up: ., _down: .}]}
  - {name: P, components: [PasswordDoorButton]}
)");
    EXPECT_FALSE(engine::Resources().Load<engine::Template>("UI/Odd"));
    EXPECT_THAT(TakeComplaints(),
                testing::IsSupersetOf(
                    {testing::HasSubstr("a socket is linked in all four directions; _left, _right "
                                        "not set"),
                     testing::HasSubstr("no answer pair names the piece 'P'")}));
}

}  // namespace
}  // namespace game
