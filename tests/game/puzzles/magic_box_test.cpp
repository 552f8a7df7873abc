/*
 * Clicks a sliding-block box's buttons and compares its grid of block ids with the expected one.
 * The fixture writes a puzzle whose twenty blocks start in reading order, and Shown reads them
 * back in the same column-first form as Authored, so a test states its result by editing what a
 * move changes. A move takes time, and the tests either step past its end or stop inside it to see
 * what is refused, held back or undone.
 */
#include "game/puzzles/locks/magic_box.h"

#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_state.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kBox = 9501;
constexpr int kOpened = 81;

/// The ids of a grid, column by column from the top: block r * 4 + c starts at column c, row r.
using Grid = std::array<std::array<int, MagicBox::kRows>, MagicBox::kColumns>;

Grid Authored() {
    Grid grid{};
    for (int c = 0; c < MagicBox::kColumns; ++c) {
        for (int r = 0; r < MagicBox::kRows; ++r) {
            grid[c][r] = r * MagicBox::kColumns + c;
        }
    }
    return grid;
}

/// A box of twenty bare blocks whose code is the middle row rolled once to the left.
class MagicBoxTest : public PuzzleTest {
protected:
    MagicBoxTest() {
        StubPanelAnimator("BoxPanel", {{"success", 0.5f, "shown"}});
        std::string blocks;
        for (int id = 0; id < MagicBox::kColumns * MagicBox::kRows; ++id) {
            blocks += fmt::format("{}{{_id: {}}}", id == 0 ? "" : ", ", id);
        }
        std::string buttons;
        // Raised before each use, so H1 stands at -500 and V4 at 100. Buttons 60 wide and 100
        // apart do not overlap, and a click meets only the one it names.
        int x = -600;
        for (const char* name : {"H1", "H2", "H3", "V1", "V2", "V3", "V4"}) {
            buttons += fmt::format(
                "  - {{name: {}, components: [RectTransform: {{size: [60, 60], position: [{}, "
                "-450]}}, UiImage: {{alpha: 0}}, NavAniButton]}}\n",
                name, x += 100);
        }
        // Neighbouring cells lie size plus space apart: 150 + 10 = 160 to the right and as much
        // downwards, from (-240, 320). The position checks below rest on these numbers.
        WritePuzzle(kBox, "TestBox",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - Animator: {{controller: UI/BoxPanel, unscaledTime: true}}
  - UINavigation: {{_navigationItems: [H1, H2, H3, V1, V2, V3, V4], _manualControl: true}}
  - MagicBox:
      _datas: [{}]
      _password: [9, 10, 11, 8]
      _parent: Grid
      _startPos: [-240, 320]
      _gridSize: [150, -150]
      _space: [10, -10]
      _hBtn1: H1
      _hBtn2: H2
      _hBtn3: H3
      _vBtn1: V1
      _vBtn2: V2
      _vBtn3: V3
      _vBtn4: V4
      _successEvent: 81
children:
  - {{name: Grid, components: [RectTransform]}}
{})",
                                blocks, buttons));
        StartPuzzles();
    }

    static Grid Shown(const MagicBox& box) {
        Grid grid{};
        for (int c = 0; c < MagicBox::kColumns; ++c) {
            for (int r = 0; r < MagicBox::kRows; ++r) {
                grid[c][r] = box.BlockAt(c, r);
            }
        }
        return grid;
    }

    /// A move through its slide, snap and wait.
    void Roll(const MagicBox& box, std::string_view button) { Click(box, button, 0.6f); }
};

TEST_F(MagicBoxTest, ColumnsRollDownAndMiddleRowsRollLeftRoundTheEdge) {
    const auto box = Open<MagicBox>(kBox);
    ASSERT_EQ(Shown(*box), Authored());

    Roll(*box, "V2");
    Grid expected = Authored();
    // Column 1 was 1, 5, 9, 13, 17.
    expected[1] = {17, 1, 5, 9, 13};
    EXPECT_EQ(Shown(*box), expected) << "the bottom block comes round to the top";

    Roll(*box, "H1");
    // The column's roll put block 1 where 5 was, so row 1 read 4, 1, 6, 7 before it rolled left.
    expected[0][1] = 1;
    expected[1][1] = 6;
    expected[2][1] = 7;
    expected[3][1] = 4;
    EXPECT_EQ(Shown(*box), expected) << "the first block comes round to the end";

    // Each image stands at its cell again, the wrapped ones too.
    const engine::Vec2 top =
        Part(*box, "Grid/17").GetComponent<engine::RectTransform>()->AnchoredPosition();
    // Block 17 is now at column 1, row 0: -240 + 160 = -80, at the starting height.
    EXPECT_NEAR(top.x, -80.0f, 0.01f);
    EXPECT_NEAR(top.y, 320.0f, 0.01f);
    const engine::Vec2 end =
        Part(*box, "Grid/4").GetComponent<engine::RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(end.x, 240.0f, 0.01f);
    EXPECT_NEAR(end.y, 160.0f, 0.01f);
    EXPECT_EQ(Part(*box, "Grid").ChildCount(), 20) << "the row's spare image took the place";
}

TEST_F(MagicBoxTest, AColumnRolledFiveTimesAndARowFourTimesComeBack) {
    const auto box = Open<MagicBox>(kBox);
    for (int i = 0; i < MagicBox::kRows; ++i) {
        Roll(*box, "V4");
    }
    for (int i = 0; i < MagicBox::kColumns; ++i) {
        Roll(*box, "H3");
    }
    EXPECT_EQ(Shown(*box), Authored());
    // Neither button moves the first cell of row 2, which stays 8 where the code wants 9, so no
    // step on the way can open the box.
    EXPECT_THAT(SceneEvents(), ElementsAre());
}

TEST_F(MagicBoxTest, AClickDuringAMoveIsDroppedNotQueued) {
    const auto box = Open<MagicBox>(kBox);
    Click(*box, "V1", 0.05f);
    EXPECT_TRUE(box->IsPlaying());
    // Lands 0.05 s into the first move. Had it been queued, column 2 would also have rolled within
    // the second that follows.
    Click(*box, "V3", 0.05f);
    RunSeconds(1.0f);
    Grid expected = Authored();
    expected[0] = {16, 0, 4, 8, 12};
    EXPECT_EQ(Shown(*box), expected);
    EXPECT_FALSE(box->IsPlaying());
}

TEST_F(MagicBoxTest, TheCodeOpensTheBoxOnlyOnceTheMoveHasSettled) {
    const auto box = Open<MagicBox>(kBox);
    // H2 turns row 2 from 8, 9, 10, 11 into the code 9, 10, 11, 8. At 0.35 s the move is still
    // short of its end, so success must not show yet.
    Click(*box, "H2", 0.35f);
    EXPECT_THAT(SceneEvents(), ElementsAre()) << "the blocks are still snapping";
    EXPECT_TRUE(GameUI::IsShown("TestBox"));
    RunSeconds(1.0f);
    EXPECT_THAT(SceneEvents(), ElementsAre(kOpened));
    EXPECT_TRUE(WasLogged("成功!"));
    EXPECT_FALSE(GameUI::IsShown("TestBox"));
    EXPECT_TRUE(GameState::IsEnabledPlayer()) << "the success list frees the player";
}

TEST_F(MagicBoxTest, ThePlayerCannotCloseTheBoxDuringAMoveAndAKeptBoxStillMoves) {
    auto box = Open<MagicBox>(kBox);
    Click(*box, "V1", 0.05f);
    Press(KeyType::CloseLittleGame);
    RunSeconds(0.1f);
    EXPECT_TRUE(GameUI::IsShown("TestBox")) << "refused while the blocks slide";
    RunSeconds(0.8f);
    Press(KeyType::CloseLittleGame);
    RunSeconds(0.5f);
    EXPECT_FALSE(GameUI::IsShown("TestBox"));

    // Hidden by a scene action in the middle of a move, the kept box comes back whole.
    box = Open<MagicBox>(kBox);
    Click(*box, "V2", 0.05f);
    box->CloseWithoutEvt(/*useAnimation=*/true);
    RunSeconds(0.5f);
    ASSERT_FALSE(GameUI::IsShown("TestBox"));
    box = Open<MagicBox>(kBox);
    EXPECT_FALSE(box->IsPlaying());
    Grid expected = Authored();
    // This is the V1 roll from the first opening, which ran to its end before the box was closed.
    expected[0] = {16, 0, 4, 8, 12};
    EXPECT_EQ(Shown(*box), expected) << "the kept box keeps its blocks; the cut move is undone";
    // Had the cut move left its mark on column 1, this roll would bring 13 to the top instead of
    // 17.
    Roll(*box, "V2");
    expected[1] = {17, 1, 5, 9, 13};
    EXPECT_EQ(Shown(*box), expected);
    Press(KeyType::CloseLittleGame);
    RunSeconds(0.5f);
    EXPECT_FALSE(GameUI::IsShown("TestBox"));
}

}  // namespace
}  // namespace game
