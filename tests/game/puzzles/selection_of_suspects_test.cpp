/*
 * Drives a suspects board through its own panel calls and through key presses, and checks what it
 * shows, what state it records and when it lets itself be closed. WriteBoard must come first in a
 * test: it stubs the animations, writes the template, starts the puzzles and begins counting close
 * events. Open then gives the live board. What the board's action lists did is read back from
 * global states, which the lists add to, so a list that ran twice shows as 2. Time moves through
 * RunSeconds, so the waits are chosen against the delays written in the template.
 */
#include "game/puzzles/evidence/selection_of_suspects.h"

#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kBoard = 9503;

/// Global states that the board's lists set, so that a test sees which ran.
constexpr int kAsked = 1091901;
// Each key list adds 1 to a state of its own, so a key that ran the other list would leave its
// expected state at 0.
constexpr int kReadR = 1091902;
constexpr int kReadE = 1091903;

/// A board with its two findings and its button, without art. Its two portraits, when given,
/// each run a short list: the first marks finding 1 and counts itself.
class SelectionOfSuspectsTest : public PuzzleTest {
protected:
    // Pasted among the component's fields, so its lines keep the six-space indent of their
    // neighbours. Ann's list waits 0.3 s before it counts and marks the finding, which leaves a
    // test time to look while the list is still running.
    static constexpr std::string_view kPortraits = R"(
      _icons: [Ann, Bo]
      Dia:
        - [DelayAction: {_delayTime: 0.3}, SetStateAction: {_stateType: GlobalState, _stateId: 1091901, _operation: Plus, _value: 1}, DoGameObjectAction: {_calls: [{target: ., method: SetFinish, argument: 1}]}]
        - [DelayAction: {_delayTime: 0.3}]
      DiaR: [SetStateAction: {_stateType: GlobalState, _stateId: 1091902, _operation: Plus, _value: 1}]
      DiaE: [SetStateAction: {_stateType: GlobalState, _stateId: 1091903, _operation: Plus, _value: 1}]
      _R: KeyR
      _E: KeyE
      _uivav: .)";

    // The default text leaves the board without portraits or keys; a test that needs more passes
    // further fields of the component.
    void WriteBoard(std::string_view extra = "") {
        StubAnimator("Finding", {{"idle", 0.1f}, {"open", 0.1f}, {"open_def", 0.1f}});
        StubAnimator("BoardButton", {{"idle", 0.1f}, {"p1", 0.3f}, {"p1_def", 0.1f}});
        // The template goes through fmt::format, so its own YAML braces are doubled. The inserted
        // text is not parsed again, which is why kPortraits has single ones.
        WritePuzzle(kBoard, "Board",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - UINavigation: {{_navigationItems: [Ann, Bo]}}
  - S06_SelectionOfSuspects:
      SelectAnim1: Finding1
      SelectAnim2: Finding2
      ButtonAnim: Button
{}
children:
  - {{name: Finding1, components: [RectTransform, Animator: {{controller: UI/Finding}}]}}
  - {{name: Finding2, components: [RectTransform, Animator: {{controller: UI/Finding}}]}}
  - {{name: Button, components: [RectTransform, Animator: {{controller: UI/BoardButton}}]}}
  - {{name: Ann, components: [RectTransform: {{size: [100, 100], position: [-300, 0]}}, UiImage, NavigationButton: {{_buttonType: true, _autoDisableFocus: false}}]}}
  - {{name: Bo, components: [RectTransform: {{size: [100, 100], position: [300, 0]}}, UiImage, NavigationButton: {{_buttonType: true, _autoDisableFocus: false}}]}}
  - {{name: KeyR, components: [RectTransform: {{size: [80, 40], position: [-200, -400]}}, UiImage, KeyButton: {{_key: R}}]}}
  - {{name: KeyE, components: [RectTransform: {{size: [80, 40], position: [200, -400]}}, UiImage, KeyButton: {{_key: Q}}]}}
)",
                                extra));
        StartPuzzles();
        // The callback captures its own copy of the shared pointer, so the counter stays alive for
        // as long as the callback does, even past the fixture.
        EventMgr::Add(static_cast<int>(EventList::OnLittleGameClose),
                      EventCallback([closes = _closes] { ++*closes; }));
    }

    std::shared_ptr<int> _closes = std::make_shared<int>(0);
};

TEST_F(SelectionOfSuspectsTest, TheSecondFindingBringsTheButtonOutOnceAndAReopeningShowsItAll) {
    WriteBoard();
    auto board = Open<S06_SelectionOfSuspects>(kBoard);
    // Finding 1 is reported twice and a finding 3 does not exist. Neither may count as the second
    // finding, so the state has to stay 0 until SetFinish(2).
    board->SetFinish(1);
    board->SetFinish(1);
    board->SetFinish(3);
    EXPECT_EQ(StateOf(*board, "Finding1"), "open");
    EXPECT_EQ(board->GetState(), 0);
    board->SetFinish(2);
    // Input is held from the second finding until the button has come out; it is free again by 1.1
    // s, after the two waits below.
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(0.6f);
    EXPECT_EQ(StateOf(*board, "Button"), "p1");
    EXPECT_EQ(board->GetState(), 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(GameState::IsEnabledInput());

    // The counter shows that this one close was told once. The board opened next has to take its
    // findings from what was kept, since nothing calls SetFinish on it.
    board->Close(true);
    RunSeconds(1.0f);
    EXPECT_EQ(*_closes, 1);
    board = Open<S06_SelectionOfSuspects>(kBoard);
    EXPECT_TRUE(board->HasFinding1() && board->HasFinding2());
    // The _def states are the resting looks: a reopened board shows the end result directly and
    // does not play open and p1 again.
    EXPECT_EQ(StateOf(*board, "Finding1"), "open_def");
    EXPECT_EQ(StateOf(*board, "Finding2"), "open_def");
    EXPECT_EQ(StateOf(*board, "Button"), "p1_def");
}

TEST_F(SelectionOfSuspectsTest, ARefusedCloseTellsTheLevelNothing) {
    // The six leading spaces put the field level with SelectAnim1 and the others; a different
    // indent would place it elsewhere in the YAML.
    WriteBoard("      _disableClose: true");
    const auto board = Open<S06_SelectionOfSuspects>(kBoard);
    board->Close(true);
    RunSeconds(1.0f);
    EXPECT_TRUE(board->Owner().IsActiveInHierarchy());
    EXPECT_EQ(*_closes, 0);
}

TEST_F(SelectionOfSuspectsTest,
       AQuestionedPortraitRunsItsListThenHasTheFocusAgainToBeAskedOnceMore) {
    WriteBoard(kPortraits);
    const auto board = Open<S06_SelectionOfSuspects>(kBoard);
    auto& navigation = *board->Owner().GetComponent<UINavigation>();
    auto& ann = Part<NavigationButton>(*board, "Ann");
    // Focus is set by hand, so the interact key acts on Ann without any pointer or movement key.
    navigation.FocusItem(ann);
    Press(KeyType::Trigger);
    RunSeconds(0.1f);
    EXPECT_EQ(GameManager::Instance().GetGlobalState(kAsked), 0);  // the list is still running
    // 0.6 s have now passed since the press, beyond the list's 0.3 s delay, so its count and its
    // finding are both in.
    RunSeconds(0.5f);
    EXPECT_EQ(GameManager::Instance().GetGlobalState(kAsked), 1);
    EXPECT_TRUE(board->HasFinding1());
    EXPECT_EQ(navigation.CurrentFocusItem().Get(), &ann);
    // A selection left behind would keep the portrait taken; the second press below relies on
    // focus without selection.
    EXPECT_FALSE(navigation.CurrentSelectItem());

    // So the same key asks again; the finding, made already, stays as it was.
    Press(KeyType::Trigger);
    RunSeconds(0.6f);
    EXPECT_EQ(GameManager::Instance().GetGlobalState(kAsked), 2);
    // Asking Ann twice gives finding 1 twice, and the state needs both findings, so it is still 0.
    EXPECT_EQ(board->GetState(), 0);
}

TEST_F(SelectionOfSuspectsTest, EachKeyButtonRunsItsListAndHoldsTheCloseForAMoment) {
    WriteBoard(kPortraits);
    const auto board = Open<S06_SelectionOfSuspects>(kBoard);
    // The button named KeyE is bound to Q in the template, so Q is the key that must run DiaE.
    for (const auto& [key, state] : {std::pair{engine::Key::R, kReadR}, {engine::Key::Q, kReadE}}) {
        SCOPED_TRACE(state);
        PressKey(key, 0.1f);
        EXPECT_EQ(GameManager::Instance().GetGlobalState(state), 1);
        board->Close(true);
        // The close comes just after the key and is refused: 0.2 s later the panel is still up.
        // The further 0.5 s let the hold run out before the next key is tried.
        RunSeconds(0.2f);
        EXPECT_TRUE(board->Owner().IsActiveInHierarchy());
        RunSeconds(0.5f);
    }
    EXPECT_EQ(*_closes, 0);
    board->Close(true);
    RunSeconds(1.0f);
    // A closed panel may be gone or merely inactive, so the handle is tested before it is used.
    EXPECT_FALSE(board && board->Owner().IsActiveInHierarchy());
    EXPECT_EQ(*_closes, 1);
}

}  // namespace
}  // namespace game
