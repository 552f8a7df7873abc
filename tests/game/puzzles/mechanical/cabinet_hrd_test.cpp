/*
 * Plays the cabinet in a running scene, by keys, mouse, pad and direct calls, and checks that the
 * board, the block images, the focus and the held block agree. A block is first focused, then
 * taken, and only then do directions slide it; letting go gives the directions back to the focus.
 * The board changes as a slide begins and the image follows over the slide time, so tests read the
 * board at once but wait before they read positions or give the next input. The last test follows
 * a winning route through the event, the saved record and a fresh cabinet.
 */
#include "game/puzzles/mechanical/cabinet_hrd.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using Direction = CabinetBoard::Direction;

constexpr int kCabinet = 9701;
constexpr int kOpened = 86;
constexpr float kSlide = 0.1f;
// Twice the slide time, so that a slide has ended and input is taken again whatever the frame
// steps.
constexpr float kSlideDone = 0.2f;

/// The cabinet with quick slides and blocks without art.
class CabinetHRDTest : public PuzzleTest {
protected:
    CabinetHRDTest() {
        StubPanelAnimator("StubCabinet", {{"success", 0.3f, "shown"}});
        // A block's refusals are triggers, each of which it plays as a state of that name.
        WriteResource("UI/StubBlock.anim.yaml",
                      "triggers: [left, right, up, down]\n"
                      "clips: {still: {length: 0.1}, left: {length: 0.1}, right: {length: 0.1}, "
                      "up: {length: 0.1}, down: {length: 0.1}}\n"
                      "start: still\n"
                      "any: [{to: left, when: [left]}, {to: right, when: [right]}, "
                      "{to: up, when: [up]}, {to: down, when: [down]}]\n");
        // One template for each shape, not for each block: the cabinet builds its seven blocks
        // from these four. They sit under an inactive parent, so the templates themselves are
        // neither seen nor clicked.
        std::string blocks;
        for (const char* shape : {"Single", "Pair", "Three", "Tall"}) {
            blocks += fmt::format(
                "      - {{name: {}, components: [RectTransform: {{size: [130, 130]}}, UiImage: "
                "{{alpha: 0}}, NavigationButton: {{}}, Animator: {{controller: UI/StubBlock}}]}}\n",
                shape);
        }
        WritePuzzle(kCabinet, "TestCabinet",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - CanvasGroup: {{}}
  - Animator: {{controller: UI/StubCabinet}}
  - UINavigation: {{_manualControl: true}}
  - CabinetHRD:
      Icon: Board
      L: Left
      R: Right
      InitCheck: [Blocks/Single, Blocks/Pair, Blocks/Three, Blocks/Tall]
      MoveTime: {}
      _successEvent: {}
children:
  - {{name: Board, components: [RectTransform: {{size: [640, 640]}}]}}
  - {{name: Left, components: [RectTransform]}}
  - {{name: Right, components: [RectTransform]}}
  - name: Blocks
    active: false
    components: [RectTransform]
    children:
{})",
                                kSlide, kOpened, blocks));
        StartPuzzles();
    }

    static engine::Ref<UINavigationItem> Block(const engine::Ref<CabinetHRD>& cabinet, int code) {
        // Board codes start at 1 and the items are in code order, so block 7 is item 6. Code 0
        // means an empty cell and must not be passed.
        return cabinet->Owner().GetComponent<UINavigation>()->NavigationItems()[code - 1];
    }
    static int Focused(const engine::Ref<CabinetHRD>& cabinet) {
        return cabinet->GetItemCode(
            cabinet->Owner().GetComponent<UINavigation>()->CurrentFocusItem());
    }
    // Goes past focus and selection straight to the slide check. A refused slide passes silently
    // here, so the caller has to check the board or the block's state.
    void Slide(const engine::Ref<CabinetHRD>& cabinet, int code, Direction direction) {
        cabinet->MoveCheck(code, direction);
        RunSeconds(kSlideDone);
    }
    /// The mouse pressed on the middle of block `code`'s first cell, moved `by` board pixels in
    /// steps of a frame each, and let go.
    void Drag(const engine::Ref<CabinetHRD>& cabinet, int code, engine::Vec2 by) {
        const engine::SceneObject& block = Block(cabinet, code)->Owner();
        const engine::Canvas* canvas = engine::Canvas::RootOf(block);
        const engine::Transform& board = block.Parent()->GetTransform();
        // Read once, before the press: the block moves during the drag, and a path measured from
        // its current place would run ahead of the pointer's intended one.
        const engine::Vec3 from = block.GetTransform().LocalPosition();
        constexpr int kSteps = 12;
        for (int step = 0; step <= kSteps; ++step) {
            const float share = static_cast<float>(step) / kSteps;
            const engine::Vec2 local = engine::Vec2(from.x, from.y) + share * by;
            // The path is in the board's own space, while the mouse speaks in screen points, so
            // each step goes through world space and the canvas.
            engine::Devices().Post(
                engine::MouseMoved{canvas->WorldToScreen(board.TransformPoint(local))});
            RunFrames();
            // The button goes down only after the pointer has rested a frame on the block, so the
            // press finds it beneath. With 12 steps, a drag of -300 then moves 25 pixels a frame.
            if (step == 0) {
                engine::Devices().Post(engine::MouseButtonChanged{engine::MouseButton::Left, true});
                RunFrames();
            }
        }
        engine::Devices().Post(engine::MouseButtonChanged{engine::MouseButton::Left, false});
        RunSeconds(kSlideDone);
    }
    int Openings() const {
        return static_cast<int>(std::count(SceneEvents().begin(), SceneEvents().end(), kOpened));
    }
};

TEST_F(CabinetHRDTest, MakesABlockOfItsShapeForEveryCodeInCodeOrder) {
    const auto cabinet = Open<CabinetHRD>(kCabinet);
    ASSERT_TRUE(cabinet);
    const auto& items = cabinet->Owner().GetComponent<UINavigation>()->NavigationItems();
    // Three singles, two pairs, one run of three and one tall block.
    ASSERT_EQ(items.size(), 7u);
    // Block 7, the tall pair, stands at its first cell: column 2, row 2.
    const engine::Vec3 tall = Block(cabinet, 7)->Owner().GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(tall.x, CabinetHRD::GetX(2));
    EXPECT_FLOAT_EQ(tall.y, CabinetHRD::GetY(2));
    EXPECT_EQ(Focused(cabinet), 1) << "the first block in reading order";
}

TEST_F(CabinetHRDTest, KeysFocusTakeSlideAndLetGoOfABlock) {
    const auto cabinet = Open<CabinetHRD>(kCabinet);
    Press(KeyType::Move, {0.0f, -1.0f});  // down from block 1, at the top left: block 3
    EXPECT_EQ(Focused(cabinet), 3);
    Press(KeyType::E);
    RunFrames(2);
    // While a block is held this reads one below its board code, so block 3 gives 2; with nothing
    // held it gives 0. Focused uses the board code itself.
    EXPECT_EQ(cabinet->GetSelectItemCode(), 2);
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(cabinet->Board().ToString(), "1 2 2 2\n0 3 3 4\n5 0 7 0\n6 6 7 0\n");
    // Keys wait for the slide's end.
    Press(KeyType::Move, {-1.0f, 0.0f});
    // At takes row, then column. Had the key been obeyed, block 3 would be back in columns 0 and 1
    // and this cell would hold 3.
    EXPECT_EQ(cabinet->Board().At(1, 0), 0);
    RunSeconds(kSlideDone);
    // The image stands at the block's first cell, now column 1.
    EXPECT_FLOAT_EQ(Block(cabinet, 3)->Owner().GetTransform().LocalPosition().x,
                    CabinetHRD::GetX(1));
    // Against block 4, refused; the board stays.
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(cabinet->Board().ToString(), "1 2 2 2\n0 3 3 4\n5 0 7 0\n6 6 7 0\n");
    RunSeconds(kSlideDone);
    Press(KeyType::E);
    EXPECT_EQ(cabinet->GetSelectItemCode(), 0);
    EXPECT_EQ(Focused(cabinet), 3);
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(Focused(cabinet), 4) << "a free focus moves again, and slides nothing";
}

TEST_F(CabinetHRDTest, ARefusedSlideKnocksTheBlockThatWay) {
    const auto cabinet = Open<CabinetHRD>(kCabinet);
    Slide(cabinet, 1, Direction::up);
    // The stub animator has no way back to its still state, so the last refusal can be read even
    // after the wait.
    EXPECT_EQ(StateOf(*cabinet, "Board/Block1"), "up") << "against the frame";
    // Block 3 fills columns 0 and 1 of row 1, so its way left ends at the board's edge.
    Slide(cabinet, 3, Direction::left);
    EXPECT_EQ(StateOf(*cabinet, "Board/Block3"), "left") << "against block 5";
    EXPECT_EQ(cabinet->Board().ToString(), CabinetBoard().ToString());
}

TEST_F(CabinetHRDTest, ADraggedBlockSlidesACellForEachCellThePointerGoesAndIsLetGo) {
    const auto cabinet = Open<CabinetHRD>(kCabinet);
    // Block 4 leftwards two cells: the first is free, the second holds block 3.
    Drag(cabinet, 4, {-300.0f, 0.0f});
    RunSeconds(1.0f);
    // Only block 4 has moved, from column 3 to column 2 of row 1. The refused second cell leaves
    // the board as the first slide made it.
    EXPECT_EQ(cabinet->Board().ToString(), "1 2 2 2\n3 3 4 0\n5 0 7 0\n6 6 7 0\n");
    EXPECT_EQ(StateOf(*cabinet, "Board/Block4"), "left") << "the second cell knocks";
    EXPECT_EQ(cabinet->GetSelectItemCode(), 0) << "let go at the drag's end";
    EXPECT_EQ(Focused(cabinet), 4);
    // Down by a drag that ends on another block: the tall block goes two cells, one at a time.
    Drag(cabinet, 7, {0.0f, 0.0f});
    // Block 5 has one free cell on its right before the tall block in column 2, so it comes to
    // rest in column 1. The zero-length drag before it only presses and lets go.
    Drag(cabinet, 5, {150.0f, 0.0f});
    RunSeconds(1.0f);
    EXPECT_EQ(cabinet->Board().At(2, 1), 5);
}

TEST_F(CabinetHRDTest, APadTakesSlidesAndWalksTheBlocks) {
    const auto cabinet = Open<CabinetHRD>(kCabinet);
    engine::Devices().Post(engine::PadPlugged{1, engine::Scheme::Xbox});
    // Held for two frames, then released, with a slide's length of waiting so that the next button
    // is not ignored.
    const auto button = [&](engine::PadButton which) {
        engine::Devices().Post(engine::PadButtonChanged{1, which, true});
        RunFrames(2);
        engine::Devices().Post(engine::PadButtonChanged{1, which, false});
        RunSeconds(kSlideDone);
    };
    button(engine::PadButton::RightShoulder);  // the next block: 2
    EXPECT_EQ(Focused(cabinet), 2);
    button(engine::PadButton::Down);  // below the run of three, from its middle: block 3's row
    // Kept as a variable so that the later checks follow whichever block the focus reached, as
    // long as it left block 2.
    const int below = Focused(cabinet);
    EXPECT_NE(below, 2);
    button(engine::PadButton::South);
    EXPECT_EQ(cabinet->GetSelectItemCode(), below - 1) << "taken";
    const std::string before = cabinet->Board().ToString();
    // From the closed board, block 3 has the free cell at column 2 of row 1 on its right.
    button(engine::PadButton::Right);
    EXPECT_NE(cabinet->Board().ToString(), before) << "slid by the cross";
    button(engine::PadButton::South);
    EXPECT_EQ(cabinet->GetSelectItemCode(), 0) << "let go";
}

TEST_F(CabinetHRDTest, ClosingFirstLetsGoOfTheBlockAndReopeningStartsAgain) {
    auto cabinet = Open<CabinetHRD>(kCabinet);
    Slide(cabinet, 4, Direction::left);
    // Takes block 4 without a key, so that the first Close finds a block held. That call only lets
    // go and leaves the cabinet open; the second one closes it.
    cabinet->Owner().GetComponent<UINavigation>()->SelectItem(Block(cabinet, 4));
    cabinet->Close(true);
    RunSeconds(1.0f);
    ASSERT_TRUE(cabinet);
    EXPECT_EQ(cabinet->GetSelectItemCode(), 0);
    cabinet->Close(true);
    RunSeconds(1.0f);
    cabinet = Open<CabinetHRD>(kCabinet);
    ASSERT_TRUE(cabinet);
    // Block 4 was slid before closing, so a kept board would show it in column 2.
    EXPECT_EQ(cabinet->Board().ToString(), CabinetBoard().ToString());
}

TEST_F(CabinetHRDTest, AWinningDiagonalOpensTheCabinetOnce) {
    const auto cabinet = Open<CabinetHRD>(kCabinet);
    // The fewest slides to a board that one diagonal of the long block opens.
    const std::pair<int, Direction> route[] = {
        {4, Direction::left}, {7, Direction::right}, {4, Direction::down}, {3, Direction::right},
        {1, Direction::down}, {2, Direction::left},  {4, Direction::down}, {3, Direction::down}};
    for (const auto& [code, direction] : route) {
        Slide(cabinet, code, direction);
    }
    ASSERT_EQ(cabinet->Board().ToString(), "2 2 2 0\n1 0 0 0\n5 3 3 7\n6 6 4 7\n");
    // Block 2 still lies across the seam between the doors in row 0, so nothing has been sent.
    EXPECT_TRUE(SceneEvents().empty());
    cabinet->Owner().GetComponent<UINavigation>()->SelectItem(Block(cabinet, 2));
    // The order of the two slides matters: block 1 stands under the first cell of block 2, so down
    // alone is refused. One cell to the right clears it, and the run drops beside block 1.
    Press(KeyType::Move, {1.0f, -1.0f});
    EXPECT_EQ(cabinet->Board().ToString(), "0 0 0 0\n1 2 2 2\n5 3 3 7\n6 6 4 7\n")
        << "right, then down, in one key";
    // Long enough for both slides, the success animation and the closing. The count then shows
    // that two slides from one key send the event once.
    RunSeconds(2.0f);
    EXPECT_EQ(Openings(), 1);
    const CommonDataPtr record = Game().GetLittleGameData(kCabinet);
    ASSERT_TRUE(record) << "kept as it closed";
    EXPECT_EQ(record->GetInt("_commonState"), CabinetHRD::kOpenedState)
        << "for the level to see after a load";
    // It closes without its animation, so that a new cabinet opens next, on the closed board.
    const auto again = Open<CabinetHRD>(kCabinet);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Board().ToString(), CabinetBoard().ToString());
    // The win is kept in the record, not carried into the new cabinet, which has to be playable
    // from the start.
    EXPECT_FALSE(again->Finished());
    ASSERT_EQ(again->Owner().GetComponent<UINavigation>()->NavigationItems().size(), 7u);
    EXPECT_EQ(Block(again, 2)->Owner().Parent()->Name(), "Board");
    Slide(again, 4, Direction::left);
    EXPECT_EQ(again->Board().At(1, 2), 4) << "and takes slides";
    EXPECT_TRUE(GameState::IsEnabledInput());
}

}  // namespace
}  // namespace game
