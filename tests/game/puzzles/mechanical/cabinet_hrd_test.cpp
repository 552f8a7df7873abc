#include "game/puzzles/mechanical/cabinet_hrd.h"

#include <algorithm>

#include "game/core/game_state.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using Direction = CabinetBoard::Direction;

constexpr int kCabinet = 9701;
constexpr int kOpened = 86;
constexpr float kSlide = 0.1f;
constexpr float kSlideDone = 0.2f;

/// The cabinet with quick slides and blocks without art.
class CabinetHRDTest : public PuzzleTest {
protected:
    CabinetHRDTest() {
        StubPanelAnimator("StubCabinet", {{"success", 0.3f, "shown"}});
        std::string blocks;
        for (const char* shape : {"Single", "Pair", "Three", "Tall"}) {
            blocks += fmt::format(
                "      - {{name: {}, components: [RectTransform: {{size: [130, 130]}}, UiImage: "
                "{{alpha: 0}}, NavigationButton: {{}}]}}\n",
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
        return cabinet->Owner().GetComponent<UINavigation>()->NavigationItems()[code - 1];
    }
    static int Focused(const engine::Ref<CabinetHRD>& cabinet) {
        return cabinet->GetItemCode(
            cabinet->Owner().GetComponent<UINavigation>()->CurrentFocusItem());
    }
    void Slide(const engine::Ref<CabinetHRD>& cabinet, int code, Direction direction) {
        cabinet->MoveCheck(code, direction);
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
    EXPECT_EQ(cabinet->GetSelectItemCode(), 2);
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(cabinet->Board().ToString(), "1 2 2 2\n0 3 3 4\n5 0 7 0\n6 6 7 0\n");
    // Keys wait for the slide's end.
    Press(KeyType::Move, {-1.0f, 0.0f});
    EXPECT_EQ(cabinet->Board().At(1, 0), 0);
    RunSeconds(kSlideDone);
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

TEST_F(CabinetHRDTest, ClosingFirstLetsGoOfTheBlockAndReopeningStartsAgain) {
    auto cabinet = Open<CabinetHRD>(kCabinet);
    Slide(cabinet, 4, Direction::left);
    cabinet->Owner().GetComponent<UINavigation>()->SelectItem(Block(cabinet, 4));
    cabinet->Close(true);
    RunSeconds(1.0f);
    ASSERT_TRUE(cabinet);
    EXPECT_EQ(cabinet->GetSelectItemCode(), 0);
    cabinet->Close(true);
    RunSeconds(1.0f);
    cabinet = Open<CabinetHRD>(kCabinet);
    ASSERT_TRUE(cabinet);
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
    EXPECT_TRUE(SceneEvents().empty());
    cabinet->Owner().GetComponent<UINavigation>()->SelectItem(Block(cabinet, 2));
    Press(KeyType::Move, {1.0f, -1.0f});
    EXPECT_EQ(cabinet->Board().ToString(), "0 0 0 0\n1 2 2 2\n5 3 3 7\n6 6 4 7\n")
        << "right, then down, in one key";
    RunSeconds(2.0f);
    EXPECT_EQ(Openings(), 1);
    EXPECT_TRUE(GameState::IsEnabledInput());
}

}  // namespace
}  // namespace game
