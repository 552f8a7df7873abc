/*
 * Checks how a UINavigation moves its focus and its selection, two states that can rest on
 * different items. Tests build a small tree from YAML, then drive it by key events, pointer
 * reports or direct calls. The items in both states are read back as names, with an empty string
 * for none, so that a whole walk can be compared as one string. Moves act within the call that
 * sends them, while the confirm key waits for the next frame.
 */
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/navigation/nav_ani_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Up is positive y, as in the positions of the items below.
constexpr engine::Vec2 kUp(0, 1), kDown(0, -1), kLeft(-1, 0), kRight(1, 0);

/// C lies 45 degrees off the right of A, and D 70 degrees off its left.
constexpr std::string_view kScatter = R"(
  - {name: A, components: [NavigationButton]}
  - {name: B, position: [0, 100], components: [NavigationButton]}
  - {name: C, position: [300, -300], components: [NavigationButton]}
  - {name: D, position: [-34, -94], components: [NavigationButton]})";

class Navigation : public GameTest {
protected:
    // Replaces the tree, so a case starts without the focus or selection of the last one. The
    // settings go inside the braces of the component. The items follow "children:" directly, so
    // they must begin with a line break for a block list or a space for a flow list.
    void Build(std::string_view settings, std::string_view items = kScatter) {
        engine::Destroy(_root);
        _root =
            Spawn(fmt::format("components: [UINavigation: {{{}}}]\nchildren:{}", settings, items));
    }
    UINavigation& Nav() { return *_root->GetComponent<UINavigation>(); }
    template <class T = NavigationButton>
    T& Item(std::string_view name) {
        return *_root->Find(name)->GetComponent<T>();
    }
    std::string Focused() { return NameOf(Nav().CurrentFocusItem()); }
    std::string Selected() { return NameOf(Nav().CurrentSelectItem()); }
    static std::string NameOf(UINavigation::Item item) { return item ? item->Owner().Name() : ""; }
    // Sends the event the way the input code's listeners get it. By default it is a fresh press
    // without a direction.
    static void Send(KeyType key, engine::Vec2 value = {}, KeyState state = KeyState::Down) {
        EventMgr::Send(EventList::UIKeyEvent, KeyEventData{value, 0.0f, state, key});
    }

    engine::Ref<engine::SceneObject> _root;
};

TEST_F(Navigation, AMoveGoesToTheNearestItemThatWayOrWrapsAround) {
    // Toward (0.3, -0.6) C is better aligned, but D wins as it lies 100 away and C about 424. Up
    // from B nothing is left, so the focus wraps to C, the lowest item, unless _isLoop is off. D's
    // unit direction from A points left by 0.34, which passes a _limit of 0.3 but not the default.
    // Without a focus, the first move just brings it in, at A or at _startItem. With
    // _manualControl, move keys do nothing.
    const struct {
        const char* settings;
        const char* from;
        engine::Vec2 dir;
        const char* to;
    } cases[] = {
        {"", "A", kUp, "B"},
        {"", "A", {0.3f, -0.6f}, "D"},
        {"", "A", kRight, "C"},
        {"", "B", kUp, "C"},
        {"_isLoop: false", "B", kUp, "B"},
        {"_isLoop: false", "A", kLeft, "A"},
        {"_limit: 0.3", "A", kLeft, "D"},
        {"", nullptr, kUp, "A"},
        {"_startItem: C", nullptr, kUp, "C"},
        {"_manualControl: true", "A", kUp, "A"},
    };
    for (const auto& [settings, from, dir, to] : cases) {
        Build(settings);
        // A null item clears the focus, which gives the cases that start from nothing.
        Nav().FocusItem(from ? &Item(from) : nullptr);
        Send(KeyType::Move, dir);
        EXPECT_EQ(Focused(), to) << settings << " from " << (from ? from : "nothing");
    }

    Build("_startItem: A");
    Item("A").SetCanSelect(false);
    EXPECT_EQ(NameOf(Nav().UseDirectionFocus(kDown)), "B") << "it comes in from above";
    EXPECT_EQ(NameOf(Nav().UseDirectionSelect(kDown)), "D");
    // Selecting by direction leaves the focus alone: D is selected while B keeps the focus.
    EXPECT_EQ(Selected() + Focused(), "DB");
}

TEST_F(Navigation, LinksPassOverUnselectableItemsAndSurviveACircleOfThem) {
    Build("", R"(
  - {name: A, components: [NavigationButton, ManualNavigation: {_up: ../B, _down: ../B}]}
  - name: B
    active: false
    components: [NavigationButton, ManualNavigation: {_up: ../C, _down: ../Low}]
  - {name: C, active: false, components: [NavigationButton, ManualNavigation: {_up: ../B}]}
  - {name: Low, position: [500, 0], components: [NavigationButton]}
  - {name: High, position: [0, 50], components: [NavigationButton]})");
    Nav().FocusItem(Item("A"));
    // Down from A leads to B, which is inactive, so B's own _down link is followed to Low,
    // although Low lies straight to the right.
    EXPECT_EQ(NameOf(Nav().UseDirectionFocus(kDown)), "Low");
    Nav().FocusItem(Item("A"));
    // Up leads from A to B, to C and back to B, all unselectable. The walk must notice the circle
    // and end; the choice then falls to position, which gives High.
    EXPECT_EQ(NameOf(Nav().UseDirectionFocus(kUp)), "High");
}

TEST_F(Navigation, DirectionSetsGoByTheirLinksAlone) {
    Build("_UseDirSet: true", R"(
  - {name: A, components: [NavigationButton, DirNavigation: {Left: ../B}]}
  - {name: B, position: [0, 100], components: [NavigationButton]})");
    std::string visited;
    // The first move brings the focus in at A. The second finds no Up link and stays, although B
    // lies right above. Left follows the link to B, and Down has nowhere to go from there. The
    // four moves leave a single complaint.
    for (const engine::Vec2& dir : {kUp, kUp, kLeft, kDown}) {
        Send(KeyType::Move, dir);
        visited += Focused();
    }
    EXPECT_EQ(visited, "AABB");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("缺失方向控制对象")));
}

TEST_F(Navigation, TabCyclesThroughTheFixedOrder) {
    Build("_useTabSwitch: true, _navigationItems: [D, C, B, A]");
    // C is passed over while disabled, so four presses visit D, B, A and D again. Going back to
    // the last focus then gives A.
    Item("C").SetEnabled(false);
    std::string visited;
    for (int i = 0; i < 4; ++i) {
        Send(KeyType::Tab);
        visited += Focused();
    }
    Nav().SwitchLastFocus();
    EXPECT_EQ(visited + Focused(), "DBADA");
    RunFrames();
    Nav().UnFocusItem();
    RunFrames();
    // NowCode keeps 3, the place of A in the fixed order counting from 0, after the focus is
    // cleared. GetFocusCode tells that nothing has it now.
    EXPECT_EQ(Nav().NowCode, 3);
    EXPECT_EQ(Nav().GetFocusCode(), -1);
}

TEST_F(Navigation, KeysMindTheGatesAndConfirmSelectsInTheNextUpdate) {
    Build("_focusFirst: true, _disableDuration: true");
    RunFrames();
    // None of the next three keys may move the focus from A to B: a held key, a RightDir event,
    // and a move while the game is paused. The inner block ends the pause before the confirm key
    // is sent.
    Send(KeyType::Move, kUp, KeyState::Press);
    Send(KeyType::RightDir, kUp);
    {
        const auto hold = GameState::HoldPause();
        Send(KeyType::Move, kUp);
    }
    Send(KeyType::Trigger);
    EXPECT_EQ(Selected(), "");
    RunFrames();
    EXPECT_EQ(Selected(), "A");

    // From here both the move key and a direct SelectItem are refused, so A keeps both states.
    // UnselectItem still works and clears the two together.
    Nav().DisableFocusSelect(false);
    Send(KeyType::Move, kUp);
    Nav().SelectItem(Item("B"));
    EXPECT_EQ(Selected() + Focused(), "AA");
    Nav().UnselectItem();
    EXPECT_EQ(Selected() + Focused(), "");
}

TEST_F(Navigation, ButtonsPushOrStaySelected) {
    // One focus and two selections are made in each case. A plain button ignores the second, as it
    // is still selected, and counts one click. With _buttonType it lets go after a click, so both
    // count and nothing stays selected; the focus goes too unless _autoDisableFocus is off.
    // _notDisableFocus makes it stay selected like a plain one.
    const struct {
        const char* settings;
        int clicks;
        const char* selected;
        const char* focused;
    } cases[] = {
        {"", 1, "A", "A"},
        {"_repeatTriggerSelected: true", 2, "A", "A"},
        {"_disableSelect: true", 0, "", "A"},
        {"_buttonType: true", 2, "", ""},
        {"_buttonType: true, _autoDisableFocus: false", 2, "", "A"},
        {"_buttonType: true, _notDisableFocus: true", 1, "A", "A"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.settings);
        Build("", fmt::format(" [{{name: A, components: [NavigationButton: {{{}}}]}}]",
                              expected.settings));
        int clicks = 0;
        Item("A").OnClickEvt.Connect([&] { ++clicks; });
        Nav().FocusFirst();
        Nav().SelectFirst();
        Nav().SelectFirst();
        EXPECT_EQ(clicks, expected.clicks);
        EXPECT_EQ(Selected(), expected.selected);
        EXPECT_EQ(Focused(), expected.focused);
    }
}

TEST_F(Navigation, ThePointerLeavingGivesTheFocusBackToWhereTheKeysHadIt) {
    // As the items report the pointer coming and going.
    const auto enter = [this](std::string_view name) { Nav().FocusByPointer(Item(name)); };
    const auto leave = [this](std::string_view name) { Nav().PointerLeft(Item(name)); };
    // The focus returns to the item it had before the pointer came, if that item can still take
    // it. A click makes the hovered item the one to return to, so after C is clicked, hovering B
    // and leaving gives C and not A. A cleared focus or a hidden item leaves nothing to return to.
    const struct {
        const char* what;
        std::function<void()> before;
        const char* hovered;
        const char* focused;
    } cases[] = {
        {"the keys' item", [this] { Nav().FocusFirst(); }, "B", "A"},
        {"the keys' item, hovered", [this] { Nav().FocusFirst(); }, "A", "A"},
        {"nothing before", [] {}, "B", ""},
        {"the focus cleared",
         [this] {
             Nav().FocusFirst();
             Nav().UnFocusItem();
         },
         "B", ""},
        {"the item clicked",
         [&] {
             Nav().FocusFirst();
             enter("C");
             Nav().FocusItem(Item("C"));
             Nav().SelectItem(Item("C"));
             leave("C");
         },
         "B", "C"},
        {"the keys' item hidden",
         [this] {
             Nav().FocusFirst();
             Item("A").Owner().SetActive(false);
         },
         "B", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        Build("");
        expected.before();
        enter(expected.hovered);
        EXPECT_EQ(Focused(), expected.hovered);
        leave(expected.hovered);
        EXPECT_EQ(Focused(), expected.focused);
    }
}

TEST_F(Navigation, AnObjectThatShowsForTheFocusAndTheSelectionShowsForEither) {
    Build("",
          R"( [{name: A, components: [NavigationButton: {_buttonMode: Object, _focusObjNormal: Ring,
      _focusObjSelected: Ring, _selectedObj: Ring, _buttonType: true, _autoDisableFocus: false}],
      children: [{name: Ring, active: false}]}, {name: B, position: [0, 100], components: [NavigationButton]}])");
    const auto ring = [this] { return _root->Find("A/Ring")->IsActiveSelf(); };
    Nav().FocusItem(Item("A"));
    EXPECT_TRUE(ring()) << "focused";
    Nav().SelectItem(Item("A"));
    EXPECT_TRUE(ring()) << "focused and selected";
    Nav().FocusItem(Item("B"));
    // Compared with the selection itself and not with a fixed value, as a _buttonType button lets
    // go of its selection after a click. Ring serves three roles, and losing one of them must not
    // hide it while another still holds.
    EXPECT_EQ(ring(), Item("A").IsSelected()) << "selected alone";
    Nav().UnselectItem();
    EXPECT_FALSE(ring());
}

TEST_F(Navigation, TheSelectedButtonMayGoAway) {
    Build("");
    Nav().SelectItem(Item("A"));
    // The focus can't stay on a hidden item, so it passes to B without a key being pressed.
    Item("A").Owner().SetActive(false);
    EXPECT_EQ(Focused(), "B");

    // The click handler destroys the whole tree while SelectItem is still running. The last frame
    // lets the destruction take its course within the test.
    Item("C").OnClickEvt.Connect([this] { engine::Destroy(_root); });
    Nav().SelectItem(Item("C"));
    EXPECT_EQ(Focused(), "") << "nothing in a closing panel takes the focus";
    RunFrames();
}

TEST_F(Navigation, AClickLookRunsInRealTimeAndEndsEvenIfTheButtonIsHiddenMidway) {
    UseShipped("Sprites");
    Build("", R"(
  - name: A
    components:
      - UiImage
      - NavAniButton:
          {_idleImg: Sprites/Keys/A, _enterImg: Sprites/Keys/B, _clickImg: Sprites/Keys/C})");
    const auto look = [this] { return Item<engine::UiImage>("A").GetSprite()->Name(); };
    // With the time stopped, the look can change back only by real time. It is still the click
    // image after three frames, and the entered image after nine, as A keeps the focus.
    engine::Time::SetScale(0.0f);
    Nav().FocusFirst();
    Nav().SelectFirst();
    RunFrames(3);
    EXPECT_EQ(look(), "C");
    RunFrames(6);
    EXPECT_EQ(look(), "B");

    Nav().SelectFirst();
    // Hiding the tree cuts the second click look short. The idle image at the end shows that the
    // button did not stay stuck in the click look.
    _root->SetActive(false);
    _root->SetActive(true);
    Nav().UnFocusItem();
    EXPECT_EQ(look(), "A");
}

}  // namespace
}  // namespace game
