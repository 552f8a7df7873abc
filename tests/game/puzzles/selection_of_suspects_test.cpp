#include "game/puzzles/evidence/selection_of_suspects.h"

#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kBoard = 9503;

/// A board with its two findings and its button, without portraits or art.
class SelectionOfSuspectsTest : public PuzzleTest {
protected:
    void WriteBoard(std::string_view extra = "") {
        StubAnimator("Finding", {{"idle", 0.1f}, {"open", 0.1f}, {"open_def", 0.1f}});
        StubAnimator("BoardButton", {{"idle", 0.1f}, {"p1", 0.3f}, {"p1_def", 0.1f}});
        WritePuzzle(kBoard, "Board",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - S06_SelectionOfSuspects:
      SelectAnim1: Finding1
      SelectAnim2: Finding2
      ButtonAnim: Button
{}
children:
  - {{name: Finding1, components: [RectTransform, Animator: {{controller: UI/Finding}}]}}
  - {{name: Finding2, components: [RectTransform, Animator: {{controller: UI/Finding}}]}}
  - {{name: Button, components: [RectTransform, Animator: {{controller: UI/BoardButton}}]}}
)",
                                extra));
        StartPuzzles();
        EventMgr::Add(static_cast<int>(EventList::OnLittleGameClose),
                      EventCallback([closes = _closes] { ++*closes; }));
    }

    std::shared_ptr<int> _closes = std::make_shared<int>(0);
};

TEST_F(SelectionOfSuspectsTest, TheSecondFindingBringsTheButtonOutOnceAndAReopeningShowsItAll) {
    WriteBoard();
    auto board = Open<S06_SelectionOfSuspects>(kBoard);
    board->SetFinish(1);
    board->SetFinish(1);
    board->SetFinish(3);
    EXPECT_EQ(StateOf(*board, "Finding1"), "open");
    EXPECT_EQ(board->GetState(), 0);
    board->SetFinish(2);
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(0.6f);
    EXPECT_EQ(StateOf(*board, "Button"), "p1");
    EXPECT_EQ(board->GetState(), 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(GameState::IsEnabledInput());

    board->Close(true);
    RunSeconds(1.0f);
    EXPECT_EQ(*_closes, 1);
    board = Open<S06_SelectionOfSuspects>(kBoard);
    EXPECT_TRUE(board->HasFinding1() && board->HasFinding2());
    EXPECT_EQ(StateOf(*board, "Finding1"), "open_def");
    EXPECT_EQ(StateOf(*board, "Finding2"), "open_def");
    EXPECT_EQ(StateOf(*board, "Button"), "p1_def");
}

TEST_F(SelectionOfSuspectsTest, ARefusedCloseTellsTheLevelNothing) {
    WriteBoard("      _disableClose: true");
    const auto board = Open<S06_SelectionOfSuspects>(kBoard);
    board->Close(true);
    RunSeconds(1.0f);
    EXPECT_TRUE(board->Owner().IsActiveInHierarchy());
    EXPECT_EQ(*_closes, 0);
}

}  // namespace
}  // namespace game
