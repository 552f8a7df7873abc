/*
 * Plays a board on which gears are carried from a rack to sockets so that a motor turns a goal
 * gear. The fixture builds the sockets and gears from small text pieces, and the tests click
 * gears, sockets, the power button and the put-back hint, or press Escape. They follow three
 * things: which gear is in hand, which socket holds a gear, and whether input is blocked while the
 * board animates. A picked-up gear moves under GearSet and remains there, so from then on its path
 * is GearSet/A and no longer R0/A.
 */
#include "game/puzzles/mechanical/gear_mechanism.h"

#include <fmt/format.h>

#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"
#include "game/puzzles/mechanical/gear_mechanism_parts.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kBoard = 9801;
// Must equal the _eventId in the template's CloseAction, which is written there as a plain 85 and
// not filled in from this constant.
constexpr int kTurned = 85;

/// A row of sockets: the motor (12 teeth) on (0, 0), an empty one on (1, 0), the goal (12) on
/// (2, 0), and two empty ones far off on (5, 0) and (6, 0). The rack holds a 12 and a 13 on
/// sockets two apart, and a second 12.
class GearMechanismTest : public PuzzleTest {
protected:
    GearMechanismTest() {
        // Grid cells with a negative y belong to the rack and are drawn 300 lower, apart from the
        // playing row. The gear text is pasted in last, as the socket's child, so an empty string
        // leaves the socket empty.
        const auto socket = [](std::string_view name, int x, int gx, int gy,
                               std::string_view gear) {
            return fmt::format(
                "  - name: {0}\n"
                "    components: [RectTransform: {{size: [100, 100], position: [{1}, {2}]}}, "
                "UiImage, NavigationButton: {{_buttonType: true}}, GearMechanism_Floor: "
                "{{positionInt: [{3}, {4}], gearMechanism: /}}]\n"
                "{5}",
                name, x, gy < 0 ? -300 : 0, gx, gy, gear);
        };
        // `more` is pasted straight after the MainIcon value, so it has to begin with a comma. The
        // button text is an argument and not part of the format, so its single braces pass through
        // unchanged. Motor and Goal get no button, and so nothing to pick them up by.
        const auto gear = [](std::string_view name, int teeth, std::string_view more, bool button) {
            return fmt::format(
                "    children:\n"
                "      - name: {0}\n"
                "        components: [RectTransform: {{size: [80, 80]}}, UiImage, CanvasGroup, "
                "{3}GearMechanism_Gear: {{teethNumber: {1}, RightTip: Fits, WrongTip: Wrong, "
                "MainIcon: Icon{2}}}]\n"
                "        children:\n"
                "          - {{name: Fits, active: false, components: [RectTransform]}}\n"
                "          - {{name: Wrong, active: false, components: [RectTransform]}}\n"
                "          - {{name: Icon, components: [RectTransform]}}\n",
                name, teeth, more, button ? "NavigationButton: {_buttonType: true}, " : "");
        };
        // The eight sockets fill the eight {} in the order of the arguments. Each piece ends with
        // a line break, so the Power entry that follows starts on a line of its own.
        WritePuzzle(
            kBoard, "TestBoard",
            fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - UINavigation
  - GearMechanism:
      GF: [M, S1, G, S5, S6, R0, R2, R4]
      NB: [M, S1, G, S5, S6, R0, R2, R4]
      GearNB: [R0/A, R2/X, R4/B]
      openPowerButton: Power
      _nav: .
      GearSet: GearSet
      GearSet2: GearSet2
      _SourGear: M/Motor
      _LastGear: G/Goal
      OpenPowerSet: [[0, 0.5], [1, 0.9]]
      CloseAction: [TriggerSceneAction: {{_eventId: 85}}]
      _putBackButton: Back
children:
{}{}{}{}{}{}{}{}  - {{name: Power, components: [RectTransform: {{size: [100, 100], position: [0, 300]}}, UiImage, NavigationButton: {{_buttonType: true}}]}}
  - {{name: Back, components: [RectTransform: {{size: [100, 60], position: [600, -450]}}, UiImage, KeyButton: {{_key: CloseExitMenu}}]}}
  - {{name: GearSet, components: [RectTransform]}}
  - {{name: GearSet2, components: [RectTransform]}}
)",
                        socket("M", -600, 0, 0,
                               gear("Motor", 12, ", StartPower: true, IsRegular: true", false)),
                        socket("S1", -450, 1, 0, ""),
                        socket("G", -300, 2, 0, gear("Goal", 12, ", IsRegular: true", false)),
                        socket("S5", 150, 5, 0, ""), socket("S6", 300, 6, 0, ""),
                        socket("R0", -600, 0, -10, gear("A", 12, "", true)),
                        socket("R2", -300, 2, -10, gear("X", 13, "", true)),
                        socket("R4", 0, 4, -10, gear("B", 12, "", true))));
        StartPuzzles();
    }

    std::string SocketOf(const GearMechanism& board, std::string_view gear) const {
        // The link is followed both ways: the gear names its socket, and that socket must name the
        // gear back. A gear whose socket does not hold it, such as one in hand, gives an empty
        // string even if it still remembers a socket. The parent's name would not do, since moved
        // gears all lie under GearSet.
        const auto& floor = Part<GearMechanism_Gear>(board, gear).GearFloor;
        return floor && floor->CurGear.Get() == &Part<GearMechanism_Gear>(board, gear)
                   ? floor->Owner().Name()
                   : "";
    }
};

TEST_F(GearMechanismTest, AGearThatWouldGrindIsRefusedAndAMeshedChainTurnsTheGoal) {
    const auto board = Open<GearMechanism>(kBoard);
    // X has 13 teeth and S1 lies beside the 12-tooth motor, so the pair adds up to 25 where 24
    // would mesh.
    Click(*board, "R2/X");
    // A gear in hand lies over the sockets, and stays there once set down.
    ASSERT_EQ(board->CurGear().Get(), &Part<GearMechanism_Gear>(*board, "GearSet/X"));
    Click(*board, "S1");
    EXPECT_TRUE(board->Wrongly()) << "12 and 13 beside each other grind";
    EXPECT_FALSE(GameState::IsEnabledInput()) << "while it shakes";
    // The shake has to end by itself and hand input back, yet leave the gear in hand; a refusal
    // does not send it to the rack.
    RunSeconds(0.6f);
    EXPECT_TRUE(GameState::IsEnabledInput());
    ASSERT_TRUE(board->CurGear()) << "still in hand";

    // The power button puts back a gear taken from a socket, and starts nothing.
    Click(*board, "Power", 0.5f);
    EXPECT_FALSE(board->CurGear());
    // X goes back to R2 because it was picked up there and the refused socket never became its
    // own.
    EXPECT_EQ(SocketOf(*board, "GearSet/X"), "R2");
    EXPECT_FALSE(board->IsOpenPower());

    // A has 12 teeth and fits between the motor on (0, 0) and the goal on (2, 0): 12 + 12 on
    // either side, which makes a chain of three.
    Click(*board, "R0/A");
    Click(*board, "S1");
    ASSERT_EQ(SocketOf(*board, "GearSet/A"), "S1");
    Click(*board, "Power", 0.2f);
    RunSeconds(1.5f);
    EXPECT_TRUE(board->Solved());
    EXPECT_TRUE(board->IsOpenPower()) << "the motor keeps turning as the board closes";
    // The board counts as solved well before it has closed, so the scene event, the hidden panel
    // and the freed input are looked at only after this second wait.
    RunSeconds(1.5f);
    EXPECT_THAT(SceneEvents(), testing::ElementsAre(kTurned));
    EXPECT_FALSE(GameUI::IsShown("TestBoard"));
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(GearMechanismTest, OneClickAfterAReopeningPicksAGearUpAndDoesNotRefuseIt) {
    {
        const auto board = Open<GearMechanism>(kBoard);
        board->Close(/*useAnimation=*/true);
        RunSeconds(1.0f);
    }
    const auto board = Open<GearMechanism>(kBoard);
    Click(*board, "R0/A");
    // Together these checks say that the one click had one effect: the gear is in hand, no refusal
    // began and input was not blocked.
    EXPECT_EQ(board->CurGear().Get(), &Part<GearMechanism_Gear>(*board, "GearSet/A"));
    EXPECT_FALSE(board->Wrongly());
    EXPECT_TRUE(GameState::IsEnabledInput());
    // Esc puts it back, and that press closes nothing; the next one closes the board.
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(board->CurGear());
    EXPECT_EQ(SocketOf(*board, "GearSet/A"), "R0");
    EXPECT_TRUE(GameUI::IsShown("TestBoard"));
    PressKey(engine::Key::Escape, 1.0f);
    EXPECT_FALSE(GameUI::IsShown("TestBoard"));
}

TEST_F(GearMechanismTest, TheCarryingHintPutsTheGearBackWhenTapped) {
    const auto board = Open<GearMechanism>(kBoard);
    Click(*board, "R0/A");
    // The first click on S1 sets A down, and the second, with the hand empty, takes it up again.
    // From then on A's way back leads to S1, not to its first place R0.
    Click(*board, "S1");
    Click(*board, "S1");
    ASSERT_EQ(board->CurGear().Get(), &Part<GearMechanism_Gear>(*board, "GearSet/A"));
    // A phone has no Esc: the hint's glyph is the way to undo a pick-up.
    Click(*board, "Back");
    EXPECT_FALSE(board->CurGear());
    EXPECT_EQ(SocketOf(*board, "GearSet/A"), "S1") << "back where it was taken from";
    EXPECT_TRUE(GameUI::IsShown("TestBoard"));
    EXPECT_FALSE(board->IsOpenPower());
}

TEST_F(GearMechanismTest, APowerRunWithNothingOnTheMotorOrWithGearsDrivingEachOtherEnds) {
    const auto board = Open<GearMechanism>(kBoard);
    // Far from the motor, two gears of 12 mesh and, with the power off, drive each other.
    Click(*board, "R0/A");
    Click(*board, "S5");
    Click(*board, "R4/B");
    Click(*board, "S6");
    RunSeconds(0.5f);
    EXPECT_TRUE(GameState::IsEnabledInput());

    Click(*board, "Power", 0.2f);
    // Longer than the two seconds a run lasts, so the power has to be off again without the goal
    // ever having turned.
    RunSeconds(3.0f);
    EXPECT_FALSE(board->IsOpenPower()) << "the run ended after its two seconds";
    EXPECT_FALSE(board->Solved());
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_TRUE(TakeComplaints().empty());
    // A's speed still holds 300, the value of a gear that no other gear has set.
    EXPECT_EQ(Part<GearMechanism_Gear>(*board, "GearSet/A").Speed, 300.0f) << "nothing drove A";
}

TEST_F(GearMechanismTest, ABoardThatCouldNeverWorkIsAMistakeOfItsTemplate) {
    // One mistake for each expected complaint: Loose is the motor without StartPower and a socket
    // button without a floor, Plain is a gear button without a gear, and _LastGear is left out.
    // The text does not go through fmt, so its braces are single.
    WriteResource("UI/OddBoard.yaml", R"(components:
  - GearMechanism: {_SourGear: Loose, NB: [Loose], GearNB: [Plain]}
children:
  - {name: Loose, components: [GearMechanism_Gear, NavigationButton]}
  - {name: Plain, components: [NavigationButton]}
)");
    EXPECT_FALSE(engine::Resources().Load<engine::Template>("UI/OddBoard"));
    // All four must come from a single load, so checking may not stop at the first mistake. Order
    // is free and further complaints are allowed.
    EXPECT_THAT(TakeComplaints(),
                testing::IsSupersetOf(
                    {testing::HasSubstr("_SourGear, the motor, must be set and be a StartPower"),
                     testing::HasSubstr("_LastGear, the goal, is not set"),
                     testing::HasSubstr("the socket button 'Loose' carries no GearMechanism_Floor"),
                     testing::HasSubstr("the gear button 'Plain' carries no GearMechanism_Gear")}));
}

}  // namespace
}  // namespace game
