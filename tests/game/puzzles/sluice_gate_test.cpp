/*
 * Plays a gate of three levers, each with positions 1 to 3, against four answers that must be
 * matched in order. Clicks and movement keys change LeverStates; a match raises the stage number,
 * marks the stage, hides its water and returns the levers to 1. After the fourth match the gate
 * shuts, the finish list runs and the interact key begins to raise the success event. The
 * constructor writes the stubs and the template before it starts the puzzles, so a test only has
 * to open the gate. Since each move is followed by a check that holds input for a moment, the
 * waits between moves matter.
 */
#include "game/puzzles/locks/sluice_gate.h"

#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// The same number serves as the puzzle's id and as the global state that the finish list sets to
// 1.
constexpr int kGate = 9401;
// The scene event given as _successEvent; the tests look for it to tell whether success was
// raised.
constexpr int kDry = 81;

/// Three levers and four stages whose answers differ, without art: each lever's look and each
/// stage mark is a stub that reads back the state it last played.
class SluiceGateTest : public PuzzleTest {
protected:
    // The clips named def1 to def3 are a lever at rest, and those named a-b are its move from a to
    // b. All six moves are needed, because keys go both ways and a solved stage sends levers
    // straight back to 1.
    SluiceGateTest() {
        StubAnimator("Lever", {{"def1", 0.1f},
                               {"def2", 0.1f},
                               {"def3", 0.1f},
                               {"1-2", 0.1f},
                               {"2-3", 0.1f},
                               {"3-1", 0.1f},
                               {"1-3", 0.1f},
                               {"3-2", 0.1f},
                               {"2-1", 0.1f}});
        StubAnimator("Mark", {{"idle", 0.1f}, {"right", 0.1f}});
        StubAnimator("Gate", {{"open", 0.1f}, {"close", 0.1f}, {"close_def", 0.1f}});
        std::string marks;
        for (int i = 0; i < 4; ++i) {
            // Doubled braces become single ones here. The result is passed to the outer format as
            // an argument and is not parsed again, so no further doubling is needed.
            marks += fmt::format(
                "  - {{name: Mark{0}, components: [RectTransform, Animator: {{controller: "
                "UI/Mark}}]}}\n"
                "  - {{name: Water{0}, components: [RectTransform]}}\n",
                i);
        }
        std::string levers;
        for (int i = 0; i < 3; ++i) {
            // The centres come out at -400, -100 and 200. With a width of 200 the levers do not
            // overlap, and the Done button at 700 is clear of them, so a click meets the one it
            // names.
            levers += fmt::format(
                "  - {{name: L{}, components: [RectTransform: {{size: [200, 300], position: [{}, "
                "0]}}, "
                "UiImage: {{alpha: 0}}, Animator: {{controller: UI/Lever}}, "
                "NavigationButton: {{_buttonType: true, _autoDisableFocus: false}}]}}\n",
                i, -400 + 300 * i);
        }
        // The arguments fill the braces in order: the success event, then the marks with their
        // water, then the levers, whose text already carries the indent of the children list.
        WritePuzzle(kGate, "Sluice",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - UINavigation: {{_navigationItems: [L0, L1, L2], _focusFirst: true, _manualControl: true}}
  - S03_SluiceGate:
      _buttons: [L0, L1, L2]
      pwd: ["2,1,3", "1,3,1", "3,3,2", "1,1,2"]
      _navigation: .
      _success: Done
      _animators: [Mark0, Mark1, Mark2, Mark3]
      _anis: [Water0, Water1, Water2, Water3]
      _finish: Gate
      _btnState: [1, 1, 1]
      _successEvent: {}
      _finishEvt: [SetStateAction: {{_stateType: GlobalState, _stateId: 9401, _value: 1}}]
children:
{}{}  - {{name: Gate, components: [RectTransform, Animator: {{controller: UI/Gate}}]}}
  - {{name: Done, components: [RectTransform: {{size: [150, 150], position: [700, -300]}}, UiImage: {{alpha: 0}}, NavigationButton: {{_buttonType: true}}]}}
)",
                                kDry, marks, levers));
        StartPuzzles();
    }

    /// Clicks each lever as often as it takes to go from 1 to `positions`.
    void SetLevers(const S03_SluiceGate& gate, std::array<int, 3> positions) {
        // Positions must be 1 to 3, since the loop ends when the lever shows the wanted one.
        // Levers are set from left to right and every click is checked, so the steps on the way
        // must not match the current stage. From 1,1,1 to 2,1,3 the gate passes 2,1,1 and 2,1,2,
        // which answer nothing.
        for (int i = 0; i < 3; ++i) {
            const std::string lever = fmt::format("L{}", i);
            while (gate.LeverStates()[static_cast<std::size_t>(i)] !=
                   positions[static_cast<std::size_t>(i)]) {
                Click(gate, lever, 0.2f);
            }
        }
    }
};

TEST_F(SluiceGateTest, LeversGoRoundBothWaysWithTheirOwnLooks) {
    const auto gate = Open<S03_SluiceGate>(kGate);
    EXPECT_EQ(StateOf(*gate, "L0"), "def1");

    // A click always moves on; past the last position it comes round to the first.
    struct Step {
        const char* how;
        int position;
        const char* look;
    };
    // Position and look are those after the step. The clicks run 1, 2, 3, 1; up then wraps from 1
    // to 3 and goes on to 2, and down goes to 3 and wraps to 1. With the other levers at 1, no
    // step matches the first answer, 2,1,3.
    const Step steps[] = {
        {"click", 2, "1-2"}, {"click", 3, "2-3"}, {"click", 1, "3-1"}, {"up", 3, "1-3"},
        {"up", 2, "3-2"},    {"down", 3, "2-3"},  {"down", 1, "3-1"},
    };
    for (const Step& step : steps) {
        if (std::string_view(step.how) == "click") {
            Click(*gate, "L0", 0.2f);
        } else {
            Press(KeyType::Move, {0.0f, std::string_view(step.how) == "up" ? 1.0f : -1.0f});
            RunSeconds(0.2f);
        }
        EXPECT_EQ(gate->LeverStates()[0], step.position) << step.how;
        EXPECT_EQ(StateOf(*gate, "L0"), step.look) << step.how;
    }

    EXPECT_EQ(gate->GetState(), 0);
}

TEST_F(SluiceGateTest, RightAndTabWalkTheLeversAndUpAndDownMoveTheFocusedOne) {
    const auto gate = Open<S03_SluiceGate>(kGate);
    // Focus starts on L0. Right takes it to L1, Tab to L2 and left back to L1, so the last up
    // moves L1 from 2 to 1 and leaves L2 at 2.
    Press(KeyType::Move, {1.0f, 0.0f});
    Press(KeyType::Move, {0.0f, -1.0f});
    RunSeconds(0.2f);
    EXPECT_THAT(gate->LeverStates(), ElementsAre(1, 2, 1));
    Press(KeyType::Tab);
    Press(KeyType::Move, {0.0f, -1.0f});
    RunSeconds(0.2f);
    EXPECT_THAT(gate->LeverStates(), ElementsAre(1, 2, 2));
    Press(KeyType::Move, {-1.0f, 0.0f});
    Press(KeyType::Move, {0.0f, 1.0f});
    RunSeconds(0.2f);
    EXPECT_THAT(gate->LeverStates(), ElementsAre(1, 1, 2));
    EXPECT_EQ(gate->GetState(), 0);
}

TEST_F(SluiceGateTest, KeysPressedWhileTheLeversAreCheckedAreTakenOnceTheCheckEnds) {
    const auto gate = Open<S03_SluiceGate>(kGate);
    // Each press comes a frame after the one before, well inside the check's pause.
    Press(KeyType::Move, {0.0f, -1.0f});
    EXPECT_FALSE(GameState::IsEnabledInput());
    // These three wait until the check ends and are then taken in order: down brings L0 from 2 to
    // 3, right moves the focus to L1, and up wraps L1 from 1 to 3. That gives 3,3,1.
    Press(KeyType::Move, {0.0f, -1.0f});
    Press(KeyType::Move, {1.0f, 0.0f});
    Press(KeyType::Move, {0.0f, 1.0f});
    EXPECT_THAT(gate->LeverStates(), ElementsAre(2, 1, 1));
    RunSeconds(0.5f);
    EXPECT_THAT(gate->LeverStates(), ElementsAre(3, 3, 1));
    EXPECT_TRUE(GameState::IsEnabledInput());

    // A move that solves the stage drops what was pressed under it: the levers fall back, and
    // nothing of it is taken at the next check either.
    SetLevers(*gate, {2, 1, 2});
    // The click makes 2,1,3, the first answer. No time is run after it, so the key that follows
    // falls within the hold.
    Click(*gate, "L2", 0.0f);
    Press(KeyType::Move, {0.0f, -1.0f});
    RunSeconds(3.0f);
    ASSERT_EQ(gate->GetState(), 1);
    EXPECT_THAT(gate->LeverStates(), ElementsAre(1, 1, 1));
    Press(KeyType::Tab);
    Press(KeyType::Move, {0.0f, -1.0f});
    RunSeconds(0.5f);
    const std::vector<int>& levers = gate->LeverStates();
    // Three levers at 1 add up to 3, so one step down makes 4. Had the dropped key been taken as
    // well, the sum would be 5. Which lever Tab reaches is left open.
    EXPECT_EQ(levers[0] + levers[1] + levers[2], 4) << "one lever moved once";
}

TEST_F(SluiceGateTest, EachStageHasItsOwnAnswerAndTheLastShutsTheGate) {
    const auto gate = Open<S03_SluiceGate>(kGate);
    SetLevers(*gate, {2, 1, 3});
    EXPECT_FALSE(GameState::IsEnabledInput()) << "a matching stage holds input while it shows";
    RunSeconds(3.0f);
    EXPECT_EQ(gate->GetState(), 1);
    EXPECT_EQ(StateOf(*gate, "Mark0"), "right");
    EXPECT_FALSE(Part(*gate, "Water0").IsActiveSelf());
    EXPECT_THAT(gate->LeverStates(), ElementsAre(1, 1, 1));
    // The looks show that the levers return in one move, 3 to 1 directly, and not by way of 2.
    EXPECT_EQ(StateOf(*gate, "L0"), "2-1");
    EXPECT_EQ(StateOf(*gate, "L2"), "3-1");
    EXPECT_EQ(StateOf(*gate, "L1"), "def1") << "a lever already at the first stays as it was";
    EXPECT_TRUE(GameState::IsEnabledInput());

    // The first stage's answer means nothing now.
    SetLevers(*gate, {2, 1, 3});
    RunSeconds(3.0f);
    EXPECT_EQ(gate->GetState(), 1);

    // The interact key does nothing before the gate is shut.
    Press(KeyType::Trigger);
    EXPECT_TRUE(SceneEvents().empty());
    EXPECT_EQ(Game().GetGlobalState(9401), 0);
    // The way from 2,1,3 to 1,3,1 goes through 3,1,3, 1,1,3, 1,2,3 and 1,3,3, none of which is the
    // answer of that stage. The 3 s let each success finish and the levers return before the next
    // answer is set.
    for (const auto& answer : {std::array{1, 3, 1}, std::array{3, 3, 2}, std::array{1, 1, 2}}) {
        SetLevers(*gate, answer);
        RunSeconds(3.0f);
    }
    // The state counts solved stages, so 4 is one past the last stage's index and means that no
    // answer is left.
    EXPECT_EQ(gate->GetState(), 4);
    EXPECT_EQ(StateOf(*gate, "Gate"), "close");
    RunSeconds(2.5f);
    EXPECT_EQ(Game().GetGlobalState(9401), 1) << "the finish list has run";

    // A lever moved now has no stage to answer, and changes nothing else.
    Click(*gate, "L1", 0.5f);
    EXPECT_EQ(gate->GetState(), 4);
    EXPECT_TRUE(GameState::IsEnabledInput());

    // The same key did nothing earlier in this test; now that the gate is shut it raises the
    // event.
    Press(KeyType::Trigger);
    EXPECT_THAT(SceneEvents(), ElementsAre(kDry));
}

TEST_F(SluiceGateTest, TheSuccessButtonWorksInAnyStage) {
    const auto gate = Open<S03_SluiceGate>(kGate);
    Click(*gate, "Done", 0.2f);
    EXPECT_THAT(SceneEvents(), ElementsAre(kDry));
}

TEST_F(SluiceGateTest, AReopenedGateKeepsItsStageAndLeversAndABadRecordIsBounded) {
    auto gate = Open<S03_SluiceGate>(kGate);
    SetLevers(*gate, {2, 1, 3});
    RunSeconds(3.0f);
    // The second stage wants 1,3,1, so 3,2,1 and the steps to it leave the stage at 1 and give the
    // record three different values to keep.
    SetLevers(*gate, {3, 2, 1});
    RunSeconds(0.5f);
    gate->Close(/*useAnimation=*/false);
    RunSeconds(0.5f);

    CommonDataPtr record = Game().GetLittleGameData(kGate);
    ASSERT_TRUE(record);
    EXPECT_THAT(record->GetArray<int>("_btnState"), ElementsAre(3, 2, 1));
    EXPECT_EQ(record->GetInt("_commonState"), 1);

    gate = Open<S03_SluiceGate>(kGate);
    EXPECT_EQ(gate->GetState(), 1);
    EXPECT_THAT(gate->LeverStates(), ElementsAre(3, 2, 1));
    // The reopened lever takes its resting look for position 3, without a move from 1.
    EXPECT_EQ(StateOf(*gate, "L0"), "def3");
    EXPECT_EQ(StateOf(*gate, "Mark0"), "right") << "a new panel shows the stage set before";
    EXPECT_FALSE(Part(*gate, "Water0").IsActiveSelf());
    EXPECT_EQ(StateOf(*gate, "Mark1"), "idle");
    gate->Close(/*useAnimation=*/false);
    RunSeconds(0.5f);

    // A record of another shape: one lever too many and a position that no lever has.
    record = Game().GetLittleGameData(kGate);
    // The first three entries are read and the fourth is ignored. Both 9 and -4 become 1, so a bad
    // position falls back to the first and is not brought to the nearest valid one. The one
    // complaint is about the number of levers.
    record->SetArray("_btnState", std::vector<int>{2, 9, -4, 3});
    gate = Open<S03_SluiceGate>(kGate);
    EXPECT_THAT(gate->LeverStates(), ElementsAre(2, 1, 1));
    EXPECT_THAT(TakeComplaints(), ElementsAre(testing::HasSubstr("the record holds 4 levers")));
    // L2 goes from 1 to 2, which shows that the fallback is a real position that the lever can
    // move on from.
    Click(*gate, "L2", 0.5f);
    EXPECT_THAT(gate->LeverStates(), ElementsAre(2, 1, 2));
}

TEST_F(SluiceGateTest, AClickTakesTheFocusFromTheKeysThoughThePointerStayedOnTheLever) {
    const auto gate = Open<S03_SluiceGate>(kGate);
    Click(*gate, "L0", 0.3f);
    // D moves the focus to L1 while the pointer stays on L0, so pointer and keys now point at
    // different levers.
    PressKey(engine::Key::D);
    ASSERT_EQ(gate->Owner().GetComponent<UINavigation>()->CurrentFocusItem()->Owner().Name(), "L1");

    // The pointer still rests on the first lever, which a click moves on again; the key after it
    // works the lever clicked, though the keys had moved away from it.
    Click(*gate, "L0", 0.3f);
    PressKey(engine::Key::S);
    // L0 went to 2 and 3 by the clicks and wraps to 1 by S. Had S worked L1, the levers would read
    // 3,2,1.
    EXPECT_THAT(gate->LeverStates(), ElementsAre(1, 1, 1));
}

}  // namespace
}  // namespace game
