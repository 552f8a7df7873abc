/*
 * Plays the lion crutch on a template with stub animators. The order of the gems is a five-digit
 * number in a global state: opening reads it, a swap of two gems writes it back, and the check
 * button compares it with the solved order. The third gem is missing until the player's item is
 * put in at an opening, and without it the check cannot succeed. The tests set that state and the
 * items before they open the puzzle, then click and read positions, button looks and scene events.
 */
#include "game/puzzles/locks/lion_crutch.h"

#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kCrutch = 9501;
constexpr int kGem = 2;  // An item of the test world.
constexpr int kSolved = 82;

/// Five gems on a row, the check button at its left, with quick lifts and slides; without art.
class LionCrutchTest : public PuzzleTest {
protected:
    LionCrutchTest() {
        StubAnimator("StubGem", {{"def", 0.1f},
                                 {"press", 0.1f},
                                 {"right", 0.1f},
                                 {"wrong", 0.1f},
                                 {"open", 0.1f},
                                 {"open_def", 0.1f}});
        // The check button and Main both use this controller.
        StubAnimator("StubCrutch",
                     {{"idle", 0.1f}, {"success", 0.3f}, {"p1", 0.3f}, {"successclose", 0.3f}});
        // The six spaces of indent make each gem a child of Row when the text is put into the
        // template below. Only G3 gets a Stone child, the image that is off while the gem is
        // missing.
        std::string gems;
        for (int gem = 1; gem <= 5; ++gem) {
            gems += fmt::format(
                "      - {{name: G{}, components: [RectTransform: {{size: [120, 120]}}, UiImage: "
                "{{alpha: 0}}, Animator: {{controller: UI/StubGem}}, NavigationButton: "
                "{{_buttonType: true}}]{}}}\n",
                gem,
                gem == 3 ? ", children: [{name: Stone, components: [RectTransform, UiImage]}]"
                         : "");
        }
        // The same five objects serve as buttons and as gems, so a click on G4 picks the gem G4
        // wherever it stands in the row.
        WritePuzzle(kCrutch, "TestLionCrutch",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - S05_LionCrutch:
      _btn: [Row/G1, Row/G2, Row/G3, Row/G4, Row/G5]
      _gem: [Row/G1, Row/G2, Row/G3, Row/G4, Row/G5]
      _rightBtn: Row/Check
      _navigation: Row
      _mainAnim: Main
      _Gemid: 2
      _upTime: 0.2
      _exchangeTime: 0.2
      NotGemCloseImage: [Row/G3/Stone]
      _Operation: [Hint]
      _successEvent: 82
children:
  - name: Row
    components:
      - RectTransform: {{size: [1400, 400]}}
      - UINavigation: {{_navigationItems: [Check, G1, G2, G3, G4, G5], _manualControl: true}}
    children:
      - {{name: Check, components: [RectTransform: {{size: [120, 120], position: [-586, 0]}}, UiImage: {{alpha: 0}}, Animator: {{controller: UI/StubCrutch}}, NavAniButton]}}
{}  - {{name: Main, components: [RectTransform, Animator: {{controller: UI/StubCrutch}}]}}
  - {{name: Hint, active: false, components: [RectTransform]}}
)",
                                gems));
        StartPuzzles();
        // Only the talks are left out.
        Game().SetGlobalState(S05_LionCrutch::kFirstTalkState, 1);
    }

    // The state has to be set before the opening, because the gems are placed from it then. 21345
    // puts gem 2 in the leftmost slot and gem 1 next to it.
    engine::Ref<S05_LionCrutch> OpenAt(int arrangement) {
        Game().SetGlobalState(S05_LionCrutch::kArrangementState, arrangement);
        return Open<S05_LionCrutch>(kCrutch, 1.5f);
    }
    static float X(const LittleGamePanel& crutch, std::string_view gem) {
        return crutch.Owner().Find(fmt::format("Row/{}", gem))->GetTransform().LocalPosition().x;
    }
    /// The looks of the five gems' buttons, "r" lit, "w" wrong, "." neither.
    std::string Looks(const LittleGamePanel& crutch) const {
        std::string looks;
        for (int gem = 1; gem <= 5; ++gem) {
            const std::string state = StateOf(crutch, fmt::format("Row/G{}", gem));
            looks += state == "right" ? 'r' : state == "wrong" ? 'w' : '.';
        }
        return looks;
    }
};

TEST_F(LionCrutchTest, TwoGemsChangePlacesAndTheOrderIsKeptInTheGlobalState) {
    auto crutch = OpenAt(21345);
    // The slots lie 164 apart, at -389, -225, -61, 103 and 267. Gem 2 comes first in 21345, so it
    // stands at -389.
    EXPECT_FLOAT_EQ(X(*crutch, "G2"), -389.0f);
    Click(*crutch, "Row/G1", 0.4f);
    // G1 stands in the second slot, yet the value is 0: FirstUp counts by button and not by slot,
    // and -1 means that no gem is lifted.
    EXPECT_EQ(crutch->FirstUp(), 0);
    EXPECT_GT(crutch->Owner().Find("Row/G1")->GetTransform().LocalPosition().y, 150.0f);
    Click(*crutch, "Row/G5", 1.2f);
    EXPECT_EQ(crutch->FirstUp(), -1);
    EXPECT_THAT(crutch->GemArray(), ElementsAre(2, 5, 3, 4, 1));
    // Gems 1 and 5 have changed places in 21345. Gem 1 is now in the last slot, at 267, and gem 5
    // in the second, at -225.
    EXPECT_EQ(Game().GetGlobalState(S05_LionCrutch::kArrangementState), 25341);
    EXPECT_FLOAT_EQ(X(*crutch, "G1"), 267.0f);
    EXPECT_FLOAT_EQ(X(*crutch, "G5"), -225.0f);

    // Picked again, a lifted gem is set down without a swap; Esc sets one down and stays open.
    Click(*crutch, "Row/G4", 0.4f);
    Click(*crutch, "Row/G4", 0.6f);
    EXPECT_EQ(crutch->FirstUp(), -1);
    Click(*crutch, "Row/G4", 0.4f);
    Press(KeyType::Esc);
    RunSeconds(0.6f);
    EXPECT_EQ(crutch->FirstUp(), -1);
    EXPECT_TRUE(GameUI::IsShown("TestLionCrutch"));
    EXPECT_THAT(crutch->GemArray(), ElementsAre(2, 5, 3, 4, 1));

    crutch->Close(/*useAnimation=*/false);
    RunSeconds(0.5f);
    // Opened without OpenAt, so the order can come only from what the swap left in the global
    // state.
    crutch = Open<S05_LionCrutch>(kCrutch, 1.5f);
    EXPECT_FLOAT_EQ(X(*crutch, "G1"), 267.0f) << "a new instance stands the gems as they were";
}

TEST_F(LionCrutchTest, AGlobalStateThatIsNoOrderIsNamedAndGivesAPlayableOne) {
    // Each breaks the order in its own way: 0 holds no gems, 11345 has gem 1 twice and lacks 2,
    // 123456 has a digit too many, and 12360 has a 6 and a 0 in place of 4 and 5.
    for (const int bad : {0, 11345, 123456, 12360}) {
        const auto crutch = OpenAt(bad);
        EXPECT_THAT(TakeComplaints(), testing::Contains(HasSubstr(fmt::format("holds {}", bad))));
        const int now = Game().GetGlobalState(S05_LionCrutch::kArrangementState);
        // The order put in its place must leave something to solve, so it may not be the solved
        // one.
        EXPECT_NE(now, S05_LionCrutch::kSolvedArrangement);
        EXPECT_THAT(crutch->GemArray(), testing::UnorderedElementsAre(1, 2, 3, 4, 5)) << bad;
        crutch->Close(/*useAnimation=*/false);
        RunSeconds(0.5f);
    }
}

TEST_F(LionCrutchTest, WithoutGemThreeItCannotBeLiftedAndTheCheckStopsAtItsSlot) {
    struct Case {
        int arrangement;
        const char* looks;  // After the check has shown its result.
    };
    // The first wrong slot, or the missing gem's when that lies further left: the gems before
    // it light and then all flash wrong with it.
    for (const Case& c :
         {Case{12345, "www.."}, Case{12354, "www.."}, Case{21345, ".w..."}, Case{13245, "w.w.."}}) {
        auto crutch = OpenAt(c.arrangement);
        // The test has given no gem item, so the opening had none to put in.
        ASSERT_FALSE(crutch->HasAllGems());
        EXPECT_FALSE(Part<engine::UiImage>(*crutch, "Row/G3/Stone").IsEnabled());
        Click(*crutch, "Row/G3", 0.3f);
        EXPECT_EQ(crutch->FirstUp(), -1) << "the missing gem stays";
        Click(*crutch, "Row/Check", 3.0f);
        EXPECT_TRUE(GameState::IsEnabledInput());
        EXPECT_TRUE(crutch->CanUseNow());
        EXPECT_EQ(Looks(*crutch), c.looks) << c.arrangement;
        // Closed without animation, so that the next case starts from a new instance and a fresh
        // reading of the state.
        crutch->Close(/*useAnimation=*/false);
        RunSeconds(0.5f);
    }
    // Holds for 12345 too: the right order alone does not solve the crutch while a gem is missing.
    EXPECT_TRUE(SceneEvents().empty());
}

TEST_F(LionCrutchTest, TheBroughtGemGoesInOnceAndOneToFiveOpensTheCrutch) {
    // Two are given so that the count can show how many are used: 1 after the first opening, and
    // still 1 after the last.
    Game().GainItemCount(kGem, 2);
    auto crutch = OpenAt(12354);
    EXPECT_EQ(Game().GetItemCount(kGem), 1);
    EXPECT_EQ(Game().GetGlobalState(S05_LionCrutch::kGemPutInState), 1);
    EXPECT_TRUE(Part<engine::UiImage>(*crutch, "Row/G3/Stone").IsEnabled());
    EXPECT_TRUE(Part(*crutch, "Hint").IsActiveSelf());

    // Lifting gem 4 and then picking gem 5 swaps the last two of 12354, which gives 12345.
    Click(*crutch, "Row/G4", 0.4f);
    Click(*crutch, "Row/G5", 1.2f);
    ASSERT_EQ(Game().GetGlobalState(S05_LionCrutch::kArrangementState),
              S05_LionCrutch::kSolvedArrangement);
    Click(*crutch, "Row/Check", 1.0f);
    EXPECT_FALSE(GameState::IsEnabledInput());
    // Asked for while the success still plays. It is refused, and the panel closes later by
    // itself.
    crutch->Close(/*useAnimation=*/true);
    RunSeconds(0.2f);
    EXPECT_TRUE(GameUI::IsShown("TestLionCrutch")) << "no close while the crutch opens";
    EXPECT_TRUE(SceneEvents().empty());
    RunSeconds(3.0f);
    EXPECT_THAT(SceneEvents(), ElementsAre(kSolved));
    EXPECT_FALSE(GameUI::IsShown("TestLionCrutch"));
    // The success has to give back both the input and the player that it held.
    EXPECT_TRUE(GameState::IsEnabledInput() && GameState::IsEnabledPlayer());

    crutch = Open<S05_LionCrutch>(kCrutch, 0.5f);
    EXPECT_TRUE(crutch->HasAllGems());
    // A solved crutch shows its gems opened at once when it is opened again, without another
    // check.
    EXPECT_EQ(StateOf(*crutch, "Row/G3"), "open_def");
    EXPECT_EQ(Game().GetItemCount(kGem), 1) << "a gem goes in once";
}

}  // namespace
}  // namespace game
