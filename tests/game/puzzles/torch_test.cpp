/*
 * Plays the two torch puzzles, in which three rows of five symbols turn until their centres spell
 * a code. The fixture generates both templates from one function and opens them through
 * PuzzleTest, whose key presses and clicks drive the rows. Each turn stores the number of the
 * row's new centre in a global state, and opening a torch reads those states back, so tests also
 * set states directly to prepare a position. A further state records that the first, delayed
 * opening has been seen. Tests that are not about that delay call Seen before they open a torch.
 */
#include "game/puzzles/locks/torch.h"

#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "game/core/game_state.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kLeftTorch = 9701;
constexpr int kRightTorch = 9702;
// The template's _successEvent; kLeft below is its _ExitEventId.
constexpr int kLit = 83;
constexpr int kLeft = 84;

/// Two torches of three rows. The rows' numbers: 1 to 5, 6 to 10, and 12, 13, 13, 15, 16, whose
/// repeated 13 restores to its last place.
class TorchTest : public PuzzleTest {
protected:
    TorchTest() {
        // The lighting and the panel's closing move on by themselves, as the finish waits for.
        StubPanelAnimator("TorchPanel");
        // The flame's success clip lasts 0.3 seconds and then falls back to idle.
        StubAnimator("TorchFlame", {{"idle"}, {"success", 0.3f, "idle"}});
        WritePuzzle(kLeftTorch, "LeftTorch", Torch(true));
        WritePuzzle(kRightTorch, "RightTorch", Torch(false));
        StartPuzzles();
    }

    // Builds one torch's template. Only isLeft differs between the two, so any difference in their
    // codes or states comes from that flag. Doubled braces are fmt's escape for the literal braces
    // of the YAML.
    static std::string Torch(bool left) {
        std::string rows;
        std::string fields;
        // Nodes are named from R1, while the puzzle's methods count rows from 0: row 0 is Rows/R1.
        for (int r = 1; r <= S04_Torch::kRows; ++r) {
            std::string symbols;
            std::string paths;
            for (int s = 0; s < S04_Torch::kSymbols; ++s) {
                symbols += fmt::format(
                    "          - {{name: S{}, components: [RectTransform: {{size: [300, 200]}}, "
                    "UiImage: {{alpha: 0.5}}, NavigationButton: {{_buttonType: true}}]}}\n",
                    s);
                // The same paths fill both _Button and _NavButtons, since each symbol is its own
                // button. The separator is left out before the first.
                paths += fmt::format("{}Rows/R{}/S{}", s == 0 ? "" : ", ", r, s);
            }
            rows += fmt::format(
                "      - name: R{}\n        components: [RectTransform]\n        children:\n{}", r,
                symbols);
            fields +=
                fmt::format("      _Button{0}: [{1}]\n      _NavButtons{0}: [{1}]\n", r, paths);
        }
        return fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - Animator: {{controller: UI/TorchPanel, unscaledTime: true}}
  - UINavigation: {{_manualControl: true}}
  - S04_Torch:
      _ExitEventId: 84
      _successEvent: 83
      isLeft: {}
      _nav: .
      _ButtonParents: [Rows/R1, Rows/R2, Rows/R3]
{}      Conversion1: [1, 2, 3, 4, 5]
      Conversion2: [6, 7, 8, 9, 10]
      Conversion3: [12, 13, 13, 15, 16]
      _buttonAnim: Flame
      finishMask: Mask
children:
  - {{name: Flame, components: [RectTransform, Animator: {{controller: UI/TorchFlame}}]}}
  - name: Rows
    components: [RectTransform]
    children:
{}
  - {{name: Mask, active: false, components: [RectTransform]}}
)",
                           left, fields, rows);
    }

    // Marks the delayed first opening as already shown, so that the controls work at once.
    static void Seen() {
        GameManager::Instance().SetGlobalState(S04_Torch::kDelayShownState, S04_Torch::kDelayShown);
    }
    static int State(int id) { return GameManager::Instance().GetGlobalState(id); }
    /// The symbol at the centre of a row, by the place of each.
    int Centre(const S04_Torch& torch, int row) {
        for (int s = 0; s < S04_Torch::kSymbols; ++s) {
            const auto& symbol = Part(torch, fmt::format("Rows/R{}/S{}", row + 1, s));
            // The exact comparison needs a row at rest, with its centre symbol placed at precisely
            // 0. If no symbol is there, the result is -1, which matches no expected place.
            if (symbol.GetTransform().LocalPosition().x == 0.0f) {
                return s;
            }
        }
        return -1;
    }
};

TEST_F(TorchTest, RowsTurnRoundBothWaysAndEachTurnIsKeptInTheStates) {
    Seen();
    auto torch = Open<S04_Torch>(kLeftTorch);
    Press(KeyType::Move, {-1.0f, 0.0f});
    RunSeconds(1.3f);
    EXPECT_EQ(torch->CurCode(0), 4) << "left from the first comes round to the last";
    EXPECT_EQ(Centre(*torch, 0), 4);
    // The state holds the symbol's number, not its place: place 4 of Conversion1 is 5.
    EXPECT_EQ(State(40034), 5);
    Press(KeyType::Trigger);
    RunSeconds(1.3f);
    EXPECT_EQ(torch->CurCode(0), 0) << "right from the last comes round to the first";

    Press(KeyType::Move, {0.0f, -1.0f});
    EXPECT_EQ(torch->CurNavCode(), 1);
    Press(KeyType::Move, {0.0f, 1.0f});
    // From row 1 the first press goes to row 0 and the second wraps to row 2.
    Press(KeyType::Move, {0.0f, 1.0f});
    EXPECT_EQ(torch->CurNavCode(), 2) << "up from the top comes round to the bottom";
    // A click on another row both selects it and turns it by one.
    Click(*torch, "Rows/R2/S0", 1.3f);
    EXPECT_EQ(torch->CurNavCode(), 1);
    EXPECT_EQ(torch->CurCode(1), 1);
    // Places 0, 1 and 0 give 1, 7 and 12. The third row was never turned, yet its state holds the
    // number of its first symbol.
    const std::vector states{State(40034), State(40035), State(40036)};
    EXPECT_THAT(states, ElementsAre(1, 7, 12));

    // Closing during a turn does nothing; after it, the states bring the centres back.
    Press(KeyType::Trigger);
    torch->Close(/*useAnimation=*/true);
    RunSeconds(0.3f);
    EXPECT_TRUE(GameUI::IsShown("LeftTorch"));
    // Lets the turn of row 1 run out. It goes from place 1 to 2, so state 40035 becomes 8, which
    // the next opening reads back.
    RunSeconds(1.2f);
    torch->CloseWithoutEvt(/*useAnimation=*/false);
    RunSeconds(0.3f);
    // 13 stands at places 1 and 2 of Conversion3.
    Game().SetGlobalState(40036, 13);
    torch = Open<S04_Torch>(kLeftTorch);
    EXPECT_EQ(torch->CurCode(0), 0);
    EXPECT_EQ(torch->CurCode(1), 2);
    EXPECT_EQ(torch->CurCode(2), 2) << "a repeated number restores to its last place";
    EXPECT_EQ(Centre(*torch, 1), 2);
}

TEST_F(TorchTest, EachTorchLightsOnlyForItsOwnCode) {
    struct Case {
        int torch;
        std::array<int, 3> states;
        std::array<int, 3> values;
        bool lights;
    };
    // The left code is 2, 8, 13 and the right one 4, 7, 16. The last case puts the right torch's
    // numbers into the left torch's states, which must not light the right one.
    const Case cases[] = {
        {kLeftTorch, {40034, 40035, 40036}, {2, 8, 13}, true},
        {kLeftTorch, {40034, 40035, 40036}, {4, 7, 16}, false},
        {kRightTorch, {40037, 40038, 40039}, {4, 7, 16}, true},
        {kRightTorch, {40037, 40038, 40039}, {2, 8, 13}, false},
        {kRightTorch, {40034, 40035, 40036}, {4, 7, 16}, false},
    };
    Seen();
    for (const Case& test : cases) {
        // Clears both torches' states, so that no case inherits numbers from the one before.
        for (const int id : {40034, 40035, 40036, 40037, 40038, 40039}) {
            Game().SetGlobalState(id, 0);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            Game().SetGlobalState(test.states[i], test.values[i]);
        }
        // The event list grows through the whole test, so each case looks only at what was added
        // after this size.
        const std::size_t before = SceneEvents().size();
        // The code is already complete on opening, so the torch lights without any turn. Two
        // seconds cover the lighting and the closing that follows.
        const auto torch = Open<S04_Torch>(test.torch, 2.0f);
        const std::vector<int> sent(SceneEvents().begin() + static_cast<long>(before),
                                    SceneEvents().end());
        if (test.lights) {
            EXPECT_THAT(sent, ElementsAre(kLit, kLeft)) << test.torch;
            EXPECT_FALSE(GameUI::IsShown(test.torch == kLeftTorch ? "LeftTorch" : "RightTorch"));
            // The finish must give back both input and the right to close, or the next puzzle
            // would be stuck.
            EXPECT_TRUE(GameState::IsEnabledInput());
            EXPECT_TRUE(GameState::IsEnabledCloseLittleGame());
        } else {
            EXPECT_THAT(sent, ElementsAre()) << test.torch;
            // An unlit torch stays open, so it is closed here before the next case.
            torch->CloseWithoutEvt(/*useAnimation=*/false);
            RunSeconds(0.2f);
        }
    }
}

TEST_F(TorchTest, TheFirstOpeningWaitsAndComesBackIfItsPanelWasClosedMeanwhile) {
    // Seen is not called, so this opening goes through the wait, which is still running after one
    // second.
    auto torch = Open<S04_Torch>(kLeftTorch, 1.0f);
    EXPECT_FALSE(torch->CanUseControls());
    EXPECT_TRUE(Part(*torch, "Mask").IsActiveSelf());
    Press(KeyType::Trigger);
    Click(*torch, "Rows/R2/S0", 0.0f);
    EXPECT_TRUE(GameState::IsEnabledInput()) << "the controls wait: no turn holds the input";

    // Closed in the wait: one exit event, and the kept panel waits again and then plays.
    Press(KeyType::CloseLittleGame);
    RunSeconds(0.5f);
    ASSERT_FALSE(GameUI::IsShown("LeftTorch"));
    EXPECT_THAT(SceneEvents(), ElementsAre(kLeft)) << "sent once on an animated close";
    // A wait that was cut short does not count as shown, so the next opening has to wait again.
    EXPECT_NE(State(S04_Torch::kDelayShownState), S04_Torch::kDelayShown);
    torch = Open<S04_Torch>(kLeftTorch, 0.5f);
    EXPECT_FALSE(torch->CanUseControls());
    // With the 0.5 seconds above, 2.5 seconds have passed since the reopening, enough for the wait
    // to end.
    RunSeconds(2.0f);
    EXPECT_TRUE(torch->CanUseControls());
    EXPECT_FALSE(Part(*torch, "Mask").IsActiveSelf());
    EXPECT_EQ(State(S04_Torch::kDelayShownState), S04_Torch::kDelayShown);
    Press(KeyType::Trigger);
    RunSeconds(1.3f);
    // The place is 1 and not 2, so the click made during the first wait turned nothing.
    EXPECT_EQ(torch->CurCode(1), 1) << "the row that the pointer rests on turns";
    torch->CloseWithoutEvt(/*useAnimation=*/false);
    RunSeconds(0.2f);

    // Never again, on either torch.
    torch = Open<S04_Torch>(kRightTorch, 0.5f);
    EXPECT_TRUE(torch->CanUseControls());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The click turns the row, so the focus must pass from the clicked S0 to S1, which has come to the
// centre, and stay there without the pointer.
TEST_F(TorchTest, TheRingStaysOnTheRowClickedWhenThePointerMovesOff) {
    Seen();
    const auto torch = Open<S04_Torch>(kLeftTorch);
    const auto nav = torch->Owner().GetComponent<UINavigation>();
    Click(*torch, "Rows/R2/S0", 1.3f);
    ASSERT_TRUE(nav->CurrentFocusItem());
    EXPECT_EQ(nav->CurrentFocusItem()->Owner().Name(), "S1") << "the row's new centre";
    // The event is only posted here; the frames that follow let the game take it in.
    engine::Devices().Post(engine::MouseMoved{{5.0f, 5.0f}});
    RunFrames();
    ASSERT_TRUE(nav->CurrentFocusItem()) << "the next key would act with no ring";
    EXPECT_EQ(nav->CurrentFocusItem()->Owner().Name(), "S1");
}

}  // namespace
}  // namespace game
