/*
 * Plays the figure puzzle through clicks and reads the outcome from the level's shelf, the
 * puzzle's state and the scene events. The fixture writes the animators, three puzzles and the
 * level before it starts the game, and each test then opens a puzzle by its id. Swapping two
 * figures takes a click on each, and waits between the steps let the animations end. Whether
 * figure 3 is present depends on an item or on the record of an earlier visit.
 */
#include "game/puzzles/locks/animal_screwdriver.h"

#include "game/core/game_state.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kFigure = 2;  // The item that brings figure 3, of the test world.
// The puzzle's template spells this number out as its _successEvent, and kFigure as the _item of
// its _needConfigs; each pair has to stay equal.
constexpr int kOpened = 83;

/// Five figures 1 to 5 in a row, figure 3 missing until its item comes; two codes, and a shelf
/// in the level that copies the row.
class AnimalScrewdriverTest : public PuzzleTest {
protected:
    AnimalScrewdriverTest() {
        // The waits in the tests are chosen to outlast these clips; longer clips would need longer
        // waits.
        StubAnimator("StubFigure",
                     {{"idle", 0.1f}, {"up", 0.2f}, {"down", 0.2f}, {"putdown", 0.2f}});
        StubAnimator("StubLid", {{"shut", 0.1f}, {"open", 0.5f}});
        StubAnimator("StubFlourish", {{"idle", 0.1f}, {"p1", 0.3f}});
        WriteScrewdriver(9601, "2,1,3,4,5", "5,4,3,1,2");
        // The first code is the row as it starts, so only the missing figure keeps this one from
        // being solved. 9601 and 9603 share their codes but not their ids, so solving one leaves
        // the other unsolved.
        WriteScrewdriver(9602, "1,2,3,4,5", "5,4,3,2,1");
        WriteScrewdriver(9603, "2,1,3,4,5", "5,4,3,1,2");
        std::string shelf =
            "- name: Shelf\n  components: [Screwdriver_S: {_slots: [S1, S2, S3, S4, "
            "S5], _buts: [B1, B2, B3, B4, B5]}]\n  children:\n";
        // Slot and figure of one number share their x and differ in y: S3 is at (3, 1) and B3 at
        // (3, 0).
        for (int i = 1; i <= 5; ++i) {
            shelf += fmt::format("    - {{name: S{}, position: [{}, 1]}}\n", i, i);
            shelf += fmt::format("    - {{name: B{}, position: [{}, 0]}}\n", i, i);
        }
        WriteLevel("Shore", shelf);
        StartPuzzles();
    }

    void WriteScrewdriver(int id, std::string_view pwd, std::string_view pwd2) {
        std::string figures;
        for (int n = 1; n <= 5; ++n) {
            // Figures stand 200 apart and are 150 wide: F1 at -400, F3 at 0, F5 at 400. Only F3
            // starts inactive.
            figures += fmt::format(
                "      - {{name: F{0}, {1}components: [RectTransform: {{size: [150, 150], "
                "position: [{2}, 0]}}, UiImage: {{alpha: 0}}, Animator: {{controller: "
                "UI/StubFigure}}, S04_AnimalScrewdriverBut: {{_pwd: {0}}}]}}\n",
                n, n == 3 ? "active: false, " : "", -600 + n * 200);
        }
        // Doubled braces come out as single ones. The figures' text has been through the formatter
        // already and goes in as a plain value, so its braces are not read again.
        WritePuzzle(id, fmt::format("TestScrewdriver{}", id),
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - S04_AnimalScrewdriver:
      _buts: [View/F1, View/F2, View/F3, View/F4, View/F5]
      _navigation: View
      _top: Top
      _view2: View
      _p1: P1
      _p22: P22
      _p3: P3
      _successAnim1: Flourish/One
      _successAnim2: Flourish/Two
      _pwd: "{}"
      _pwd2: "{}"
      _needConfigs: [{{_item: 2, _gameObject: View/F3}}]
      _successEvent: 83
children:
  - name: View
    components:
      - RectTransform: {{size: [1400, 300]}}
      - UINavigation: {{_navigationItems: [F1, F2, F3, F4, F5], _manualControl: true}}
    children:
{}  - {{name: Top, components: [RectTransform: {{size: [1400, 300]}}]}}
  - {{name: P1, components: [RectTransform]}}
  - {{name: P22, components: [RectTransform]}}
  - {{name: P3, components: [RectTransform, Animator: {{controller: UI/StubLid}}]}}
  - name: Flourish
    components: [RectTransform]
    children:
      - {{name: One, active: false, components: [RectTransform, Animator: {{controller: UI/StubFlourish}}]}}
      - {{name: Two, active: false, components: [RectTransform, Animator: {{controller: UI/StubFlourish}}]}}
)",
                                pwd, pwd2, figures));
    }

    // Here a and b are figures, not places: a figure keeps its name wherever it moves. The first
    // wait covers the lift, the longer one the exchange and the check after it.
    void Swap(const LittleGamePanel& panel, int a, int b) {
        Click(panel, fmt::format("View/F{}", a), 0.5f);
        Click(panel, fmt::format("View/F{}", b), 1.2f);
    }
    /// The figures' numbers, left to right, as the level's shelf shows them; 0 for a hidden one.
    static std::vector<int> Shelf() {
        std::vector<std::pair<float, int>> shown;
        for (int n = 1; n <= 5; ++n) {
            const engine::SceneObject& figure = InLevel(fmt::format("Shelf/B{}", n));
            shown.emplace_back(figure.GetTransform().Position().x, figure.IsActiveSelf() ? n : 0);
        }
        // Pairs sort by x first, so the numbers come out in the order of the places. With B3
        // hidden at x 3, its pair is (3, 0) and the third number is 0.
        std::ranges::sort(shown);
        std::vector<int> numbers;
        for (const auto& [x, n] : shown) {
            numbers.push_back(n);
        }
        return numbers;
    }
};

TEST_F(AnimalScrewdriverTest, EitherCodeOpensItWithItsOwnFlourish) {
    struct Case {
        int id;
        int swaps[3][2];
        const char* flourish;
        std::vector<int> order;
    };
    // Two screwdrivers of the same codes. Solved, the flourishes are drawn in front.
    const Case cases[] = {
        {9601, {{1, 2}}, "P1/Flourish/One", {2, 1, 3, 4, 5}},
        {9603, {{1, 5}, {2, 4}, {2, 1}}, "P1/Flourish/Two", {5, 4, 3, 1, 2}},
    };
    for (const Case& c : cases) {
        // Each puzzle uses up one item, so every round needs a new one. The long wait lets figure
        // 3 go in before the first click.
        Game().GainItemCount(kFigure, 1);
        const auto screwdriver = Open<S04_AnimalScrewdriver>(c.id, 1.5f);
        EXPECT_TRUE(Part(*screwdriver, "View/F3").IsActiveSelf());
        // For 9603 the row goes from 1 2 3 4 5 to 5 2 3 4 1, then 5 4 3 2 1, then 5 4 3 1 2, which
        // is its second code.
        for (const auto& swap : c.swaps) {
            // Rows that a case leaves out are filled with zeros, and no figure has the number 0.
            if (swap[0] != 0) {
                Swap(*screwdriver, swap[0], swap[1]);
            }
        }
        EXPECT_EQ(Shelf(), c.order);
        // The template puts Flourish beside P1, so this path exists only once the solved panel has
        // moved it there.
        EXPECT_TRUE(Part(*screwdriver, c.flourish).IsActiveSelf()) << c.flourish;
        EXPECT_EQ(StateOf(*screwdriver, c.flourish), "p1");
        EXPECT_EQ(screwdriver->GetState(), S04_AnimalScrewdriver::kSolved);
        // Time for the flourish to end and the panel to close by itself.
        RunSeconds(1.0f);
        EXPECT_FALSE(GameUI::IsShown(fmt::format("TestScrewdriver{}", c.id)));
    }
    EXPECT_THAT(SceneEvents(), ElementsAre(kOpened, kOpened));
}

TEST_F(AnimalScrewdriverTest, AMissingFigureFailsEveryCodeAndTheShelfHidesIt) {
    const auto screwdriver = Open<S04_AnimalScrewdriver>(9602, 1.0f);
    // Two equal swaps cancel out, yet each ends in a check. The second check therefore sees the
    // row 1 2 3 4 5, which is the first code, with figure 3 absent.
    Swap(*screwdriver, 1, 2);
    Swap(*screwdriver, 1, 2);
    EXPECT_THAT(Shelf(), ElementsAre(1, 2, 0, 4, 5)) << "in the code's order, but one is missing";
    EXPECT_EQ(screwdriver->GetState(), 0);
    // The hidden figure keeps its digit 3 in the stored order, although the shelf shows a gap.
    EXPECT_EQ(Game().GetGlobalState(S04_AnimalScrewdriver::kOrderState), 54321);

    // Lifted and picked again, a figure goes down where it was, with no check.
    Click(*screwdriver, "View/F4", 0.5f);
    EXPECT_EQ(screwdriver->Current()->Owner().Name(), "F4");
    Click(*screwdriver, "View/F4", 0.5f);
    EXPECT_FALSE(screwdriver->Current());
    // A close with a figure lifted sets it down and stays.
    Click(*screwdriver, "View/F4", 0.5f);
    screwdriver->Close(/*useAnimation=*/true);
    RunSeconds(0.6f);
    EXPECT_TRUE(GameUI::IsShown("TestScrewdriver9602"));
    EXPECT_FALSE(screwdriver->Current());
    EXPECT_TRUE(SceneEvents().empty());
}

TEST_F(AnimalScrewdriverTest, TheLastFigureBroughtGoesInForGoodAndCanSolveAtOnce) {
    Game().GainItemCount(kFigure, 2);
    // Short enough to look while the figure is still going in; the longer wait below lets it
    // finish.
    const auto screwdriver = Open<S04_AnimalScrewdriver>(9602, 0.2f);
    EXPECT_FALSE(GameState::IsEnabledInput()) << "input waits while it goes in";
    RunSeconds(1.5f);
    EXPECT_EQ(Game().GetItemCount(kFigure), 1) << "one item for one figure";
    // No figure was clicked, so the arrival of a figure must run the check too.
    EXPECT_EQ(screwdriver->GetState(), S04_AnimalScrewdriver::kSolved)
        << "1 to 5 was right but for the missing figure";
    EXPECT_THAT(SceneEvents(), ElementsAre(kOpened));
}

TEST_F(AnimalScrewdriverTest, AFigurePutInIsKeptInTheRecordWhenItsItemIsGone) {
    Game().GainItemCount(kFigure, 1);
    auto screwdriver = Open<S04_AnimalScrewdriver>(9601, 1.5f);
    // With no item left, the reopened puzzle can have figure 3 only from the record.
    ASSERT_EQ(Game().GetItemCount(kFigure), 0);
    // Gives 4 2 3 1 5, which is neither code, so the puzzle stays unsolved and the test can close
    // it itself.
    Swap(*screwdriver, 1, 4);
    screwdriver->Close(/*useAnimation=*/false);
    RunSeconds(0.5f);
    screwdriver = Open<S04_AnimalScrewdriver>(9601, 1.0f);
    EXPECT_TRUE(Part(*screwdriver, "View/F3").IsActiveSelf()) << "a new instance shows it";
    EXPECT_EQ(Game().GetItemCount(kFigure), 0);
}

}  // namespace
}  // namespace game
