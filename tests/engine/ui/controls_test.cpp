/*
 * Drives a button, a toggle, a slider, a scroll view and a text field with input events and setter
 * calls, then checks what they draw, where their parts lie and which signals they send. Each test
 * shows a small YAML tree, fetches the control from it and acts on it. Tests that care about
 * signals gather them in a list, and one comparison near the end checks both their order and that
 * nothing else was sent. Points are in canvas units from the middle of the screen, with y upwards.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/text.h"
#include "ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Box = std::array<int, 4>;

class ControlsTest : public UiTest {
protected:
    void Hit(Key key) {
        Do(KeyChanged{key, true});
        Do(KeyChanged{key, false});
    }

    /// A view 400 high on content 1400 high, with a bar to its right.
    ScrollView& ShowScrollView() {
        Show(R"(
components:
  - RectTransform: {size: [400, 400]}
  - UiImage
  - ScrollView: {content: Content, verticalBar: Bar, hideIdleBars: true, wheelStep: 100}
children:
  - {name: Content, components: [RectTransform: {anchors: StretchTop, size: [0, 1400]}]}
  - name: Bar
    components: [RectTransform: {size: [40, 700], position: [300, 0]}, UiImage, Scrollbar: {handle: Handle}]
    children: [{name: Handle, components: [RectTransform: {anchors: Stretch}]}])");
        return Get<ScrollView>();
    }
    // The content is anchored to the top of the view, so its y is how far it has been scrolled
    // down: 0 at the top and 1400 - 400 = 1000 at the end.
    float Scrolled() { return RectAt("Content").AnchoredPosition().y; }

    TextField& ShowField() {
        Show(R"(
components: [RectTransform: {size: [400, 60]}, UiImage, TextField: {label: Label, placeholder: Hint}]
children: [{name: Label, components: [Text: {size: 40}]}, {name: Hint}])");
        return Get<TextField>();
    }
};

TEST_F(ControlsTest, AButtonShowsItsStateAndCallsOnALeftClickOnly) {
    WriteSprite("Green", Image({4, 4}, kGreen));
    Show(R"(
components:
  - RectTransform
  - UiImage
  - Button:
      tints: {hovered: "#F00", pressed: "#00F"}
      sprites: {disabled: Green}
      onClick: [{target: Door, method: SetActive, argument: false}]
children: [name: Door])");
    int clicks = 0;
    Get<Button>().clicked.Connect([&] { ++clicks; });
    MoveTo({});
    EXPECT_THAT(Seen({}), IsColor(kRed));
    // The right button must leave the count alone. Only the left press and release below may raise
    // it, which the final count of 1 checks together with the click on the disabled button.
    Do(MouseButtonChanged{MouseButton::Right, true});
    Do(MouseButtonChanged{MouseButton::Right, false});
    PressAt({});
    EXPECT_THAT(Seen({}), IsColor(kBlue));
    ReleaseAt({});
    EXPECT_FALSE(_shown->Find("Door")->IsActiveSelf());

    Get<Button>().SetLook(WidgetLook::Sprite);
    Get<Button>().SetInteractable(false);
    ClickAt({});
    EXPECT_THAT(Seen({}), IsColor(kGreen));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleFlipsAndTellsOfChanges) {
    Show("{components: [UiImage, Toggle: {checkmark: Tick}], children: [name: Tick]}");
    std::vector<bool> heard;
    Get<Toggle>().changed.Connect([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(_shown->Find("Tick")->IsActiveSelf());
    ClickAt({});
    EXPECT_TRUE(_shown->Find("Tick")->IsActiveSelf());
    // The click has already turned it on, so this call changes nothing and sends nothing. That is
    // why the list holds one true and one false.
    Get<Toggle>().SetOn(true);
    Get<Toggle>().SetOn(false);
    Get<Toggle>().SetOnSilently(true);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderClampsAndTellsOfChangesByHandAndByCode) {
    Show(R"(
components:
  - RectTransform: {size: [1000, 40]}
  - UiImage
  - Slider: {value: 5, max: 10, fill: Fill, handle: Knob}
children:
  - {name: Fill, components: [RectTransform: {anchors: Stretch}]}
  - {name: Knob, components: [RectTransform: {size: [60, 60]}]})");
    Slider& slider = Get<Slider>();
    std::vector<int> heard;
    // Values are kept as rounded tenths, so 6.0 is heard as 60 and float error cannot upset the
    // exact comparison.
    slider.changed.Connect([&](float value) { heard.push_back(RoundToInt(value * 10.0f)); });
    // A box is left, bottom, width and height. Value 5 of 10 fills half of the 1000 wide slider,
    // from -500 to 0.
    EXPECT_EQ(Place("Fill"), (Box{-500, -20, 500, 40}));

    PressAt({20, 0});  // The knob is held off its middle, and must not jump.
    // The pointer travels 100 from where it took hold, so the knob's middle goes from 0 to 100 and
    // its left edge to 100 - 30 = 70. The value becomes 6, and the height of the pointer does not
    // matter.
    ReleaseAt({120, 300});
    EXPECT_EQ(Place("Knob"), (Box{70, -30, 60, 60}));
    ClickAt({-300, 0});
    slider.SetValue(11.0f);
    // Both 11 and 12 clamp to 10, so the second call is no change and sends nothing.
    slider.SetValue(12.0f);
    slider.SetValue(-1.0f);
    EXPECT_THAT(heard, ElementsAre(60, 20, 100, 0));
    EXPECT_EQ(Place("Fill")[2], 0);
}

TEST_F(ControlsTest, AScrollViewAndItsBarKeepInStepWithOneAtTheTop) {
    ScrollView& view = ShowScrollView();
    Scrollbar& bar = Get<Scrollbar>("Bar");
    std::vector<float> heard;
    view.scrolled.Connect([&](Vec2 position) { heard.push_back(position.y); });
    EXPECT_EQ(bar.Value(), 1.0f);
    // The view shows 400 of 1400, so the handle takes 2/7 of the 700 high bar, which is 200. At
    // the top it spans 150 to 350.
    EXPECT_EQ(Place("Bar/Handle"), (Box{280, 150, 40, 200}));

    MoveTo({});
    // Two notches of 100 each scroll 200 of the 1000 available, which leaves the bar at 1 - 0.2 =
    // 0.8.
    Do(WheelTurned{{0.0f, -2.0f}});
    EXPECT_NEAR(bar.Value(), 0.8f, 1e-4f);
    bar.SetValue(0.0f);
    EXPECT_NEAR(Scrolled(), 1000.0f, 0.01f);
    // The handle now rests at the bottom with its middle at -250. It has 700 - 200 = 500 to
    // travel, so a drag of 250 brings the bar to 0.5.
    PressAt({300, -250});
    ReleaseAt({300, 0});
    EXPECT_NEAR(Scrolled(), 500.0f, 0.1f);
    EXPECT_THAT(heard, ElementsAre(FloatNear(0.8f, 1e-3f), 0.0f, FloatNear(0.5f, 1e-3f)));

    // Content shorter than the view has nowhere to scroll, so it returns to the top and
    // hideIdleBars puts the bar away.
    RectAt("Content").SetHeight(100.0f);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
    EXPECT_FALSE(bar.Owner().IsActiveSelf());
}

TEST_F(ControlsTest, DraggedContentFollowsThePointerCoastsAndStopsAtItsEnd) {
    ShowScrollView();
    PressAt({0, -100});
    // Only the 100 upwards counts. The sideways 50 must not move the content.
    MoveTo({50, 0});
    EXPECT_THAT(RectAt("Content").AnchoredPosition(), IsAt(0.0f, 100.0f));
    ReleaseAt({50, 50});
    RunFrames(5);
    // The drag itself accounts for 150, so anything beyond 200 comes from coasting after the
    // release.
    EXPECT_GT(Scrolled(), 200.0f);

    // A press alone must stop the coasting, without any drag.
    PressAt({0, 100});
    const float caught = Scrolled();
    RunFrames(5);
    EXPECT_EQ(Scrolled(), caught);
    // This pulls the content far past its top, and within a second it must have settled at 0
    // again.
    ReleaseAt({0, -3000});
    RunSeconds(1.0f);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
}

TEST_F(ControlsTest, ATextFieldEditsByCharactersWhileItHasTheFocus) {
    TextField& field = ShowField();
    std::vector<std::string> heard;
    field.changed.Connect([&](const std::string& text) { heard.push_back(text); });
    field.submitted.Connect([&](const std::string& text) { heard.push_back(text + "!"); });
    Do(TextTyped{"lost"});
    ClickAt({});
    // The tab is dropped and the tag is kept as plain characters, so the label counts 2 + 3 = 5.
    Do(TextTyped{"灯塔\t<b>"});
    EXPECT_FALSE(_shown->Find("Hint")->IsActiveSelf());
    EXPECT_EQ(Get<Text>("Label").CharacterCount(), 5);
    // The text starts at -200 and each of these wide characters takes 40, so the caret lands at
    // the nearest gap, -160, between the first two. Delete then takes the second and Backspace the
    // first.
    ClickAt({-158, 0});
    Hit(Key::Delete);
    Hit(Key::Backspace);
    // The caret is at the start by now, so this one removes nothing and sends nothing.
    Hit(Key::Backspace);
    Hit(Key::Right);
    Do(TextTyped{"é"});
    Hit(Key::Return);
    field.SetTextSilently("quiet");
    field.SetText("loud");
    ClickAt({0, 400});
    Do(TextTyped{"lost"});
    EXPECT_THAT(heard, ElementsAre("灯塔<b>", "灯<b>", "<b>", "<éb>", "<éb>!", "loud"));
    EXPECT_FALSE(Devices().WantsText());
}

TEST_F(ControlsTest, ATextFieldKeepsItsCaretInView) {
    TextField& field = ShowField();
    field.Focus();
    field.SetText(std::string(100, 'm'));
    RunFrames();
    // The text is far wider than the field, so it must slide left until the caret at its end sits
    // just inside the right edge at 200.
    EXPECT_NEAR(Place("Label/Caret")[0], 198, 2);
    Hit(Key::Home);
    EXPECT_NEAR(Place("Label/Caret")[0], -200, 2);
    _shown->SetActive(false);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Devices().WantsText());
}

}  // namespace
}  // namespace engine
