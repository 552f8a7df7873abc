/*
 * Checks a puzzle in which activating points one after another draws strokes between them, and the
 * fifth activation closes the figure and runs a finish list. The fixture writes the panel, its
 * points and one inactive stroke to copy as template text, then starts the puzzles. The tests
 * activate points directly or by a click and read the strokes back as the names of the points at
 * their ends. The finish list adds 1 to a global state, so that state tells both whether the
 * figure finished and how often.
 */
#include "game/puzzles/mechanical/divine_ball.h"

#include "engine/animation/animator.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/ui_line.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kBall = 9701;
constexpr int kFinished = 97011;

/// A ball of three points without art, each activated by a click through its own list, and one
/// part that is no rectangle. Its finish list counts how often it ran.
class DivineBallTest : public PuzzleTest {
protected:
    DivineBallTest() {
        StubPanelAnimator("BallPanel");
        StubAnimator("Stroke", {{"Line_ON"}, {"Line_OFF", 0.5f}});
        std::string points;
        int x = -300;
        for (const char* name : {"A", "B", "C"}) {
            // Each point gets a spot of its own, A at (-300, -100), B at (0, 0) and C at (300,
            // 100), because Strokes() tells points apart by position alone. Doubled braces come
            // out of fmt as single ones; only the bare {} pairs are filled in.
            points += fmt::format(R"(
  - name: {}
    components:
      - RectTransform: {{size: [80, 80], position: [{}, {}]}}
      - UiImage: {{alpha: 0}}
      - NavigationButton: {{_buttonType: true}}
      - ButtonTriggerEvent: {{_button: ., _TriggerState: In, _InAction: [ActivePoint: {{_divineBall: .., _point: .}}]}}
)",
                                  name, x, x / 3);
            x += 300;
        }
        WritePuzzle(kBall, "Ball",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - Animator: {{controller: UI/BallPanel, unscaledTime: true}}
  - UINavigation: {{_navigationItems: [A, B, C]}}
  - DivineBall:
      _line: Strokes/Line
      _parent: Strokes
      _finishEvt: [SetStateAction: {{_stateType: GlobalState, _stateId: {}, _operation: Plus, _value: 1}}]
children:
  - name: Strokes
    components: [RectTransform: {{size: [0, 0]}}]
    children:
      - {{name: Line, active: false, components: [RectTransform: {{size: [0, 0]}}, UiLine: {{}}, Animator: {{controller: UI/Stroke}}]}}
  - {{name: Plain}}{}
)",
                                kFinished, points));
        StartPuzzles();
    }

    engine::Ref<engine::Transform> Point(const DivineBall& ball, std::string_view name) const {
        return Part(ball, name).GetTransform();
    }
    engine::Vec2 At(const DivineBall& ball, std::string_view name) const {
        return Part<engine::RectTransform>(ball, name).AnchoredPosition();
    }
    /// Each stroke as the names of its two ends, and whether it plays Line_OFF.
    std::vector<std::string> Strokes(const DivineBall& ball) const {
        // Each end is compared with the anchored positions of A, B and C, and a match adds that
        // letter. The comparison is exact, so it relies on a stroke keeping the point's
        // coordinates unchanged. An end that matches no point adds nothing, which shows up as a
        // shorter string.
        std::vector<std::string> strokes;
        for (const auto& line : ball.Lines()) {
            std::string ends;
            for (const engine::Vec2& end : {line->StartPoint(), line->EndPoint()}) {
                for (const char* name : {"A", "B", "C"}) {
                    if (end == At(ball, name)) {
                        ends += name;
                    }
                }
            }
            const auto animator = line->Owner().GetComponent<engine::Animator>();
            strokes.push_back(ends + (animator->IsInState("Line_OFF") ? " off" : ""));
        }
        return strokes;
    }
};

TEST_F(DivineBallTest, FiveActivationsDrawFourStrokesThenCloseTheFigureAndFinish) {
    const auto ball = Open<DivineBall>(kBall);
    // Four activations make three strokes, since the first point has nothing to be joined to.
    for (const char* name : {"A", "B", "C", "A"}) {
        ball->Active(Point(*ball, name));
    }
    EXPECT_THAT(Strokes(*ball), testing::ElementsAre("AB", "BC", "CA"));
    RunFrames();
    EXPECT_EQ(Game().GetGlobalState(kFinished), 0);

    // The same point twice in a row: a stroke of no length, and the fifth, which closes.
    ball->Active(Point(*ball, "A"));
    EXPECT_EQ(ball->Count(), 5);
    // The closing stroke joins the last point to the first. Both are A here, so it reads AA like
    // the stroke of no length before it: 4 + 1 = 5 strokes, all switched to Line_OFF.
    EXPECT_THAT(Strokes(*ball),
                testing::ElementsAre("AB off", "BC off", "CA off", "AA off", "AA off"));
    EXPECT_TRUE(ball->Lines()[0]->Owner().IsActiveInHierarchy());
    RunFrames(3);
    EXPECT_EQ(Game().GetGlobalState(kFinished), 1);

    // Later points go on drawing from the last one, but the figure closes only once.
    ball->Active(Point(*ball, "B"));
    // A second finish would get the same three frames as the first and leave the state at 2.
    RunFrames(3);
    EXPECT_EQ(Strokes(*ball).back(), "AB");
    EXPECT_EQ(Game().GetGlobalState(kFinished), 1);
}

TEST_F(DivineBallTest, APartThatIsNoRectangleCountsButDrawsNothing) {
    const auto ball = Open<DivineBall>(kBall);
    ball->Active(Point(*ball, "A"));
    ball->Active(Point(*ball, "Plain"));
    // B follows Plain, not A, so no stroke AB may appear: the odd part breaks the chain instead of
    // being passed over.
    ball->Active(Point(*ball, "B"));
    ball->Active(nullptr);
    EXPECT_EQ(ball->Count(), 4);
    EXPECT_THAT(ball->Lines(), testing::IsEmpty());
}

TEST_F(DivineBallTest, AClickActivatesAPointThroughItsList) {
    const auto ball = Open<DivineBall>(kBall);
    Click(*ball, "A");
    Click(*ball, "C");
    EXPECT_EQ(ball->Count(), 2);
    EXPECT_THAT(Strokes(*ball), testing::ElementsAre("AC"));
}

TEST_F(DivineBallTest, EveryOpeningStartsANewFigure) {
    auto ball = Open<DivineBall>(kBall);
    const engine::Ref<DivineBall> kept = ball;
    const auto navigation = ball->Owner().GetComponent<UINavigation>();
    ball->Active(Point(*ball, "A"));
    ball->Active(Point(*ball, "B"));
    // Focus is moved off A first; otherwise finding A in focus after the reopening would prove
    // nothing.
    navigation->FocusItem(Part<NavigationButton>(*ball, "C"));
    // This reference does not keep the stroke alive. It turns false once the stroke is destroyed,
    // which is checked after the reopening.
    const engine::Ref<engine::UiLine> stroke = ball->Lines()[0];
    ball->Close(true);
    RunSeconds(1.0f);
    ball = Open<DivineBall>(kBall);
    ASSERT_EQ(ball, kept) << "a ball closed with its animation is kept and shown again";
    EXPECT_TRUE(navigation->CurrentFocusItem().Get() == &Part<NavigationButton>(*ball, "A"))
        << "a new figure begins with its first point in focus";
    EXPECT_EQ(ball->Count(), 0);
    EXPECT_THAT(ball->Lines(), testing::IsEmpty());
    EXPECT_FALSE(stroke) << "the old strokes are gone from the glass";
    ball->Active(Point(*ball, "C"));
    ball->Active(Point(*ball, "B"));
    EXPECT_THAT(Strokes(*ball), testing::ElementsAre("CB")) << "not from the last figure's B";
}

}  // namespace
}  // namespace game
