/*
 * Opens stub star walls, toggles stars through the panel's navigation and reads back whether the
 * wall counts as solved, when it holds input and when its success list runs. The fixture writes
 * the animators and two walls before StartPuzzles, and the tests then open a wall by its number.
 * Toggle selects a star's button and lets time pass, so the checks after it see the star settled.
 * The success list reports through one global state, kOpenState. The last test loads a faulty
 * template directly and reads the complaint it leaves.
 */
#include "game/puzzles/mechanical/star_wall.h"

#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "game/core/game_state.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kWall = 9601;
constexpr int kEmptyWall = 9602;
constexpr int kOpenState = 96011;

/// A wall of four stars without art: In1 and In2 must be in, Out must stay out, and Free does not
/// matter. Its success list only marks it open, so that what the panel does by itself shows.
class StarWallTest : public PuzzleTest {
protected:
    StarWallTest() {
        StubPanelAnimator("WallPanel");
        // The two moving states get 0.08 each, well under the 0.2 seconds that Toggle runs, so a
        // star has come to rest when Toggle returns.
        StubAnimator("StarLook", {{"def"},
                                  {"hight"},
                                  {"press_light"},
                                  {"press_focus"},
                                  {"press", 0.08f},
                                  {"homing", 0.08f}});
        StubAnimator("StarFace", {{"idle"}, {"success", 1.0f}});
        std::string stars;
        // The stars stand at -300, -100, 100 and 300, each 100 wide, so that none overlaps its
        // neighbour.
        int x = -300;
        for (const char* name : {"In1", "In2", "Out", "Free"}) {
            stars += fmt::format(
                "  - {{name: {}, components: [RectTransform: {{size: [100, 100], position: [{}, "
                "0]}}, UiImage: {{alpha: 0}}, Animator: {{controller: UI/StarLook}}, "
                "NavigationButton: {{_buttonType: true, _autoDisableFocus: false}}, "
                "StarWall_Star: {{uinav: ..}}]}}\n",
                name, x);
            x += 200;
        }
        // The star entries bring their own indentation and line ends, so their placeholder stands
        // at the very start of a line, with Face following as the fifth child.
        WritePuzzle(kWall, "Wall",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - Animator: {{controller: UI/WallPanel, unscaledTime: true}}
  - UINavigation: {{_navigationItems: [In1, In2, Out, Free], _focusFirst: true}}
  - StarWall:
      CheckStar: [In1, In2]
      CheckNotStar: [Out]
      _anim: Face
      successAction: [SetStateAction: {{_stateType: GlobalState, _stateId: {}, _value: 1}}]
children:
{}  - {{name: Face, components: [RectTransform, Animator: {{controller: UI/StarFace}}]}}
)",
                                kOpenState, stars));
        // This text does not go through fmt, so its braces are single and the state's number is
        // written out; it must stay equal to kOpenState. The value 2 tells this wall's list from
        // the other's, which sets 1.
        WritePuzzle(kEmptyWall, "EmptyWall", R"(
components:
  - RectTransform: {anchors: Stretch}
  - StarWall: {successAction: [SetStateAction: {_stateType: GlobalState, _stateId: 96011, _value: 2}]}
)");
        StartPuzzles();
    }

    // The name must be that of a star on the wall: neither the object nor its component is checked
    // before use.
    static StarWall_Star& Star(const StarWall& wall, std::string_view name) {
        return *wall.Owner().Find(name)->GetComponent<StarWall_Star>();
    }
    /// Clicks a star as its button does.
    void Toggle(const StarWall& wall, std::string_view name) {
        wall.Owner().GetComponent<UINavigation>()->SelectItem(
            *wall.Owner().Find(name)->GetComponent<NavigationButton>());
        RunSeconds(0.2f);
    }
};

TEST_F(StarWallTest, OpensOnlyWithEveryStarOfTheFirstSetInAndNoneOfTheSecond) {
    const auto wall = Open<StarWall>(kWall);
    Toggle(*wall, "In1");
    Toggle(*wall, "Free");
    EXPECT_FALSE(wall->IsSuccess()) << "one required star is still out";
    // Out goes in before In2, so at the next check both required stars are in and the forbidden
    // one alone keeps the wall shut.
    Toggle(*wall, "Out");
    Toggle(*wall, "In2");
    EXPECT_FALSE(wall->IsSuccess()) << "a forbidden star keeps it shut";
    Toggle(*wall, "Free");
    EXPECT_FALSE(wall->IsSuccess()) << "a free star changes nothing";
    Toggle(*wall, "Out");
    EXPECT_TRUE(wall->IsSuccess()) << "letting the forbidden star out opens it";
    EXPECT_TRUE(Star(*wall, "In1").IsPressed() && Star(*wall, "In2").IsPressed());
    EXPECT_EQ(StateOf(*wall, "Face"), "success");
}

TEST_F(StarWallTest, HoldsInputWhileItOpensThenRunsItsListAndStaysUp) {
    const auto wall = Open<StarWall>(kWall);
    Toggle(*wall, "In1");
    Toggle(*wall, "In2");
    EXPECT_FALSE(GameState::IsEnabledInput());
    EXPECT_EQ(Game().GetGlobalState(kOpenState), 0) << "not before the wall has opened";
    // The success animation is 1.0 long. Toggle has already run 0.2 of it, which is why the list
    // had not run above; with 1.2 more it is over.
    RunSeconds(1.2f);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_EQ(Game().GetGlobalState(kOpenState), 1);
    EXPECT_TRUE(wall->Owner().IsActiveInHierarchy()) << "its list closes it, not the panel";
    EXPECT_THAT(SceneEvents(), testing::IsEmpty());

    // Once open, the stars still move but nothing runs again.
    Game().SetGlobalState(kOpenState, 0);
    // In1 goes out and in again, which completes the pattern a second time. With the state put
    // back to 0, a second run of the list would show as 1.
    Toggle(*wall, "In1");
    Toggle(*wall, "In1");
    RunSeconds(1.2f);
    EXPECT_EQ(Game().GetGlobalState(kOpenState), 0);
}

TEST_F(StarWallTest, ClosingLetsEveryStarOutForTheNextOpening) {
    auto wall = Open<StarWall>(kWall);
    // Holds the first panel for comparison, since wall itself is assigned anew below.
    const engine::Ref<StarWall> kept = wall;
    Toggle(*wall, "In1");
    Toggle(*wall, "Free");
    // Moves the focus off the first star, so that finding it on In1 after the reopening shows a
    // reset and not a leftover.
    wall->Owner().GetComponent<UINavigation>()->FocusItem(
        *wall->Owner().Find("Free")->GetComponent<NavigationButton>());
    wall->Close(true);
    RunSeconds(1.0f);
    wall = Open<StarWall>(kWall);
    ASSERT_EQ(wall, kept) << "a wall closed with its animation is kept and shown again";
    EXPECT_FALSE(Star(*wall, "In1").IsPressed());
    EXPECT_FALSE(Star(*wall, "Free").IsPressed());
    EXPECT_EQ(StateOf(*wall, "In1"), "hight") << "the first star has the focus again";
    EXPECT_EQ(StateOf(*wall, "Free"), "def");
}

TEST_F(StarWallTest, TheConfirmKeyPressesTheFocusedStarAndItsLookFollows) {
    const auto wall = Open<StarWall>(kWall);
    const auto navigation = wall->Owner().GetComponent<UINavigation>();
    navigation->FocusItem(*wall->Owner().Find("Free")->GetComponent<NavigationButton>());
    RunFrames();
    EXPECT_EQ(StateOf(*wall, "Free"), "hight");
    Press(KeyType::Trigger);
    RunSeconds(0.2f);
    EXPECT_TRUE(Star(*wall, "Free").IsPressed());
    EXPECT_EQ(StateOf(*wall, "Free"), "press_focus");
    // Free stays pressed while the focus leaves it, so its look must go from press_focus to
    // press_light and not back to def.
    navigation->FocusItem(*wall->Owner().Find("Out")->GetComponent<NavigationButton>());
    RunFrames();
    EXPECT_EQ(StateOf(*wall, "Free"), "press_light");
    EXPECT_EQ(StateOf(*wall, "Out"), "hight");
}

TEST_F(StarWallTest, AWallWithNoStarsToCheckOpensAtOnce) {
    Open<StarWall>(kEmptyWall, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(Game().GetGlobalState(kOpenState), 2);
}

TEST_F(StarWallTest, TheCheckRefusesAStarThatMustBeBothInAndOut) {
    WriteResource("UI/Both.yaml", R"(
components:
  - StarWall: {CheckStar: [A, B], CheckNotStar: [B]}
children:
  - {name: A, components: [StarWall_Star]}
  - {name: B, components: [StarWall_Star]}
)");
    engine::Resources().UnloadUnused();
    EXPECT_EQ(engine::Resources().Load<engine::Template>("UI/Both"), nullptr);
    // ElementsAre with one matcher demands exactly one complaint; a second one about the same
    // template would fail the test.
    EXPECT_THAT(TakeComplaints(),
                testing::ElementsAre(testing::HasSubstr(
                    "Both.yaml:3: StarWall: the star B is in both CheckStar and CheckNotStar, so "
                    "the wall can never open")));
}

}  // namespace
}  // namespace game
