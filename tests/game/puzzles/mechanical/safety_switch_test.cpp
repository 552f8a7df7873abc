/*
 * Plays a fuse-box puzzle in which bars are moved between studs on cells until charge from the
 * source cell reaches the goal cell. Picking up a bar needs an item; the bar is then hidden and a
 * ghost of it is moved over the cells until it is set down or put back. The tests open the door
 * first, since the bars are worked behind it, and then check links, charge, focus, scene events
 * and the saved places. One template text serves two boxes that differ only in the left neighbour
 * of the last cell's upper stud.
 */
#include "game/puzzles/mechanical/safety_switch.h"

#include <fmt/format.h>

#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/puzzles/mechanical/safety_switch_parts.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kBox = 9701;
constexpr int kLooped = 9702;
// Must equal _successEvent in the template, which is written there as a plain 84.
constexpr int kPowered = 84;
constexpr int kGloves = 1;  // any item of the test campaign

/// Four cells in a row, A the source and D the goal, 200 apart, each with an upper stud 100 above
/// it; B is strapped to D behind the board. Two bars: W1 on B-C, W2 on C-D. Putting W1 on A-B
/// powers D; putting it on C-D would lie over W2.
std::string BoxTemplate(std::string_view leftOfD) {
    // `left` names the cell whose upper stud lies to the left of this one; the path climbs from Up
    // to the cell, then to Cells, and down again. An empty name leaves _left out, which makes A
    // the end of the row. `extra` goes inside the battery's braces and so begins with a comma.
    const auto cell = [](std::string_view name, int x, std::string_view extra,
                         std::string_view left) {
        return fmt::format(
            "      - name: {0}\n"
            "        components: [RectTransform: {{size: [100, 150], position: [{1}, 0]}}, "
            "UiImage, Animator: {{controller: UI/TestCell}}, S05_SafetySwitchBattery: {{_up: Up, "
            "_down: Down, _selectObj: Place, _batteryAnimator: .{2}}}]\n"
            "        children:\n"
            "          - {{name: Place, active: false, components: [RectTransform]}}\n"
            "          - {{name: Up, components: [RectTransform: {{size: [10, 10], position: [0, "
            "100]}}, S05_SafetySwitchBatteryPoint: {{_group: /Upper{3}}}]}}\n"
            "          - {{name: Down, components: [RectTransform: {{size: [10, 10], position: "
            "[0, -100]}}, S05_SafetySwitchBatteryPoint: {{_group: /Lower}}]}}\n",
            name, x, extra, left.empty() ? "" : fmt::format(", _left: ../../{}/Up", left));
    };
    // A bar is centred between two studs with its ends 100 to either side. W1 at x = 0 reaches
    // from -100 to 100, the studs of B and C; W2 at x = 200 reaches from 100 to 300, those of C
    // and D. The collider is only 150 wide, so two bars that meet at one stud, as these do at C,
    // do not overlap.
    const auto bar = [](std::string_view name, int x) {
        return fmt::format(
            "      - name: {0}\n"
            "        components: [RectTransform: {{size: [180, 30], position: [{1}, 100]}}, "
            "UiImage, BoxCollider: {{enabled: false, size: [150, 20]}}, "
            "S05_SafetySwitchBatteryLine: {{_left: Left, _right: Right, _eff: Lit, _isUp: true, "
            "_line: /Ghosts/{0}}}]\n"
            "        children:\n"
            "          - {{name: Lit, active: false, components: [RectTransform]}}\n"
            "          - {{name: Left, components: [RectTransform: {{size: [4, 4], position: "
            "[-100, 0]}}]}}\n"
            "          - {{name: Right, components: [RectTransform: {{size: [4, 4], position: "
            "[100, 0]}}]}}\n",
            name, x);
    };
    // A ghost has the same name, place and ends as its bar, which is how the bar's _line path
    // finds it, and it stays inactive until the bar is taken up.
    const auto ghost = [](std::string_view name, int x) {
        return fmt::format(
            "      - name: {0}\n"
            "        active: false\n"
            "        components: [RectTransform: {{size: [180, 30], position: [{1}, 100]}}, "
            "S05_SafetySwitchBatteryVirtualLine: {{_left: Left, _right: Right}}]\n"
            "        children:\n"
            "          - {{name: Left, components: [RectTransform: {{size: [4, 4], position: "
            "[-100, 0]}}]}}\n"
            "          - {{name: Right, components: [RectTransform: {{size: [4, 4], position: "
            "[100, 0]}}]}}\n",
            name, x);
    };
    // The nine {} are filled in order: the needed item, four cells, two bars and two ghosts. Each
    // piece ends with a line break, so the next entry of the list keeps its own line and
    // indentation.
    return fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - S05_SafetySwitch:
      _door: Door
      _openDoor: Door
      _putBackButton: Back
      _groups: [Upper, Lower]
      _lines: [Bars/W1, Bars/W2]
      _batteries: [Cells/A, Cells/B, Cells/C, Cells/D]
      _btnMap: Bars
      _batteryMap: Cells
      _needItem: {}
      _successEvent: 84
children:
  - {{name: Upper, components: [RectTransform, S05_SafetySwitchBatteryGroup]}}
  - {{name: Lower, components: [RectTransform, S05_SafetySwitchBatteryGroup]}}
  - name: Cells
    components: [RectTransform: {{anchors: Stretch}}, UINavigation: {{_manualControl: true}}]
    children:
{}{}{}{}  - name: Bars
    components: [RectTransform: {{anchors: Stretch}}, UINavigation: {{_manualControl: true}}]
    children:
{}{}  - name: Ghosts
    components: [RectTransform: {{anchors: Stretch}}]
    children:
{}{}  - {{name: Door, components: [RectTransform: {{size: [300, 100], position: [0, -300]}}, UiImage, KeyButton: {{_key: E}}]}}
  - {{name: Back, components: [RectTransform: {{size: [200, 60], position: [600, -450]}}, UiImage, KeyButton: {{_key: CloseExitMenu}}]}}
)",
                       kGloves, cell("A", -300, "", ""), cell("B", -100, ", _defLink: [../D]", "A"),
                       cell("C", 100, "", "B"), cell("D", 300, "", leftOfD), bar("W1", 0),
                       bar("W2", 200), ghost("W1", 0), ghost("W2", 200));
}

class SafetySwitchTest : public PuzzleTest {
protected:
    // The cell animator and both boxes are written before StartPuzzles, and the tests open a box
    // only afterwards.
    SafetySwitchTest() {
        StubAnimator("TestCell", {{"close_def"},
                                  {"open", 0.1f, "open_def"},
                                  {"open_def"},
                                  {"close", 0.1f, "close_def"},
                                  {"def"},
                                  {"hight"}});
        WritePuzzle(kBox, "TestBox", BoxTemplate("C"));
        // D's stud is its own left neighbour.
        WritePuzzle(kLooped, "TestLoopedBox", BoxTemplate("D"));
        StartPuzzles();
    }

    // Meant for a box whose door is still shut. Once a box has been solved its Door is inactive,
    // so the tests that return to one call Open directly.
    engine::Ref<S05_SafetySwitch> OpenBox(int id = kBox) {
        auto box = Open<S05_SafetySwitch>(id);
        Click(*box, "Door", 0.5f);
        return box;
    }
    // World positions, so that a ghost's end and a cell's stud can be compared although they hang
    // under different parents.
    static engine::Vec3 At(const S05_SafetySwitch& box, std::string_view path) {
        return box.Owner().Find(path)->GetTransform().Position();
    }
    bool Charged(const S05_SafetySwitch& box, std::string_view cell) const {
        return Part<S05_SafetySwitchBattery>(box, fmt::format("Cells/{}", cell)).IsCharge();
    }
    /// Where W1's left end sits, as a cell's name, or "" off the studs.
    std::string W1Sits(const S05_SafetySwitch& box) const {
        const auto& line = Part<S05_SafetySwitchBatteryLine>(box, "Bars/W1");
        // The link is a stud named Up in every cell, so the name that tells cells apart is that of
        // its parent.
        return line.LinkLeft ? line.LinkLeft->Owner().Parent()->Name() : "";
    }
};

TEST_F(SafetySwitchTest, WiresMoveOnlyWithTheItemAndTheGoalChargedEndsThePuzzle) {
    const auto box = OpenBox();
    ASSERT_TRUE(box->IsState(S05_SafetySwitch::kDoorOpen));
    EXPECT_FALSE(Part(*box, "Door").IsActiveSelf());
    EXPECT_TRUE(Charged(*box, "A"));
    // W1 on B-C, W2 on C-D and B's strap already join B, C and D to one another, but no bar
    // touches A.
    EXPECT_FALSE(Charged(*box, "B")) << "nothing joins the source yet";

    // Without the gloves a bar stays put, and saying so again works again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Click(*box, "Bars/W1", 0.5f);
        EXPECT_FALSE(box->IsLinkMode()) << attempt;
        // The refused bar must also lose its selection, or the second round would not begin like
        // the first.
        EXPECT_FALSE(Part<UINavigationItem>(*box, "Bars/W1").IsSelected()) << attempt;
    }

    Game().GainItemCount(kGloves, 1);
    Click(*box, "Bars/W1", 0.5f);
    ASSERT_TRUE(box->IsLinkMode());
    EXPECT_FALSE(Part(*box, "Bars/W1").IsActiveSelf()) << "the bar in hand is its ghost";
    EXPECT_TRUE(Part(*box, "Cells/C/Place").IsActiveSelf());

    // Over C the ghost would lie on W2: it is refused and stays in hand, and no close goes through.
    Click(*box, "Cells/C", 0.5f);
    EXPECT_TRUE(box->IsLinkMode());
    EXPECT_TRUE(Part<S05_SafetySwitchBatteryVirtualLine>(*box, "Ghosts/W1").IsCollider);
    // A close is asked for while a bar is in hand; the panel must still be shown after half a
    // second.
    box->Close(/*useAnimation=*/true);
    RunSeconds(0.5f);
    EXPECT_TRUE(GameUI::IsShown("TestBox"));

    // A tap on the hint puts the bar back, as Esc does, and it can be taken up again.
    Click(*box, "Back", 0.5f);
    EXPECT_FALSE(box->IsLinkMode());
    // The refused place left no trace: W1 is linked to B again, where it was picked up.
    EXPECT_EQ(W1Sits(*box), "B");
    EXPECT_TRUE(GameUI::IsShown("TestBox"));
    Click(*box, "Bars/W1", 0.5f);
    ASSERT_TRUE(box->IsLinkMode());

    // On A the bar runs from A to B. Charge passes along it to B, through the strap to D and from
    // there into W2, so the goal is reached although W2 was not moved.
    Click(*box, "Cells/A", 1.0f);
    EXPECT_FALSE(box->IsLinkMode());
    EXPECT_EQ(W1Sits(*box), "A");
    EXPECT_TRUE(Part(*box, "Bars/W1/Lit").IsActiveSelf());
    EXPECT_TRUE(Charged(*box, "D")) << "through B's strap";
    EXPECT_TRUE(Part(*box, "Bars/W2/Lit").IsActiveSelf()) << "and on from D";
    RunSeconds(1.0f);
    // Exactly one event, although the goal stays charged during the wait, and input is open again
    // afterwards.
    EXPECT_THAT(SceneEvents(), testing::ElementsAre(kPowered));
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(SafetySwitchTest, KeysStepAlongTheWiresAndTheCellsAndEscPutsTheWireBack) {
    Game().GainItemCount(kGloves, 1);
    const auto box = OpenBox();
    const auto& bars = Part<UINavigation>(*box, "Bars");
    const auto& cells = Part<UINavigation>(*box, "Cells");
    // The door's opening focused the first bar.
    ASSERT_EQ(bars.CurrentFocusItem()->Owner().Name(), "W1");
    // Two steps to the right pass over W2 and come back to W1, since the row has two bars.
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(bars.CurrentFocusItem()->Owner().Name(), "W2");
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(bars.CurrentFocusItem()->Owner().Name(), "W1") << "round the row";

    Press(KeyType::E);
    RunSeconds(0.5f);
    ASSERT_TRUE(box->IsLinkMode());
    EXPECT_EQ(cells.CurrentFocusItem()->Owner().Name(), "B") << "where its left end was";
    // Focus goes from B over C to D. With the left end on D at x = 300, the right end would hang
    // at 500, where there is no stud, so the ghost moves one stud left and covers C and D. Focus
    // itself stays on D.
    Press(KeyType::Move, {1.0f, 0.0f});
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(cells.CurrentFocusItem()->Owner().Name(), "D");
    // Over the last cell the ghost steps back left to the first place with a stud at each end.
    EXPECT_NEAR(At(*box, "Ghosts/W1/Left").x, At(*box, "Cells/C/Up").x, 1e-4f);

    Press(KeyType::Esc);
    RunSeconds(0.5f);
    EXPECT_FALSE(box->IsLinkMode());
    EXPECT_TRUE(GameUI::IsShown("TestBox")) << "Esc put the bar back and closed nothing";
    EXPECT_EQ(W1Sits(*box), "B");
    // Control returns to the bars, with the one just put back in focus.
    EXPECT_EQ(bars.CurrentFocusItem()->Owner().Name(), "W1");
}

TEST_F(SafetySwitchTest, PlacesAreKeptOnClosingAndASolvedLayoutSucceedsAgain) {
    Game().GainItemCount(kGloves, 1);
    {
        const auto box = Open<S05_SafetySwitch>(kBox);
        // Closed without the door having been opened or a bar moved: even such a visit must leave
        // a record.
        box->Close(/*useAnimation=*/false);
        RunSeconds(0.5f);
    }
    const CommonDataPtr record = Game().GetLittleGameData(kBox);
    ASSERT_TRUE(record);
    const CommonDataPtr saved = record->GetObject("_savePoints");
    ASSERT_TRUE(saved) << "kept on closing";
    EXPECT_EQ(saved->GetInt("Count"), 2);

    // The door is still shut in this second visit, so OpenBox can click it. Moving W1 to A-B
    // solves the box as in the first test.
    const auto box = OpenBox();
    Click(*box, "Bars/W1", 0.5f);
    Click(*box, "Cells/A", 1.0f);
    RunSeconds(1.0f);
    ASSERT_THAT(SceneEvents(), testing::ElementsAre(kPowered));
    // The success event comes first and the panel closes by itself later, hence a second wait
    // before it is gone.
    RunSeconds(1.0f);
    ASSERT_FALSE(GameUI::IsShown("TestBox"));

    // The instance that closed with its animation is kept, and shows as it was left.
    const auto kept = Open<S05_SafetySwitch>(kBox);
    EXPECT_EQ(W1Sits(*kept), "A");
    // Showing the kept instance again must not succeed a second time. SceneEvents() gathers events
    // over the whole test, so the list would have grown.
    EXPECT_THAT(SceneEvents(), testing::ElementsAre(kPowered));
    // Closing without the animation gives this instance up, so the next Open builds the panel from
    // its template and has to read the places from the record.
    kept->Close(/*useAnimation=*/false);
    RunSeconds(0.5f);

    // A new one, as after a reload, lays the bars where they were kept, and is solved again.
    const auto fresh = Open<S05_SafetySwitch>(kBox);
    EXPECT_EQ(W1Sits(*fresh), "A");
    EXPECT_TRUE(fresh->IsState(S05_SafetySwitch::kDoorOpen));
    EXPECT_FALSE(Part(*fresh, "Door").IsActiveSelf());
    RunSeconds(1.0f);
    // The new instance finds D charged from the restored places alone, with no click, and reports
    // success once more: two events in all.
    EXPECT_THAT(SceneEvents(), testing::ElementsAre(kPowered, kPowered));
}

TEST_F(SafetySwitchTest, AKeptPanelShownAgainShowsItsChargedCellsLit) {
    {
        const auto box = Open<S05_SafetySwitch>(kBox);
        // The source is lit while the door is still shut, so no door click is needed here.
        ASSERT_EQ(StateOf(*box, "Cells/A"), "open_def");
        box->Close(/*useAnimation=*/true);
        RunSeconds(1.0f);
    }
    const auto box = Open<S05_SafetySwitch>(kBox);
    EXPECT_TRUE(Charged(*box, "A"));
    // IsCharge() alone would not tell whether the cell is also drawn lit, so the animator's state
    // is read too. B is the counter-check: an uncharged cell must not light up with it.
    EXPECT_EQ(StateOf(*box, "Cells/A"), "open_def");
    EXPECT_EQ(StateOf(*box, "Cells/B"), "close_def");
}

TEST_F(SafetySwitchTest, AGhostOverStudsWhoseLeftNeighboursComeRoundStopsWhereItIs) {
    Game().GainItemCount(kGloves, 1);
    const auto box = OpenBox(kLooped);
    Click(*box, "Bars/W1", 0.5f);
    ASSERT_TRUE(box->IsLinkMode());
    // Over D the right end finds no stud, and the walk left comes back to D at once.
    Click(*box, "Cells/D", 1.0f);
    EXPECT_FALSE(box->IsLinkMode());
    EXPECT_EQ(W1Sits(*box), "D");
    EXPECT_FALSE(Part<S05_SafetySwitchBatteryLine>(*box, "Bars/W1").LinkRight);
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(SafetySwitchTest, ABoxThatCouldNeverWorkIsAMistakeOfItsTemplate) {
    // Every expected complaint has its cause here: a single battery, no groups, no door control,
    // no needed item, a battery without studs and a wire without ends.
    WriteResource("UI/OddBox.yaml", R"(components:
  - S05_SafetySwitch: {_batteries: [A], _lines: [W], _btnMap: ., _batteryMap: .}
children:
  - {name: A, components: [S05_SafetySwitchBattery]}
  - {name: W, components: [S05_SafetySwitchBatteryLine]}
)");
    EXPECT_FALSE(engine::Resources().Load<engine::Template>("UI/OddBox"));
    // One load has to report all six, in whatever order; other complaints may come with them.
    EXPECT_THAT(TakeComplaints(),
                testing::IsSupersetOf(
                    {testing::HasSubstr("at least two batteries"),
                     testing::HasSubstr("_groups has no group"),
                     testing::HasSubstr("_openDoor, the control that opens the door, is not set"),
                     testing::HasSubstr("_needItem"),
                     testing::HasSubstr("the battery 'A' needs both _up and _down"),
                     testing::HasSubstr("the wire 'W' needs its _left and _right ends")}));
}

}  // namespace
}  // namespace game
