/*
 * Tests a table puzzle whose numbered stones move when one of two rings turns or when a row or
 * column that cross in the middle shifts. The fixture's constructor stubs the animators, writes
 * the panel as a YAML template and starts the puzzles, so each test begins from the same layout. A
 * test opens the panel, drives it by button clicks or key presses, lets time run so that the move
 * can finish, and reads the slots back as a string with one character per slot. Animator states
 * and scene events show when the answer has been accepted.
 */
#include "game/puzzles/locks/stone_turntable.h"

#include "engine/animation/animator.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kTable = 9421;
constexpr int kOpened = 84;

/// A small table: an inner ring of four slots (up, right, down, left) round a middle slot, which
/// the row (left, middle, right) and the column (up, middle, down) cross; an outer ring of four
/// slots of its own; and a buffer slot at each end of the row and the column. The answer wants
/// stone 1 in the right slot and stone 5 in the middle.
class StoneTurntableTest : public PuzzleTest {
protected:
    StoneTurntableTest() {
        StubAnimator("Stone", {{"New State", 0.05f},
                               {"open", 0.05f},
                               {"open_idle", 0.05f},
                               {"close", 0.05f},
                               {"close_idle", 0.05f}});
        StubAnimator("TableButton", {{"idle", 0.1f}, {"close", 0.1f}});
        // The 0.3 seconds of "success" give the last test a span in which the answer already lies
        // on the table but no event has been reported yet.
        StubAnimator("Table", {{"shown", 0.1f}, {"success", 0.3f}});
        // Builds the YAML line of one slot. Links are paths from the slot itself, so ../R is its
        // sibling R. An empty stone name leaves out the children entry, which is how the four
        // buffers start without a stone.
        const auto slot = [](std::string_view name, int x, int y, std::string_view links,
                             std::string_view stone) {
            std::string child;
            if (!stone.empty()) {
                // The quotes keep YAML from reading a digit as a number, since stones are later
                // found and compared by name as text. Hight starts inactive, so a test that finds
                // it active knows that the panel switched it on.
                child = fmt::format(
                    ", children: [{{name: '{}', components: [RectTransform: {{size: [80, 80]}}, "
                    "Animator: {{controller: UI/Stone}}], children: [{{name: Hight, active: false, "
                    "components: [RectTransform]}}]}}]",
                    stone);
            }
            return fmt::format(
                "  - {{name: {}, components: [RectTransform: {{size: [100, 100], position: [{}, "
                "{}]}}, "
                "StoneTurntableItem: {{{}}}]{}}}\n",
                name, x, y, links, child);
        };
        std::string slots;
        // The inner ring: right is clockwise.
        slots += slot(
            "U", 0, 200,
            "_rotateRight: ../R, _rotateLeft: ../L, _down: ../M, _up: ../VS, _center: ../M", "1");
        slots +=
            slot("R", 200, 0,
                 "_rotateRight: ../D, _rotateLeft: ../U, _left: ../M, _right: ../HE, _center: ../M",
                 "2");
        slots += slot(
            "D", 0, -200,
            "_rotateRight: ../L, _rotateLeft: ../R, _up: ../M, _down: ../VE, _center: ../M", "3");
        slots +=
            slot("L", -200, 0,
                 "_rotateRight: ../U, _rotateLeft: ../D, _right: ../M, _left: ../HS, _center: ../M",
                 "4");
        // The middle slot is in neither ring and has no rotate links, but it is shared by the row
        // and the column, so a shift of one changes what the other will move.
        slots += slot("M", 0, 0, "_up: ../U, _down: ../D, _left: ../L, _right: ../R", "5");
        slots += slot("HS", -400, 0, "_right: ../L", "");
        slots += slot("HE", 400, 0, "_left: ../R", "");
        slots += slot("VS", 0, 400, "_down: ../U", "");
        slots += slot("VE", 0, -400, "_up: ../D", "");
        // From O0 at the top right the links run to the bottom right, bottom left and top left, so
        // right is clockwise here as well.
        slots +=
            slot("O0", 600, 300, "_rotateRight: ../O1, _rotateLeft: ../O3, _center: ../M", "6");
        slots +=
            slot("O1", 600, -300, "_rotateRight: ../O2, _rotateLeft: ../O0, _center: ../M", "7");
        slots +=
            slot("O2", -600, -300, "_rotateRight: ../O3, _rotateLeft: ../O1, _center: ../M", "8");
        slots +=
            slot("O3", -600, 300, "_rotateRight: ../O0, _rotateLeft: ../O2, _center: ../M", "9");
        std::string buttons;
        int x = -800;
        for (const char* name :
             {"OutLeft", "OutRight", "InLeft", "InRight", "Up", "Down", "Left", "Right", "Tab"}) {
            // Stepping before use puts the first button at -650 and the ninth at 550. Centres 150
            // apart leave gaps of 90 between buttons 60 wide, so each takes its own clicks.
            x += 150;
            buttons += fmt::format(
                "  - {{name: {}, components: [RectTransform: {{size: [60, 60], position: [{}, "
                "-480]}}, "
                "UiImage: {{alpha: 0}}, Button, Animator: {{controller: UI/TableButton}}]}}\n",
                name, x);
        }
        // The placeholders are filled in order: event number, slots, buttons. Both strings are
        // already indented and end in a line break, so Groups has to follow the last placeholder
        // on the same line. The rings are listed clockwise, the row from the left and the column
        // from the top. The middle already holds stone 5 and the right slot holds 2, so one
        // clockwise turn of the inner ring solves the table.
        WritePuzzle(kTable, "Table",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - Animator: {{controller: UI/Table}}
  - StoneTurntable:
      _inCircle: [U, R, D, L]
      _outCircle: [O0, O1, O2, O3]
      _horizontal: [L, M, R]
      _vertical: [U, M, D]
      _horizontalStart: HS
      _horizontalEnd: HE
      _verticalStart: VS
      _verticalEnd: VE
      _rotateLeftBtn: OutLeft
      _rotateRightBtn: OutRight
      _rotateInsideLeftBtn: InLeft
      _rotateInsideRightBtn: InRight
      _upBtn: Up
      _downBtn: Down
      _leftBtn: Left
      _rightBtn: Right
      _tabBtn: Tab
      _insideObj: Groups/Inside
      _outsideObj: Groups/Outside
      _verticalObj: Groups/Vertical
      _horizontalObj: Groups/Horizontal
      _password: [{{_item: R, _id: 1}}, {{_item: M, _id: 5}}]
      _successEvent: {}
      _autoClose: false
children:
{}{}  - name: Groups
    components: [RectTransform]
    children:
      - {{name: Inside, components: [RectTransform]}}
      - {{name: Outside, components: [RectTransform]}}
      - {{name: Vertical, components: [RectTransform]}}
      - {{name: Horizontal, components: [RectTransform]}}
)",
                                kOpened, slots, buttons));
        StartPuzzles();
    }

    /// The numbers of the stones in those slots, "-" for none.
    static std::string Stones(const StoneTurntable& table,
                              std::initializer_list<const char*> slots) {
        std::string shown;
        for (const char* name : slots) {
            // Asks the slot which stone it holds instead of looking at its children. Each name
            // must be a slot under the table, as the result of Find is used directly.
            const auto item = table.Owner().Find(name)->GetComponent<StoneTurntableItem>();
            shown += item->Item ? item->Item->Name() : "-";
        }
        return shown;
    }
    /// Every stone under the table, buffers included, by number.
    static int StonesNamed(const StoneTurntable& table, std::string_view number) {
        int count = 0;
        // Goes through the children in the hierarchy, not the slots' Item, so a stone left behind
        // that no slot refers to would still be counted. Doomed ones are already on their way out
        // and do not count.
        for (const auto& item : table.Owner().GetComponentsInChildren<StoneTurntableItem>()) {
            for (const auto& child : item->Owner().Children()) {
                count += child->Name() == number && !child->IsDoomed() ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(StoneTurntableTest, RingsTurnOneSlotAndTheDirectionKeysTurnThemOppositeWays) {
    const auto table = Open<StoneTurntable>(kTable);
    ASSERT_EQ(table->CurrentMode(), StoneTurntable::Mode::InsideRotate);
    EXPECT_TRUE(Part(*table, "Groups/Inside").IsActiveSelf());
    EXPECT_FALSE(Part(*table, "Groups/Outside").IsActiveSelf());
    EXPECT_TRUE(Part(*table, "U/1/Hight").IsActiveSelf()) << "the inner ring is lit";
    EXPECT_FALSE(Part(*table, "M/5/Hight").IsActiveSelf());

    // Right turns the inner ring counter-clockwise: each stone goes to its left neighbour.
    Press(KeyType::Move, {1.0f, 0.0f});
    RunSeconds(1.0f);
    // Stone 2 has come from R to U, and stone 1 has gone from U to L.
    EXPECT_EQ(Stones(*table, {"U", "R", "D", "L"}), "2341");
    EXPECT_EQ(Part(*table, "U/2").Name(), "2") << "a stone goes under its new slot";
    Click(*table, "InLeft", 1.0f);
    EXPECT_EQ(Stones(*table, {"U", "R", "D", "L"}), "1234") << "its button turns it back";

    // The outer ring, two modes on: right turns it clockwise.
    Click(*table, "Tab", 0.1f);
    EXPECT_EQ(table->CurrentMode(), StoneTurntable::Mode::OutsideRotate);
    EXPECT_TRUE(Part(*table, "O0/6/Hight").IsActiveSelf());
    EXPECT_FALSE(Part(*table, "U/1/Hight").IsActiveSelf());
    Press(KeyType::Move, {1.0f, 0.0f});
    RunSeconds(1.0f);
    // Stone 9 comes from O3 to O0 and 6 moves on to O1, along the _rotateRight links, while the
    // same key moved the inner stones against theirs.
    EXPECT_EQ(Stones(*table, {"O0", "O1", "O2", "O3"}), "9678");
    // The turn before has had a full second to end, so the unchanged ring is not just a press
    // refused during a move.
    Press(KeyType::Move, {1.0f, 0.0f}, KeyState::Press);
    RunSeconds(1.0f);
    EXPECT_EQ(Stones(*table, {"O0", "O1", "O2", "O3"}), "9678") << "a held key does not repeat";

    // This key steps the mode as the Tab button does: one step led from the inner ring to the
    // outer, and three more lead back.
    Press(KeyType::ShowQuest);
    Press(KeyType::ShowQuest);
    Press(KeyType::ShowQuest);
    EXPECT_EQ(table->CurrentMode(), StoneTurntable::Mode::InsideRotate) << "round again";
}

TEST_F(StoneTurntableTest, ARowShiftWrapsTheStoneRoundAndLeavesTheBuffersEmpty) {
    const auto table = Open<StoneTurntable>(kTable);
    Click(*table, "Right", 1.0f);
    // The row 4 5 2 moves one slot to the right: 2 slides off past R and comes back in at L.
    EXPECT_EQ(Stones(*table, {"HS", "L", "M", "R", "HE"}), "-245-");
    EXPECT_EQ(StonesNamed(*table, "2"), 1) << "the stone that slid off is gone";
    Click(*table, "Up", 1.0f);
    // The row shift left 4 in the middle, so the column read 1 4 3 from the top. Moved up, it
    // reads 4 3 1, with stone 1 wrapping to the bottom.
    EXPECT_EQ(Stones(*table, {"VS", "U", "M", "D", "VE"}), "-431-");
    Click(*table, "Down", 1.0f);
    // Down has to come first: it brings 4 back to the middle, so that the row is 2 4 5 again and
    // Left restores the opening 4 5 2.
    Click(*table, "Left", 1.0f);
    EXPECT_EQ(Stones(*table, {"HS", "L", "M", "R", "HE"}), "-452-");
    EXPECT_EQ(Stones(*table, {"U", "D"}), "13");
}

TEST_F(StoneTurntableTest, AMoveTakesNoOtherMoveNoModeAndNoClose) {
    const auto table = Open<StoneTurntable>(kTable);
    Click(*table, "InRight", 0.1f);
    // The refusals below mean something only while the turn is still running.
    ASSERT_TRUE(table->IsPlaying());
    Click(*table, "Right", 0.1f);
    Click(*table, "Tab", 0.1f);
    table->Close(/*useAnimation=*/true);
    RunSeconds(0.2f);
    EXPECT_TRUE(GameUI::IsShown("Table")) << "a move is not cut short";
    EXPECT_EQ(table->CurrentMode(), StoneTurntable::Mode::InsideRotate);
    RunSeconds(1.0f);
    EXPECT_FALSE(table->IsPlaying());
    // Stone 5 still in the middle shows that the row shift was dropped and not kept for later: run
    // after the turn, it would have made the row 1 5 3 into 3 1 5.
    EXPECT_EQ(Stones(*table, {"U", "R", "D", "L", "M"}), "23415") << "one move, the first";

    // Put down between moves, it is shown again as it was left and still turns.
    table->Close(/*useAnimation=*/true);
    RunSeconds(1.0f);
    ASSERT_FALSE(GameUI::IsShown("Table"));
    const auto again = Open<StoneTurntable>(kTable);
    EXPECT_EQ(Stones(*again, {"U", "R", "D", "L"}), "2341");
    Click(*again, "InLeft", 1.0f);
    EXPECT_EQ(Stones(*again, {"U", "R", "D", "L"}), "1234");
}

TEST_F(StoneTurntableTest, StonesMarkTheirSlotsAndTheAnswerOpensTheTable) {
    const auto table = Open<StoneTurntable>(kTable);
    EXPECT_EQ(StateOf(*table, "M/5"), "open") << "a stone that lies right is marked at once";
    EXPECT_EQ(StateOf(*table, "R/2"), "New State");
    RunSeconds(0.2f);

    // Stone 1 goes from the top to the right: clockwise, by the inner ring's left button.
    Click(*table, "InLeft", 0.7f);
    // Stone 1 now lies in R and the turn has left 5 in the middle, so both entries of the password
    // are met.
    EXPECT_EQ(StateOf(*table, "R/1"), "open");
    RunSeconds(0.2f);
    EXPECT_TRUE(SceneEvents().empty()) << "not before the table has played its opening";
    EXPECT_EQ(StateOf(*table, "Down"), "close");
    EXPECT_EQ(StateOf(*table, "Right"), "close");
    EXPECT_EQ(StateOf(*table, "OutLeft"), "close");
    EXPECT_EQ(StateOf(*table, "OutRight"), "close");
    EXPECT_EQ(StateOf(*table, "InLeft"), "idle") << "the other buttons are left as they are";
    // This runs past the 0.3 seconds of the table's "success", after which the event must have
    // been reported. The panel is expected to be gone too, even with _autoClose set to false.
    RunSeconds(0.5f);
    EXPECT_THAT(SceneEvents(), ElementsAre(kOpened));
    EXPECT_FALSE(GameUI::IsShown("Table"));
}

}  // namespace
}  // namespace game
