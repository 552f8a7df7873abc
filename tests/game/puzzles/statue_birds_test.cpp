/*
 * Plays two bird statues that are solved by pressing keys in the order of a song. The song is kept
 * under one key in the game's shared data, so the left statue makes it and the right one takes it
 * over if its own keys can sing it. The tests read the stored song to know what to press, or store
 * one first to fix the order. A wrong key lets the pressed keys up again, and a full song raises
 * the statue's event and closes it. The left statue has two stages, with six keys and then nine,
 * whose key numbers map to the grid differently.
 */
#include "game/puzzles/locks/statue_birds.h"

#include <algorithm>

#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLeft = 9411;
constexpr int kRight = 9412;
// Two different events, so that a test can tell which statue was sung to its end.
constexpr int kLeftSung = 82;
constexpr int kRightSung = 83;

// Makes a row of buttons as YAML list items. The indent must be that of the list they are put in:
// six spaces inside Grid, two at the root. With a spacing of 180, nine buttons run from -800 to
// 640, and with 220, seven run to 520; at a width of 100 none overlap.
std::string Buttons(std::string_view indent, std::string_view prefix, int count, float spacing) {
    std::string children;
    for (int i = 0; i < count; ++i) {
        children += fmt::format(
            "{}- {{name: {}{}, components: [RectTransform: {{size: [100, 100], position: [{}, "
            "0]}}, "
            "UiImage: {{alpha: 0}}, Animator: {{controller: UI/BirdKey}}, "
            "NavigationButton: {{_buttonType: true, _autoDisableFocus: false}}]}}\n",
            indent, prefix, i, -800 + spacing * static_cast<float>(i));
    }
    return children;
}

/// The two statues without art: a left one whose nine grid buttons are its keys (the first stage
/// leaving the diagonal dark), and a right one of seven keys, with short pauses.
class StatueBirdsTest : public PuzzleTest {
protected:
    // The position of a button in _password1 or _password2 is its key number. The first list
    // leaves out G0, G4 and G8, so key 3 is G5 in the first stage and G3 in the second. The grid's
    // own navigation starts disabled, and the root's covers just the six keys.
    StatueBirdsTest() {
        StubAnimator("BirdKey", {{"up", 0.05f}, {"down", 0.05f}});
        StubAnimator("BirdMain", {{"idle", 0.1f}, {"open", 0.1f}, {"close", 0.3f}});
        StubAnimator("BirdLook", {{"none", 0.1f},
                                  {"p1_def", 0.1f},
                                  {"p2_def", 0.1f},
                                  {"p2", 0.1f},
                                  {"right_Two", 0.1f}});
        StubAnimator("BirdEye", {{"idle", 0.1f},
                                 {"wrong_L", 0.1f},
                                 {"wrong_R", 0.1f},
                                 {"right_Two", 0.1f},
                                 {"right_R", 0.1f},
                                 {"right_L", 0.1f}});
        StubAnimator("BirdSuccess", {{"idle", 0.1f}, {"success", 0.5f}});
        WritePuzzle(kLeft, "BirdL",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - UINavigation: {{_navigationItems: [Grid/G1, Grid/G2, Grid/G3, Grid/G5, Grid/G6, Grid/G7], _focusFirst: true, _manualControl: true}}
  - S03_StatueBird_L:
      _password1: [Grid/G1, Grid/G2, Grid/G3, Grid/G5, Grid/G6, Grid/G7]
      _password2: [Grid/G0, Grid/G1, Grid/G2, Grid/G3, Grid/G4, Grid/G5, Grid/G6, Grid/G7, Grid/G8]
      _navigation1: .
      _navigation2: Grid
      _Main: Main
      _Change: Look
      _Eye: Eye
      _interval: 0.2
      _interval3: 0.2
      _successEvent: {}
children:
  - name: Grid
    components:
      - RectTransform: {{anchors: Stretch}}
      - UINavigation: {{_navigationItems: [G0, G1, G2, G3, G4, G5, G6, G7, G8], _manualControl: true, enabled: false}}
    children:
{}
  - {{name: Main, components: [RectTransform, Animator: {{controller: UI/BirdMain}}]}}
  - {{name: Look, components: [RectTransform, Animator: {{controller: UI/BirdLook}}]}}
  - {{name: Eye, components: [RectTransform, Animator: {{controller: UI/BirdEye}}]}}
)",
                                kLeftSung, Buttons("      ", "G", 9, 180.0f)));
        WritePuzzle(kRight, "BirdR",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - UINavigation: {{_navigationItems: [K0, K1, K2, K3, K4, K5, K6], _focusFirst: true, _manualControl: true}}
  - S03_StatueBird_R:
      _pws: [K0, K1, K2, K3, K4, K5, K6]
      _animators: [K0, K1, K2, K3, K4, K5, K6]
      _success: Statue
      _successEvent: {}
children:
{}
  - {{name: Statue, components: [RectTransform, Animator: {{controller: UI/BirdSuccess}}]}}
)",
                                kRightSung, Buttons("  ", "K", 7, 220.0f)));
        StartPuzzles();
    }

    // Gives the stored song as text, one character for each key. This works because key numbers
    // stay within 0 to 8.
    static std::string Song() {
        const std::vector<int> song = statue_bird::GetPwd();
        std::string digits;
        for (const int key : song) {
            digits += static_cast<char>('0' + key);
        }
        return digits;
    }
    // Writes where both statues look for the song. It must run before the statue that should find
    // it is opened.
    void StoreSong(std::string_view song) {
        Game().AnyData()->SetValue(statue_bird::kPwdKey, song);
    }

    /// Presses key `key` of the left statue's stage, as its grid button.
    void PressLeft(const LittleGamePanel& bird, int key, bool stageTwo) {
        // The first stage skips G0 and G4, so keys 0 to 2 are one button further on and keys 3 to
        // 5 two: key 2 is G3 and key 3 is G5.
        const int button = stageTwo ? key : key < 3 ? key + 1 : key + 2;
        Click(bird, fmt::format("Grid/G{}", button), 0.5f);
    }
    void SingLeft(const LittleGamePanel& bird, bool stageTwo) {
        // The song is read once, before the first press, so the loop goes on with the same keys
        // whatever the presses do to the stored one.
        for (const char digit : Song()) {
            PressLeft(bird, digit - '0', stageTwo);
        }
    }
};

TEST_F(StatueBirdsTest, TheLeftBirdSingsTwoSongsAndAWrongKeyLetsAllUp) {
    auto bird = Open<S03_StatueBird_L>(kLeft);
    RunSeconds(1.5f);
    std::string song = Song();
    // The length is asserted first because is_permutation, given just the start of its second
    // range, reads as many characters from it as the song has.
    ASSERT_EQ(song.size(), 6u) << "the first opening makes a song of the six keys";
    EXPECT_TRUE(std::is_permutation(song.begin(), song.end(), std::string("012345").begin()));

    // The dark diagonal does nothing in the first stage.
    for (const int button : {0, 4, 8}) {
        Click(*bird, fmt::format("Grid/G{}", button), 0.5f);
    }
    EXPECT_THAT(bird->CurrentPwd(), IsEmpty());

    // A right first key, then a wrong one: the eye flashes and both keys come up.
    const int first = song[0] - '0';
    // The second key wanted is song[1]. As no key comes twice, song[2] is certain to be neither
    // that nor the key already down.
    const int wrong = song[2] - '0';
    PressLeft(*bird, first, false);
    EXPECT_THAT(bird->CurrentPwd(), ElementsAre(first));
    // The same mapping from key to grid button as in PressLeft.
    EXPECT_EQ(StateOf(*bird, fmt::format("Grid/G{}", first < 3 ? first + 1 : first + 2)), "down");
    PressLeft(*bird, wrong, false);
    EXPECT_EQ(StateOf(*bird, "Eye"), "wrong_L");
    RunSeconds(0.5f);
    EXPECT_THAT(bird->CurrentPwd(), IsEmpty());
    EXPECT_EQ(StateOf(*bird, fmt::format("Grid/G{}", first < 3 ? first + 1 : first + 2)), "up");

    // Sung from the first key again, since the wrong key emptied what had been entered.
    SingLeft(*bird, false);
    RunSeconds(4.0f);
    EXPECT_THAT(SceneEvents(), ElementsAre(kLeftSung));
    EXPECT_FALSE(GameUI::IsShown("BirdL"));
    EXPECT_TRUE(GameState::IsEnabledInput());

    // A new statue in the second stage shows it, once its record is read, and keeps the song.
    bird = Open<S03_StatueBird_L>(kLeft);
    EXPECT_EQ(bird->GetState(), 1);
    EXPECT_EQ(StateOf(*bird, "Look"), "p2_def");
    // The second stage still has the six-key song at this point; the nine-key one is there after
    // the reset below.
    EXPECT_EQ(Song(), song);

    bird->ResetPassword(2);
    // Long enough for the reset to end and give input back, as checked below; keys pressed before
    // that would not be a fair try at the song.
    RunSeconds(10.0f);
    song = Song();
    ASSERT_EQ(song.size(), 9u) << "the second stage sings all nine keys";
    EXPECT_TRUE(GameState::IsEnabledInput());
    SingLeft(*bird, true);
    RunSeconds(5.0f);
    // Both stages raise the same event, so the list now holds it twice.
    EXPECT_THAT(SceneEvents(), ElementsAre(kLeftSung, kLeftSung));
    EXPECT_FALSE(GameUI::IsShown("BirdL"));
}

TEST_F(StatueBirdsTest, TheLeftBirdHasASongForItsKeysEvenWhenPutDownAtOnce) {
    // Put down as soon as it lets input go, before its song is made; shown again, it has one when
    // a key is pressed.
    auto bird = Open<S03_StatueBird_L>(kLeft, 0.3f);
    RunSeconds(0.6f);
    ASSERT_TRUE(GameState::IsEnabledInput());
    bird->Close(/*useAnimation=*/true);
    RunSeconds(1.0f);
    ASSERT_FALSE(GameUI::IsShown("BirdL"));
    // An empty text shows that no song had been stored before the close, so the one found below
    // was made after the second opening.
    EXPECT_EQ(Song(), "");
    bird = Open<S03_StatueBird_L>(kLeft);
    // Key 0 may be right or wrong for the new song. The press is there to show that a song exists
    // by then, so just the length is checked.
    PressLeft(*bird, 0, false);
    EXPECT_EQ(Song().size(), 6u);
    bird->Close(/*useAnimation=*/true);
    RunSeconds(1.0f);

    // A song that names a key the stage lacks is replaced.
    StoreSong("6543210");
    bird = Open<S03_StatueBird_L>(kLeft);
    PressLeft(*bird, 0, false);
    EXPECT_EQ(Song().size(), 6u);
}

TEST_F(StatueBirdsTest, TheRightBirdTakesTheStoredSongAndNoKeyPastItsEnd) {
    // Four keys for a statue of seven: a shorter song is accepted, as each of its keys is one that
    // the right statue has.
    StoreSong("3150");
    const auto bird = Open<S03_StatueBird_R>(kRight);
    EXPECT_EQ(Song(), "3150") << "it keeps the song that the left one left";

    Click(*bird, "K3", 0.5f);
    // The song wants 1 after 3, so K2 is wrong and takes K3 up with it.
    Click(*bird, "K2", 1.0f);
    EXPECT_THAT(bird->CurrentPwd(), IsEmpty()) << "a wrong key lets every key up";
    EXPECT_EQ(StateOf(*bird, "K3"), "up");

    for (const char* key : {"K3", "K1", "K5"}) {
        Click(*bird, key, 0.5f);
    }
    EXPECT_THAT(bird->CurrentPwd(), ElementsAre(3, 1, 5));
    // Completes 3, 1, 5, 0. The wait ends before the K6 click so that the click comes while the
    // statue is still showing its success.
    Click(*bird, "K0", 0.45f);
    // The success plays with input free; one more key then is past the song's end.
    Click(*bird, "K6", 0.1f);
    RunSeconds(2.0f);
    EXPECT_THAT(SceneEvents(), ElementsAre(kRightSung));
    EXPECT_FALSE(GameUI::IsShown("BirdR"));
}

TEST_F(StatueBirdsTest, TheRightBirdMakesASongOfItsOwnWhenTheStoredOneIsNoUse) {
    // The keys 8 and 7 are past the right statue's last key, 6, so this song cannot be sung on it.
    StoreSong("8710");
    Open<S03_StatueBird_R>(kRight);
    const std::string song = Song();
    // A song of its own uses all seven keys once each. The length is again settled before the
    // comparison reads that many characters.
    ASSERT_EQ(song.size(), 7u);
    EXPECT_TRUE(std::is_permutation(song.begin(), song.end(), std::string("0123456").begin()));
}

}  // namespace
}  // namespace game
