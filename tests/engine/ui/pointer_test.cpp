/*
 * Checks which object a pointer hits and which handlers hear of it, in what order. Small
 * components write each event they receive into a shared Journal service, and Heard joins those
 * lines and empties the list, so a comparison covers only what came since the last one. Input goes
 * in as device events or through the router's steered cursor, and hits are also asked for directly
 * with NameAt. The component types must be registered before a YAML tree names them, which the
 * fixture's constructor does.
 */
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "ui_test.h"

namespace engine {
namespace {

// Besides the lines it carries a signal that a test can connect to, so that it can act from inside
// a press handler.
struct Journal {
    std::vector<std::string> lines;
    Signal<> pressed;
};

void Note(const Component& component, std::string_view what) {
    Service<Journal>().lines.push_back(fmt::format("{} {}", what, component.Owner().Name()));
}

class Hovers : public Component, public PointerHoverHandler {
    void OnPointerEnter(UiPointerEvent& /*event*/) override { Note(*this, "enter"); }
    void OnPointerExit(UiPointerEvent& /*event*/) override { Note(*this, "exit"); }
};

class Presses : public Component, public PointerPressHandler {
    void OnPointerDown(UiPointerEvent& /*event*/) override {
        Note(*this, "down");
        // EmitOrThrow lets an exception from a connected function out of this handler, so it
        // reaches the code that delivers the event. The note is written first and survives the
        // exception.
        Service<Journal>().pressed.EmitOrThrow();
    }
    void OnPointerUp(UiPointerEvent& event) override {
        Note(*this, event.cancelled ? "cancel" : "up");
    }
    void OnPointerClick(UiPointerEvent& /*event*/) override { Note(*this, "click"); }
};

class Drags : public Component, public DragHandler {
    void OnBeginDrag(UiPointerEvent& /*event*/) override { Note(*this, "begin"); }
    void OnDrag(UiPointerEvent& /*event*/) override { Note(*this, "drag"); }
    void OnEndDrag(UiPointerEvent& /*event*/) override { Note(*this, "end"); }
};

/// Stands for a world that is solid everywhere.
class Everywhere : public Component, public Raycaster {
    // Being on an object is not enough: the router only asks raycasters that have been added to
    // it.
    void OnEnable() override { Service<PointerRouter>().AddRaycaster(*this); }
    std::optional<PointerHit> Raycast(Vec2 /*screen*/) override {
        return PointerHit{Owner(), Camera::Main()};
    }
};

class PointerTest : public UiTest {
protected:
    static constexpr Vec2 kA{-200.0f, 0.0f};
    static constexpr Vec2 kB{200.0f, 0.0f};

    PointerTest() { Types().Add<Hovers, Presses, Drags, Everywhere>(); }

    /// A and B side by side in P, which all have that component.
    void ShowPair(std::string_view component) {
        // Double braces are literal ones for fmt. P and A draw nothing themselves, so a hit on A
        // really lands on its child Face and the events must climb to A, while the middle between
        // A and B is empty.
        Show(fmt::format(R"(
components: [RectTransform: {{size: [800, 400]}}, CanvasGroup, {0}]
children:
  - name: A
    components: [RectTransform: {{position: [-200, 0]}}, {0}]
    children: [{{name: Face, components: [UiImage]}}]
  - {{name: B, components: [RectTransform: {{position: [200, 0]}}, UiImage, {0}]}})",
                         component))
            .SetName("P");
    }

    std::string Heard() {
        return fmt::format("{}", fmt::join(std::exchange(Service<Journal>().lines, {}), ", "));
    }

    std::string NameAt(Vec2 point) {
        const auto hit = Service<PointerRouter>().HitAt(ToScreen(point));
        return hit ? hit->object->Name() : "";
    }
};

TEST_F(PointerTest, HoverCoversAncestorsAndFollowsWhatMoves) {
    ShowPair("Hovers");
    MoveTo(kA);
    // Both A and P hear it, innermost first. On the way to B only A is left, since P is an
    // ancestor of both.
    EXPECT_EQ(Heard(), "enter A, enter P");
    MoveTo(kB);
    EXPECT_EQ(Heard(), "exit A, enter B");
    // The pointer stays still while B moves out from under it, so the router has to look again
    // each frame.
    RectAt("B").SetAnchoredPosition({});
    RunFrames();
    EXPECT_EQ(Heard(), "exit B, exit P");
}

TEST_F(PointerTest, TheReleaseGoesToWhatWasPressedAndClicksOnlyThere) {
    ShowPair("Presses");
    ClickAt(kA);
    EXPECT_EQ(Heard(), "down A, up A, click A");
    PressAt(kA);
    ReleaseAt(kB);
    // B hears nothing of the release, and A gets no click because the pointer had left it.
    EXPECT_EQ(Heard(), "down A, up A");
    PressAt(kA);
    Do(FocusChanged{false});
    EXPECT_EQ(Heard(), "down A, cancel A");
    Do(FocusChanged{true});
    // A disabled handler is skipped, and the press climbs on to the next ancestor that has one.
    Get<Presses>("A").SetEnabled(false);
    ClickAt(kA);
    EXPECT_EQ(Heard(), "down P, up P, click P");
}

TEST_F(PointerTest, ADragOfAnAncestorTakesThePressAfterALittleWay) {
    ShowPair("Presses");
    _shown->AddComponent<Drags>();
    PressAt(kA);
    // A move this small is still a click. At 30 the drag begins, and A's press is cancelled so
    // that it cannot also click.
    ReleaseAt(kA + 2.0f);
    EXPECT_EQ(Heard(), "down A, up A, click A");
    PressAt(kA);
    ReleaseAt(kA + 30.0f);
    EXPECT_EQ(Heard(), "down A, cancel A, begin P, drag P, end P");
}

TEST_F(PointerTest, FingersActApartAndMayTapWithinAFrame) {
    ShowPair("Presses");
    _shown->Find("B")->AddComponent<Hovers>();
    Do(TouchChanged{1, TouchPhase::Began, ToScreen(kA)});
    // Posted without running a frame, so the start and the end of this touch arrive together and
    // must still make a whole tap. Finger 1 keeps its press on A throughout.
    Devices().Post(TouchChanged{2, TouchPhase::Began, ToScreen(kB)});
    Do(TouchChanged{2, TouchPhase::Ended, ToScreen(kB)});
    Do(TouchChanged{1, TouchPhase::Ended, ToScreen(kA)});
    EXPECT_EQ(Heard(), "down A, enter B, down B, up B, click B, exit B, up A, click A");
}

TEST_F(PointerTest, ASteeredCursorStandsInForTheMouse) {
    ShowPair("Presses");
    MoveTo(kA);
    auto& router = Service<PointerRouter>();
    router.SetCursorPosition(ToScreen(kB));
    // Press and release both come before the next frame and must not cancel out.
    router.SetCursorPressed(true);
    router.SetCursorPressed(false);
    RunFrames();
    EXPECT_EQ(Heard(), "down B, up B, click B");
    // Without a steered position the mouse counts again, and it is still over A.
    router.SetCursorPosition(std::nullopt);
    Do(MouseButtonChanged{MouseButton::Left, true});
    EXPECT_EQ(Heard(), "down A");
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyItsPanel) {
    ShowPair("Presses");
    _shown->AddComponent<Drags>();
    // A second handler on A shows that nothing more is called on the object once the first has
    // destroyed the canvas, as only one "down A" is heard.
    _shown->Find("A")->AddComponent<Presses>();
    Service<Journal>().pressed.Connect([&] {
        Destroy(_canvas->Owner());
        throw std::runtime_error("oops");
    });
    PressAt(kA);
    // The move and the release come after the pressed object is gone, and must reach nobody.
    Do(MouseMoved{{5.0f, 5.0f}});
    Do(MouseButtonChanged{MouseButton::Left, false});
    EXPECT_EQ(Heard(), "down A");
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(PointerTest, TheTopmostThingThatTakesThePointerIsHit) {
    Spawn("components: [Everywhere]").SetName("World");
    ShowPair("Presses");
    // The middle shows no graphic of the panel, so the hit falls through to the world.
    EXPECT_EQ(NameAt({}), "World");

    RectAt("B").SetAnchoredPosition(kA);
    // Both lie in the same place, and the later sibling is on top. Giving A a canvas with a higher
    // order then lifts its Face above B.
    EXPECT_EQ(NameAt(kA), "B");
    Canvas& lifted = _shown->Find("A")->AddComponent<Canvas>();
    lifted.SetOverrideSorting(true);
    lifted.SetSortingOrder(1);
    EXPECT_EQ(NameAt(kA), "Face");
    Get<UiImage>("A/Face").SetTakesPointer(false);
    Get<CanvasGroup>().SetAlpha(0.0f);
    // An alpha of 0 does not keep the pointer away. Only the group's own switch below does that.
    EXPECT_EQ(NameAt(kA), "B");

    Get<CanvasGroup>().SetTakesPointer(false);
    EXPECT_EQ(NameAt(kA), "World");
    Get<CanvasGroup>().SetTakesPointer(true);
    _shown->AddComponent<RectMask>();
    RectAt().SetWidth(400.0f);
    // The mask now ends at x = -200, which cuts B in half: -180 is inside it and -220 outside.
    EXPECT_EQ(NameAt(kA + 20.0f), "B");
    EXPECT_EQ(NameAt(kA - 20.0f), "World");
    _shown->GetTransform().SetLocalScale(Vec2(0.0f));
    EXPECT_EQ(NameAt({}), "World");
}

TEST_F(PointerTest, TransparentPartsLetThePointerThroughWhenAsked) {
    Image ring({90, 90}, kWhite);
    ring.Paste(Image({30, 30}, kWhite.WithAlpha(0.1f)), {30, 30});
    WriteSprite("Ring", ring, 100.0f, {30, 30, 30, 30});
    Show("components: [RectTransform: {size: [900, 900]}, UiImage: {sprite: Ring}]")
        .SetName("Ring");
    EXPECT_EQ(NameAt({}), "Ring");
    // The middle has an alpha of 0.1, below the threshold, so it lets the pointer through.
    // Stretched tenfold it reaches 150, and 300 is still on the solid frame.
    Get<UiImage>().SetAlphaHitThreshold(0.2f);
    EXPECT_EQ(NameAt({}), "");
    EXPECT_EQ(NameAt({300, 0}), "Ring");
    Get<UiImage>().SetMode(ImageMode::Sliced);
    // Sliced, the frame is only 30 wide and the faint middle reaches 420, so 300 now misses and
    // 440 hits. The test of a pixel must follow the same mapping as the drawing.
    EXPECT_EQ(NameAt({300, 0}), "");
    EXPECT_EQ(NameAt({440, 0}), "Ring");
}

}  // namespace
}  // namespace engine
