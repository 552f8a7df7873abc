/*
 * Plays a gear-and-lever lock through key presses and clicks, and checks the turning, the answer,
 * what is kept between openings and the refusal of a bad template. Short stub animations stand in
 * for the real ones, so the waits in the tests are chosen to outlast or to interrupt known
 * lengths. A lever press moves its gears, the panel compares them with the answer, and a right box
 * shows its second page, sends its event and closes.
 */
#include "game/puzzles/locks/repairman_box.h"

#include "game/core/game_state.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kBox = 9401;
// Must equal `_successEvent` in the template below, where the number is written out by hand.
constexpr int kOpened = 81;

/// Three gears and two levers: A turns the first two gears, B the last two. The answer is 2, 1, 2;
/// the first gear also counts as right at 4, the last keeps the starting second number 1.
class RepairmanBoxTest : public PuzzleTest {
protected:
    RepairmanBoxTest() {
        // The `_def` states show a gear at rest on a number, and the plain ones show it arriving
        // there by a turn. The tests tell the two apart by name.
        StubAnimator("StubGear", {{"p1_def", 0.1f},
                                  {"p2_def", 0.1f},
                                  {"p3_def", 0.1f},
                                  {"p4_def", 0.1f},
                                  {"p1", 0.1f},
                                  {"p2", 0.1f},
                                  {"p3", 0.1f},
                                  {"p4", 0.1f}});
        StubAnimator("StubLever", {{"idle", 0.1f}, {"focus", 0.1f}, {"click", 0.3f}});
        // The lengths matter to the waits: a look 0.1 s after the check falls inside the 0.4 s
        // fail, and one 0.5 s later falls after it.
        StubAnimator("StubPage", {{"idle", 0.1f}, {"fail", 0.4f}, {"success", 0.6f}});
        // The gears start at 1, 1, 4. G2 has `_sameNumber: 0`, which gives it no second right
        // number, while G3 leaves the key out and keeps the default. Lever A stands left of B, so
        // a Move to the right goes from A to B.
        WritePuzzle(kBox, "TestRepairmanBox", R"(
components:
  - RectTransform: {anchors: Stretch}
  - RepairmanBoxPanel:
      _p1: P1
      _p2: P2
      _boxGearControllers: [P1/A, P1/B]
      _gears: [P1/G1, P1/G2, P1/G3]
      _password: [2, 1, 2]
      _keyButton: Check
      _successEvent: 81
children:
  - name: P1
    components:
      - RectTransform: {anchors: Stretch}
      - Animator: {controller: UI/StubPage}
      - UINavigation: {_navigationItems: [A, B], _focusFirst: true, _manualControl: true}
    children:
      - {name: G1, components: [RectTransform, Animator: {controller: UI/StubGear}, RepairmanBoxGear: {_number: 1, _sameNumber: 4, _hight: Hight}], children: [{name: Hight, active: false}]}
      - {name: G2, components: [RectTransform, Animator: {controller: UI/StubGear}, RepairmanBoxGear: {_number: 1, _sameNumber: 0}]}
      - {name: G3, components: [RectTransform, Animator: {controller: UI/StubGear}, RepairmanBoxGear: {_number: 4}]}
      - {name: A, components: [RectTransform: {size: [200, 200], position: [-300, 0]}, UiImage: {alpha: 0}, Animator: {controller: UI/StubLever}, RepairmanBoxGearController: {_rollGear: [../G1, ../G2]}]}
      - {name: B, components: [RectTransform: {size: [200, 200], position: [300, 0]}, UiImage: {alpha: 0}, Animator: {controller: UI/StubLever}, RepairmanBoxGearController: {_rollGear: [../G2, ../G3]}]}
  - {name: P2, active: false, components: [RectTransform]}
  - {name: Check, components: [RectTransform: {size: [200, 100], position: [0, -400]}, UiImage: {alpha: 0}, KeyButton: {_key: Qtrigger}]}
)");
        // An answer of two positions for one gear.
        WritePuzzle(9402, "BadRepairmanBox", R"(
components:
  - RectTransform: {anchors: Stretch}
  - RepairmanBoxPanel: {_gears: [G], _password: [1, 2], _p1: P1, _p2: P1}
children:
  - {name: G, components: [RectTransform, RepairmanBoxGear]}
  - {name: P1, components: [RectTransform, UINavigation]}
)");
        StartPuzzles();
    }

    // Reads the logical numbers, left to right. What the gears show is checked apart from this,
    // through StateOf().
    static std::vector<int> Gears(const LittleGamePanel& box) {
        std::vector<int> numbers;
        for (const char* gear : {"P1/G1", "P1/G2", "P1/G3"}) {
            numbers.push_back(box.Owner().Find(gear)->GetComponent<RepairmanBoxGear>()->Number());
        }
        return numbers;
    }
    // The 0.6 s outlasts the lever's 0.3 s click, so repeated turns do not run into one another.
    void Turn(const LittleGamePanel& box, std::string_view lever, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Click(box, lever, 0.6f);
        }
    }
};

TEST_F(RepairmanBoxTest, ALeverTurnsItsGroupOnceAPressAndFourTurnsComeBack) {
    const auto box = Open<RepairmanBoxPanel>(kBox);
    EXPECT_EQ(StateOf(*box, "P1/G3"), "p4_def");
    EXPECT_TRUE(Part(*box, "P1/G1/Hight").IsActiveSelf()) << "the focused lever lights its gears";

    // The confirm key turns the focused lever, once a press; Move walks to the other.
    Press(KeyType::E);
    RunSeconds(0.6f);
    // Lever A took the first two gears from 1 to 2 and left the third alone.
    EXPECT_THAT(Gears(*box), ElementsAre(2, 2, 4));
    EXPECT_EQ(StateOf(*box, "P1/G1"), "p2");
    Press(KeyType::Move, {1.0f, 0.0f});
    // G1 is not in B's group, so its light goes out when the focus moves there.
    EXPECT_FALSE(Part(*box, "P1/G1/Hight").IsActiveSelf());
    Press(KeyType::E);
    RunSeconds(0.6f);
    // Lever B takes the middle gear from 2 to 3, and the last wraps from 4 to 1.
    EXPECT_THAT(Gears(*box), ElementsAre(2, 3, 1));

    // A click is a turn too, and the lever lets go of its choice.
    Turn(*box, "P1/B", 4);
    // A gear has four numbers, so four turns are a full round. On the way the box passes 2, 1, 3,
    // which is still wrong because the last gear accepts 2 or 1.
    EXPECT_THAT(Gears(*box), ElementsAre(2, 3, 1));
    EXPECT_FALSE(Part<RepairmanBoxGearController>(*box, "P1/B").IsSelected());
    EXPECT_TRUE(SceneEvents().empty());
}

TEST_F(RepairmanBoxTest, TheCheckShakesAWrongBoxAndTheLastRightTurnOpensIt) {
    auto box = Open<RepairmanBoxPanel>(kBox);
    Click(*box, "Check", 0.1f);
    EXPECT_EQ(StateOf(*box, "P1"), "fail");
    EXPECT_FALSE(GameState::IsEnabledInput()) << "the shake holds input";
    RunSeconds(0.5f);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_THAT(Gears(*box), ElementsAre(1, 1, 4)) << "the check turns nothing";

    // 4, 4, 4 is wrong in the middle, which has no second number; then 4, 1, 1 opens with no
    // check pressed: the first gear at its second number, the last at the starting one.
    Turn(*box, "P1/A", 3);
    EXPECT_THAT(Gears(*box), ElementsAre(4, 4, 4));
    EXPECT_TRUE(SceneEvents().empty());
    // Both gears of B wrap from 4 to 1, and that one turn makes all three right.
    Turn(*box, "P1/B");
    EXPECT_THAT(Gears(*box), ElementsAre(4, 1, 1));
    // The opened page is up as soon as the turn is done; the event and the closing are looked for
    // a second later.
    EXPECT_EQ(box->GetState(), RepairmanBoxPanel::kOpenedPage);
    EXPECT_TRUE(Part(*box, "P2").IsActiveSelf());
    RunSeconds(1.0f);
    // The list holds the event exactly once, so a second send would fail as well.
    EXPECT_THAT(SceneEvents(), ElementsAre(kOpened));
    EXPECT_FALSE(GameUI::IsShown("TestRepairmanBox"));

    box = Open<RepairmanBoxPanel>(kBox);
    EXPECT_FALSE(Part(*box, "P1").IsActiveSelf());
    EXPECT_TRUE(Part(*box, "P2").IsActiveSelf()) << "a solved box shows only its opened page";
}

TEST_F(RepairmanBoxTest, AKeptBoxShowsItsGearsAsLeftAndANewOneTheTemplates) {
    auto box = Open<RepairmanBoxPanel>(kBox);
    // Gives 1, 2, 1, which is not an answer, so the box stays unsolved and can be closed as it is.
    Turn(*box, "P1/B");
    box->Close(/*useAnimation=*/true);
    RunSeconds(1.0f);
    box = Open<RepairmanBoxPanel>(kBox);
    EXPECT_THAT(Gears(*box), ElementsAre(1, 2, 1));
    // The resting state, not "p2": a box shown again sets its gears in place without replaying a
    // turn.
    EXPECT_EQ(StateOf(*box, "P1/G2"), "p2_def") << "and shows them so";
    box->Close(/*useAnimation=*/false);
    RunSeconds(0.5f);
    box = Open<RepairmanBoxPanel>(kBox);
    // Closing without the animation dropped the instance, so the numbers come from the template
    // again.
    EXPECT_THAT(Gears(*box), ElementsAre(1, 1, 4));
}

TEST_F(RepairmanBoxTest, AnAnswerOfTheWrongLengthIsNamedAndTheBoxRefused) {
    // Open() gives back an empty reference here, and the complaint names the field and both
    // counts.
    EXPECT_FALSE(Open<RepairmanBoxPanel>(9402));
    EXPECT_THAT(TakeComplaints(),
                testing::Contains(HasSubstr("_password has 2 positions for 1 gears")));
}

}  // namespace
}  // namespace game
