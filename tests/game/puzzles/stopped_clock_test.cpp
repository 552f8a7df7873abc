#include "game/puzzles/mechanical/stopped_clock.h"

#include "game/core/game_state.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kClock = 9501;

/// A segment of a ring, from one point of the face to another, in reference pixels.
struct Segment {
    int fromY;
    int toY;
    int x = 0;
};

/// Four rings stacked upward: ring i carries its segments as given, the light enters at (0, 0)
/// and leaves at the end points. Nothing turns: what is lit is read from where the points are.
class StoppedClockTest : public PuzzleTest {
protected:
    /// The rings lie apart, so that each takes its own clicks; their points are placed from
    /// where each ring is.
    static constexpr int kRingY = -400;
    static int RingX(std::size_t ring) { return -600 + 150 * static_cast<int>(ring); }

    void WriteClock(const std::array<std::vector<Segment>, 4>& rings, std::string_view ends,
                    std::string_view extra = "", std::string_view ringAnimator = "") {
        StubAnimator("ClockPart", {{"idle", 0.1f}, {"open", 0.1f}, {"close", 0.1f}});
        if (ringAnimator.empty()) {
            StubAnimator(
                "ClockRing",
                {{"idle", 0.1f}, {"R_01", 0.1f}, {"L_01", 0.1f}, {"R_02", 0.1f}, {"L_02", 0.1f}});
        } else {
            WriteResource("UI/ClockRing.anim.yaml", ringAnimator);
        }
        std::string children;
        std::string ringNames;
        std::string dialItems;
        for (std::size_t r = 0; r < rings.size(); ++r) {
            std::string rays;
            std::string points;
            for (std::size_t s = 0; s < rings[r].size(); ++s) {
                const Segment& seg = rings[r][s];
                rays +=
                    fmt::format("{{_ray: Ray{0}, _startPoint: From{0}, _endPoint: To{0}}}, ", s);
                points += fmt::format(
                    "          - {{name: Ray{0}, components: [RectTransform]}}\n"
                    "          - {{name: From{0}, components: [RectTransform: {{position: [{1}, "
                    "{2}]}}]}}\n"
                    "          - {{name: To{0}, components: [RectTransform: {{position: [{1}, "
                    "{3}]}}]}}\n",
                    s, seg.x - RingX(r), seg.fromY - kRingY, seg.toY - kRingY);
            }
            children += fmt::format(
                "      - name: Ring{0}\n"
                "        components: [RectTransform: {{size: [100, 100], position: [{1}, {2}]}}, "
                "UiImage: {{alpha: 0}}, Animator: {{controller: UI/ClockRing}}, "
                "NavigationButton: {{_buttonType: true, _autoDisableFocus: false}}, "
                "StoppedClockRing: {{_rays: [{3}]}}]\n"
                "        children:\n{4}",
                r, RingX(r), kRingY, rays, points);
            ringNames += fmt::format("Dial/Ring{}, ", r);
            dialItems += fmt::format("Ring{}, ", r);
        }
        std::string buttons;
        for (int b = 0; b < 4; ++b) {
            buttons += fmt::format(
                "      - {{name: B{0}, components: [RectTransform: {{size: [100, 100], position: "
                "[{1}, {2}]}}, UiImage: {{alpha: 0}}, Animator: {{controller: UI/ClockPart}}, "
                "NavigationButton: {{_buttonType: true, _autoDisableFocus: false}}]}}\n",
                b, 400 + 150 * (b % 2), 300 - 150 * (b / 2));
        }
        WritePuzzle(kClock, "Clock",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - StoppedClock:
      _map1: Face
      _map2: Dial
      _btn1: [Face/B0, Face/B1, Face/B2, Face/B3]
      _clockAni: ClockFace
      _state2Ani: Door
      _state2Ani2: Gears
      _gear1: Gear1
      _gear2: Gear2
      _startPoint: [Entry]
      _endPoint: [{1}]
      _endAnimator: [{2}]
      _rings: [{0}]
      _password: [8, 1, 1, 1]
      _state: States
      _testBtn: Test
{3}
children:
  - name: Face
    components: [RectTransform, UINavigation: {{_navigationItems: [B0, B1, B2, B3], _manualControl: true}}]
    children:
{7}  - name: Dial
    components: [RectTransform, UINavigation: {{_navigationItems: [{6}], _manualControl: true}}]
    children:
{4}
  - {{name: States, components: [SceneState]}}
  - {{name: Entry, components: [RectTransform: {{position: [0, 0]}}]}}
  - {{name: ClockFace, components: [RectTransform, Animator: {{controller: UI/ClockPart}}]}}
  - {{name: Door, components: [RectTransform, Animator: {{controller: UI/ClockPart}}]}}
  - {{name: Gears, components: [RectTransform, Animator: {{controller: UI/ClockPart}}]}}
  - {{name: Gear1, components: [RectTransform, Animator: {{controller: UI/ClockRing}}]}}
  - {{name: Gear2, components: [RectTransform, Animator: {{controller: UI/ClockRing}}]}}
  - {{name: Test, components: [RectTransform: {{size: [100, 100], position: [800, -400]}}, UiImage, Button]}}
{5})",
                                ringNames, EndNames(ends), EndAnimators(ends), extra, children,
                                EndObjects(ends), dialItems, buttons));
        StartPuzzles();
    }

    /// End points "a,b" at those heights on the middle line.
    static std::vector<std::string> Heights(std::string_view ends) {
        std::vector<std::string> heights;
        std::size_t start = 0;
        while (start < ends.size()) {
            const std::size_t end = std::min(ends.find(',', start), ends.size());
            heights.emplace_back(ends.substr(start, end - start));
            start = end + 1;
        }
        return heights;
    }
    static std::string EndNames(std::string_view ends) {
        std::string names;
        for (std::size_t k = 0; k < Heights(ends).size(); ++k) {
            names += fmt::format("End{}, ", k);
        }
        return names;
    }
    static std::string EndAnimators(std::string_view ends) {
        std::string names;
        for (std::size_t k = 0; k < Heights(ends).size(); ++k) {
            names += fmt::format("EndMark{}, ", k);
        }
        return names;
    }
    static std::string EndObjects(std::string_view ends) {
        std::string objects;
        const auto heights = Heights(ends);
        for (std::size_t k = 0; k < heights.size(); ++k) {
            objects += fmt::format(
                "  - {{name: End{0}, components: [RectTransform: {{position: [0, {1}]}}]}}\n"
                "  - {{name: EndMark{0}, components: [RectTransform, Animator: {{controller: "
                "UI/ClockPart}}]}}\n",
                k, heights[k]);
        }
        return objects;
    }

    static std::vector<bool> Lit(const StoppedClock& clock, std::size_t ring) {
        std::vector<bool> lit;
        for (const auto& ray : clock.Rings()[ring]->Rays()) {
            lit.push_back(ray.Active());
        }
        return lit;
    }
};

using testing::ElementsAre;

TEST_F(StoppedClockTest, LightPassesOnlyWhereSegmentsMeetAndEachEndTakesOneSegment) {
    // Ring 0 has a segment at the entry and one off to the side. Ring 3 has two segments from the
    // same point: only the first takes the light. The first end point claims it, so the second,
    // at the same place, finds none left.
    WriteClock({{{{0, 100}, {0, 100, 200}},
                 {{100, 200}},
                 {{200, 300}, {250, 300}},
                 {{300, 400}, {300, 400}}}},
               "400,400,900");
    const auto clock = Open<StoppedClock>(kClock);
    EXPECT_THAT(Lit(*clock, 0), ElementsAre(true, false));
    EXPECT_THAT(Lit(*clock, 1), ElementsAre(true));
    EXPECT_THAT(Lit(*clock, 2), ElementsAre(true, false));
    EXPECT_THAT(Lit(*clock, 3), ElementsAre(true, false));
    EXPECT_EQ(StateOf(*clock, "EndMark0"), "open");
    EXPECT_EQ(StateOf(*clock, "EndMark1"), "close");
    EXPECT_EQ(StateOf(*clock, "EndMark2"), "close");
}

TEST_F(StoppedClockTest, TheFaceButtonsOpenByKeysAndTheClockTurnsToItsRings) {
    // The outer ring's second segment is never reached, so no turn solves it.
    WriteClock({{{{0, 100}}, {{100, 200}}, {{200, 300}}, {{300, 400}, {900, 1000}}}}, "400");
    const auto clock = Open<StoppedClock>(kClock);
    // Up from the first button stays; down from the second goes to the fourth.
    Press(KeyType::Move, {0.0f, 1.0f});
    Press(KeyType::Move, {1.0f, 0.0f});
    Press(KeyType::Move, {0.0f, -1.0f});
    Press(KeyType::Trigger);
    RunSeconds(0.5f);
    EXPECT_FALSE(Part(*clock, "Face/B3").IsActiveSelf());
    EXPECT_TRUE(Part(*clock, "Face/B0").IsActiveSelf());
    EXPECT_EQ(clock->GetState(), 0);

    // The rest open one after another, the focus moving on to the next each time.
    for (int opened = 1; opened < 4; ++opened) {
        Press(KeyType::Trigger);
        RunSeconds(0.5f);
    }
    EXPECT_EQ(clock->GetState(), 1);
    EXPECT_FALSE(Part(*clock, "ClockFace").IsActiveSelf());

    // The outer ring has the focus; E turns it on, and the gear the other way.
    Press(KeyType::E);
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(0.3f);
    EXPECT_EQ(clock->Password()[3], 2);
    EXPECT_EQ(StateOf(*clock, "Dial/Ring3"), "R_02");
    EXPECT_EQ(StateOf(*clock, "Gear1"), "L_02");
    RunSeconds(0.7f);
    // Its second segment is never lit: the turn fails, and input comes back.
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_EQ(clock->GetState(), 1);
}

TEST_F(StoppedClockTest, TurningTheInnerRingPastEightComesRoundToOne) {
    WriteClock({{{{0, 100}}, {{100, 200}}, {{200, 300}}, {{300, 400}, {900, 1000}}}}, "400");
    const auto clock = Open<StoppedClock>(kClock);
    clock->SetState(StoppedClock::kRingsStage);
    Click(*clock, "Dial/Ring0", 1.0f);
    EXPECT_EQ(clock->Password()[0], 1);
    EXPECT_EQ(StateOf(*clock, "Dial/Ring0"), "R_01");
    EXPECT_EQ(StateOf(*clock, "Gear1"), "L_01");
    EXPECT_EQ(clock->GetState(), 1);
}

TEST_F(StoppedClockTest, ARefusedCloseLeavesThePanelHearingItsKeys) {
    // The template forbids closing: the base refuses, and the face must still take keys.
    WriteClock({{{{0, 100}}, {{100, 200}}, {{200, 300}}, {{300, 400}, {900, 1000}}}}, "400",
               "      _disableClose: true");
    const auto clock = Open<StoppedClock>(kClock);
    clock->Close(true);
    RunSeconds(0.5f);
    ASSERT_TRUE(clock->Owner().IsActiveInHierarchy());
    // With nothing focused, a move focuses the first button; the action key opens it.
    Press(KeyType::Move, {1.0f, 0.0f});
    Press(KeyType::Trigger);
    RunSeconds(0.5f);
    EXPECT_FALSE(Part(*clock, "Face/B0").IsActiveSelf());
}

TEST_F(StoppedClockTest, ARealCloseGoesThrough) {
    WriteClock({{{{0, 100}}, {{100, 200}}, {{200, 300}}, {{300, 400}, {900, 1000}}}}, "400");
    const auto clock = Open<StoppedClock>(kClock);
    clock->Close(false);
    RunSeconds(1.0f);
    EXPECT_FALSE(clock && clock->Owner().IsActiveInHierarchy());
}

TEST_F(StoppedClockTest, TheTestButtonShowsOnTheRingsAndSolvesThemThenClosingWaitsAMoment) {
    WriteClock({{{{0, 100}}, {{100, 200}}, {{200, 300}}, {{300, 400}, {900, 1000}}}}, "400");
    const auto clock = Open<StoppedClock>(kClock);
    EXPECT_FALSE(Part(*clock, "Test").IsActiveSelf());
    Press(KeyType::Move, {1.0f, 0.0f});
    for (int opened = 0; opened < 4; ++opened) {
        Press(KeyType::Trigger);
        RunSeconds(0.5f);
    }
    ASSERT_EQ(clock->GetState(), 1);
    ASSERT_TRUE(Part(*clock, "Test").IsActiveSelf());
    RunSeconds(5.0f);  // past the hold on closing that the rings begin with

    Click(*clock, "Test", 0.5f);
    EXPECT_EQ(clock->GetState(), 2);
    EXPECT_FALSE(Part(*clock, "Test").IsActiveSelf());
    EXPECT_FALSE(Part(*clock, "Door").IsActiveSelf());
    // The door has come down: for a while no puzzle closes.
    clock->Close(true);
    RunSeconds(1.0f);
    EXPECT_TRUE(clock->Owner().IsActiveInHierarchy());
    RunSeconds(4.0f);
    clock->Close(true);
    RunSeconds(1.0f);
    EXPECT_FALSE(clock->Owner().IsActiveInHierarchy());
}

// The hollow's key is taken by the pointer alone, so a pad that is otherwise shown none sees it
// there, until the key is taken; reopened on the hollow, the same.
TEST_F(StoppedClockTest, TheOpenHollowShowsAPadItsPointerUntilTheKeyIsTaken) {
    WriteClock({{{{0, 100}}, {{100, 200}}, {{200, 300}}, {{300, 400}, {900, 1000}}}}, "400",
               "      _hideCursorInHandle: true");
    auto clock = Open<StoppedClock>(kClock);
    EXPECT_TRUE(clock->HideCursorInHandle());
    Press(KeyType::Move, {1.0f, 0.0f});
    for (int opened = 0; opened < 4; ++opened) {
        Press(KeyType::Trigger);
        RunSeconds(0.5f);
    }
    ASSERT_EQ(clock->GetState(), 1);
    EXPECT_TRUE(clock->HideCursorInHandle());
    RunSeconds(5.0f);
    Click(*clock, "Test", 0.5f);
    ASSERT_EQ(clock->GetState(), 2);
    EXPECT_FALSE(clock->HideCursorInHandle());
    RunSeconds(5.0f);
    clock->Close(true);
    RunSeconds(1.0f);
    clock = Open<StoppedClock>(kClock);
    ASSERT_EQ(clock->GetState(), 2);
    EXPECT_FALSE(clock->HideCursorInHandle());
    clock->DoPickUp();
    EXPECT_TRUE(clock->HideCursorInHandle());
}

TEST_F(StoppedClockTest, ShownAgainItsRingsStandWhereTheyWereTurned) {
    // Each turn into position 1 ends an eighth clockwise of where the template drew the ring.
    WriteClock({{{{0, 100}}, {{100, 200}}, {{200, 300}}, {{300, 400}, {900, 1000}}}}, "400", "",
               R"(
clips:
  idle: {tracks: {}}
  R_01: {tracks: {.: {rotation: {0: 0, 0.2: -45}}}}
  R_02: {tracks: {.: {rotation: {0: -45, 0.2: -90}}}}
start: idle
states: {idle: , R_01: , R_02: }
)");
    auto clock = Open<StoppedClock>(kClock);
    clock->SetState(StoppedClock::kRingsStage);
    Click(*clock, "Dial/Ring0", 1.0f);
    ASSERT_EQ(clock->Password()[0], 1);
    const auto& ring = clock->Rings()[0]->Owner().GetTransform();
    ASSERT_FLOAT_EQ(ring.LocalAngle(), 315.0f);

    clock->Close(true);
    RunSeconds(1.0f);
    ASSERT_FALSE(clock->Owner().IsActiveInHierarchy());
    clock = Open<StoppedClock>(kClock);
    EXPECT_EQ(clock->Password()[0], 1);
    EXPECT_FLOAT_EQ(clock->Rings()[0]->Owner().GetTransform().LocalAngle(), 315.0f);
}

}  // namespace
}  // namespace game
