/*
 * Drives the sliding-digit lock with key presses and checks where its tiles end up, when it moves
 * on to the clock stage, and what a reopened box shows. The fixture writes a small puzzle template
 * in which a row and a wheel share one crossing place, then starts the puzzles with it. Step
 * presses a direction and waits out the motion, and Row turns tile positions back into a string of
 * digits. The puzzle record and the global clock code outlive a panel, so the reopening cases set
 * both between a close and the next open.
 */
#include "game/puzzles/locks/password_box.h"

#include <cmath>

#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/data/records/common_data.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kBox = 9501;
constexpr float kStep = 0.9f;  // Past the step, and past the arrow's unselecting.

/// The gallery's box without its art: the row holds 2 5 1 0 8 from the crossing, and the rim,
/// top to bottom, 3 6 4 7 9 about a pivot 340 to the crossing's left. Two steps left and two
/// clockwise turns bring 6 0 8 2 onto the row.
class PasswordBoxTest : public PuzzleTest {
protected:
    PasswordBoxTest() {
        UseShipped("Art/Puzzles/PasswordBox");
        StubAnimator("TestClock", {{"idle", 0.1f}, {"p2", 0.2f}, {"p2_def", 0.1f}});
        // The digit goes into the name, which Row() reads back, and into the z scale, which the
        // first test compares with the name after the moves. Tile 0 therefore has a z scale of 0,
        // and a division by it would give NaN or infinity.
        const auto tile = [](int digit, float x, float y) {
            return fmt::format(
                "      - {{name: Btn_{0}, scale: [1, 1, {0}], components: [RectTransform: "
                "{{size: [120, 120], position: [{1}, {2}]}}]}}\n",
                digit, x, y);
        };
        std::string wheel;
        // Angles are counter-clockwise from the pivot's right, in steps of 22.5 degrees. The gap
        // at 0 is the crossing, where the row's first tile stands, so the wheel has six places but
        // owns five tiles.
        const std::pair<int, float> rim[] = {
            {3, 67.5f}, {6, 45}, {4, 22.5f}, {7, -22.5f}, {9, -45}};
        for (const auto& [digit, degrees] : rim) {
            const float radians = degrees * 3.14159265f / 180.0f;
            wheel += tile(digit, 340 * std::cos(radians), 340 * std::sin(radians));
        }
        std::string row;
        for (int slot = 0; const int digit : {2, 5, 1, 0, 8}) {
            // Slots lie 170 apart from the crossing: the 2 at x 0, the 5 at 170, and so on to the
            // 8 at 680.
            row += tile(digit, 170.0f * static_cast<float>(slot++), 0);
        }
        std::string icons;
        for (int digit = 0; digit < 10; ++digit) {
            // Digit 0 converts to false, so the first icon gets no separator before it.
            icons += fmt::format("{}Art/Puzzles/PasswordBox/D{}", digit ? ", " : "", digit);
        }
        const auto arrow = [](std::string_view name, int x) {
            return fmt::format(
                "  - {{name: {}, components: [RectTransform: {{size: [80, 80], position: [{}, "
                "-400]}}, UiImage, NavigationButton: {{_buttonType: true}}]}}\n",
                name, x);
        };
        // Doubled braces come out as literal YAML braces; the plain ones take the icons, the
        // wheel, the row and the four arrows in that order. The positions must agree:
        // RotationCenter at -420 plus the radius 340 gives -80, where MoveCenter starts the row.
        // DownPosition is the rim 67.5 degrees below the crossing, -420 + 340 * cos(67.5°) =
        // -289.88 and -340 * sin(67.5°) = -314.12.
        WritePuzzle(kBox, "TestBox",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - UINavigation: {{_manualControl: true}}
  - PasswordBox:
      RotationPassword: [RotationCenter/Btn_3, RotationCenter/Btn_6, RotationCenter/Btn_4, RotationCenter/Btn_7, RotationCenter/Btn_9]
      MovePassword: [MoveCenter/Btn_2, MoveCenter/Btn_5, MoveCenter/Btn_1, MoveCenter/Btn_0, MoveCenter/Btn_8]
      Mask: Mask
      RotationCenter: RotationCenter
      MoveCenter: MoveCenter
      RotateTime: 0.3
      MoveTime: 0.3
      clockAnim: Clock
      RightButton: Right
      LeftButton: Left
      UpButton: Up
      DownButton: Down
      DownPosition: DownPosition
      _checkID: 5
      ImageDeck: Deck
      L1: Deck/L1
      L2: Deck/L2
      L4: Deck/L4
      L5: Deck/L5
      Icon: [{}]
      _uinav: .
children:
  - name: RotationCenter
    components: [RectTransform: {{position: [-420, 0]}}]
    children:
{}  - name: MoveCenter
    scale: [0.999, 0.999, 1]
    components: [RectTransform: {{position: [-80, 0]}}]
    children:
{}  - {{name: DownPosition, components: [RectTransform: {{position: [-289.88, -314.12]}}]}}
  - {{name: Mask, active: false, components: [RectTransform]}}
  - {{name: Clock, components: [RectTransform, Animator: {{controller: UI/TestClock}}]}}
  - name: Deck
    active: false
    components: [RectTransform]
    children:
      - {{name: L1, components: [RectTransform, UiImage]}}
      - {{name: L2, components: [RectTransform, UiImage]}}
      - {{name: L4, components: [RectTransform, UiImage]}}
      - {{name: L5, components: [RectTransform, UiImage]}}
{}{}{}{})",
                                icons, wheel, row, arrow("Left", -300), arrow("Right", -100),
                                arrow("Up", 100), arrow("Down", 300)));
        StartPuzzles();
    }

    /// The row's digits from the crossing, left to right.
    static std::string Row(const PasswordBox& box) {
        std::vector<std::pair<float, char>> tiles;
        for (const auto& tile : box.Row()) {
            tiles.emplace_back(tile->Owner().GetTransform().Position().x,
                               tile->Owner().Name().back());
        }
        // Pairs compare by x first, so the result follows the places on screen whatever order
        // Row() of the box returns its tiles in.
        std::ranges::sort(tiles);
        std::string row;
        for (const auto& [x, digit] : tiles) {
            row += digit;
        }
        return row;
    }
    // The wait must outlast the 0.3 seconds set for a move or a turn, since the tests read
    // positions straight after a step.
    void Step(engine::Vec2 direction) {
        Press(KeyType::Move, direction);
        RunSeconds(kStep);
    }
};

TEST_F(PasswordBoxTest, TheTracksTradeTheCrossingTileAndTheRowsWordSetsTheClock) {
    const auto box = Open<PasswordBox>(kBox);
    EXPECT_EQ(Row(*box), "25108");
    Step({1.0f, 0.0f});
    EXPECT_EQ(Row(*box), "82510") << "right slides the row and wraps its end round";
    Step({-1.0f, 0.0f});
    Step({-1.0f, 0.0f});
    Step({-1.0f, 0.0f});
    EXPECT_EQ(Row(*box), "10825");
    // Right takes 10825 to 51082 by bringing the 5 round from the end. Had the upward part won,
    // the wheel would have turned and changed the crossing's digit instead.
    Step({1.0f, 1.0f});
    EXPECT_EQ(Row(*box), "51082") << "with both directions set, across wins";
    Step({-1.0f, 0.0f});
    // Before the turn the row is 1 0 8 2 5 and the rim, top to bottom, 3 6 4 1 7 9 with the 1 on
    // the crossing. Clockwise, the 4 drops onto the crossing, the 1 goes below it, and the 9 comes
    // round to the top.
    Step({0.0f, -1.0f});
    EXPECT_EQ(box->Wheel().size(), 5u) << "the row takes back the crossing after a turn";
    EXPECT_EQ(Row(*box), "40825") << "a clockwise turn brings the rim's tile onto the crossing";
    // The second turn brings the 6 down, so the row starts 6 0 8 2, the answer. The rim beside the
    // crossing now reads 7 9 3 4 1; without the top 7 that gives the code 9341 checked below.
    Step({0.0f, -1.0f});
    RunSeconds(0.5f);

    EXPECT_EQ(box->GetState(), PasswordBox::kAwaitingKey);
    EXPECT_TRUE(Part(*box, "Mask").IsActiveSelf());
    EXPECT_EQ(StateOf(*box, "Clock"), "p2");
    // Turned twice, the rim's top tile stands above the clock's view, so the code skips it.
    EXPECT_EQ(Game().GetGlobalState(PasswordBox::kClockCodeState), 9341);
    Step({-1.0f, 0.0f});
    EXPECT_EQ(Row(*box), "60825") << "the arrows rest while the key is awaited";

    for (const auto& tiles : {box->Row(), box->Wheel()}) {
        for (const auto& tile : tiles) {
            const float digit = tile->Owner().GetTransform().LocalScale().z;
            // Exact equality is possible because the two parents differ in x and y scale, 0.999
            // against 1, but not in z.
            EXPECT_EQ(digit, static_cast<float>(tile->Owner().Name().back() - '0'))
                << tile->Owner().Name() << " keeps its digit exactly, across its moves";
            EXPECT_FALSE(std::isnan(tile->Owner().GetTransform().WorldScale().z));
        }
    }
}

// A stored code is kept if it lies within 0 to 9999. A negative or longer one is replaced by the
// code read off the rim, with one complaint, and the replacement is written back to the global
// state.
TEST_F(PasswordBoxTest, AReopenedBoxShowsTheStoredCodeAndMakesOneWhenItIsNotFourDigits) {
    struct Case {
        int stored;
        int shown;  ///< What the deck shows, as four digits.
        bool warned;
    };
    // A new box's rim, its pivot unturned, reads 6 4 7 9: its top tile is out of view.
    const Case cases[] = {
        {42, 42, false}, {9999, 9999, false}, {-7, 6479, true}, {123456, 6479, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Past the second after opening in which it may not close.
        auto box = Open<PasswordBox>(kBox, 1.5f);
        box->Close(/*useAnimation=*/false);
        RunSeconds(0.5f);
        const CommonDataPtr record = Game().GetLittleGameData(kBox);
        ASSERT_TRUE(record);
        // The record makes the next instance start in the clock stage, which is why the box has to
        // be opened and closed once beforehand.
        record->SetValue("_commonState", PasswordBox::kAwaitingKey);
        Game().SetGlobalState(PasswordBox::kClockCodeState, c.stored);
        box = Open<PasswordBox>(kBox, 1.5f);

        EXPECT_TRUE(Part(*box, "Deck").IsActiveSelf());
        EXPECT_EQ(StateOf(*box, "Clock"), "p2_def");
        std::string shown;
        for (const char* digit : {"Deck/L1", "Deck/L2", "Deck/L4", "Deck/L5"}) {
            // The last character of the sprite's name is the digit, as the icons are named D0 to
            // D9.
            const auto sprite = Part<engine::UiImage>(*box, digit).GetSprite();
            ASSERT_TRUE(sprite) << digit << " shows a digit";
            shown += sprite->Name().back();
        }
        // Padding to four places makes 42 read "0042", one character for each of the four images.
        EXPECT_EQ(shown, fmt::format("{:04}", c.shown));
        EXPECT_EQ(Game().GetGlobalState(PasswordBox::kClockCodeState), c.shown);
        EXPECT_EQ(TakeComplaints().size(), c.warned ? 1u : 0u);
        box->Close(/*useAnimation=*/false);
        RunSeconds(0.5f);
        // Dropping the record lets the next case begin with a box that has no saved stage.
        Game().SetLittleGameData(kBox, nullptr);
    }
}

TEST_F(PasswordBoxTest, ABoxShortOfATileOrOfItsPivotIsAMistakeOfItsTemplate) {
    // Four tiles on the row and five on the wheel make 9 of the 10 needed; RotationCenter and Icon
    // are left out entirely.
    WriteResource("UI/Odd.yaml", R"(components:
  - PasswordBox: {MovePassword: [A, A, A, A], RotationPassword: [A, A, A, A, A], MoveCenter: A, _checkID: 5}
children:
  - {name: A, components: [RectTransform]}
)");
    EXPECT_FALSE(engine::Resources().Load<engine::Template>("UI/Odd"));
    // A superset match leaves room for complaints about the other fields this template omits.
    EXPECT_THAT(
        TakeComplaints(),
        testing::IsSupersetOf({testing::HasSubstr("needs 10 tiles on the row and the wheel, has 9"),
                               testing::HasSubstr("RotationCenter is not set"),
                               testing::HasSubstr("Icon needs 10 digits, has 0")}));
}

}  // namespace
}  // namespace game
