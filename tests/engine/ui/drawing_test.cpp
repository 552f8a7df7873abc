/*
 * Checks what reaches the screen by reading back colours at points given in canvas units from the
 * middle. The tests show images, lines and texts from YAML, change them through their setters, and
 * look again, so a change that fails to mark its mesh, batch or order as stale shows up as an old
 * colour. The later tests cover text: its measures, its padding, its markup and when its glyph
 * quads are built anew. Points are chosen just inside or outside an expected edge, so the numbers
 * in a test depend on the sizes in its YAML.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_line.h"
#include "engine/ui/ui_updater.h"
#include "ui_test.h"

namespace engine {
namespace {

class DrawingTest : public UiTest {};

// Moves whatever its object draws 300 to the right, which makes it plain on screen whether the
// modifier was applied. It must be added to Types() before a YAML tree can name it.
class Shift : public Component, public VertexModifier {
    void ModifyVertices(const Graphic& /*graphic*/, std::vector<Vertex>& quads) override {
        for (Vertex& vertex : quads) {
            vertex.position.x += 300.0f;
        }
    }
};

TEST_F(DrawingTest, SiblingOrderIsDrawOrderAndEveryChangeShows) {
    Show(R"(
components: [RectTransform]
children:
  - {name: Red, components: [UiImage: {color: "#F00"}]}
  - {name: Green, components: [UiImage: {color: "#0F0"}]})");
    EXPECT_THAT(Seen({}), IsColor(kGreen));
    _shown->Find("Red")->SetAsLastSibling();
    EXPECT_THAT(Seen({}), IsColor(kRed));
    Get<UiImage>("Red").SetColor(kBlue);
    EXPECT_THAT(Seen({}), IsColor(kBlue));
    Get<UiImage>("Red").SetEnabled(false);
    EXPECT_THAT(Seen({}), IsColor(kGreen));
    _shown->GetTransform().SetLocalPosition(Vec2(300.0f, 0.0f));
    EXPECT_THAT(Seen({300, 0}), IsColor(kGreen));
    // Without a parent, Green is no longer under the canvas. Red is still disabled here, so
    // nothing is left to draw.
    _shown->Find("Green")->SetParent(nullptr);
    EXPECT_THAT(Seen({300, 0}), IsColor(kBlack));
    Get<UiImage>("Red").SetEnabled(true);
    EXPECT_THAT(Seen({300, 0}), IsColor(kBlue));
    Destroy(_shown);
    EXPECT_THAT(Seen({300, 0}), IsColor(kBlack));
}

TEST_F(DrawingTest, AStrokeJoinsItsPointsWithRoundEndsAndDrawsInByItsFill) {
    Show(R"(
components:
  - RectTransform: {size: [0, 0], position: [-100, 0]}
  - UiLine: {start: [0, 0], end: [400, 0], thickness: 60, color: "#F00", fill: 0.5})");
    // The line starts at -100 and would end at 300. Half filled it stops at 100, so 95 is drawn
    // and 200 is not.
    EXPECT_THAT(Seen({-100, 0}), IsColor(kRed));
    EXPECT_THAT(Seen({95, 0}), IsColor(kRed));
    EXPECT_THAT(Seen({-125, 0}), IsColor(kRed)) << "the round end reaches behind its point";
    // The end is a circle of radius 30. This corner is 25 off in both directions, about 35 from
    // the point, and so outside it, while 25 straight back is inside.
    EXPECT_THAT(Seen({-125, 25}), IsColor(kBlack)) << "but not into its corners";
    EXPECT_THAT(Seen({200, 0}), IsColor(kBlack)) << "not yet drawn so far";
    EXPECT_THAT(Seen({-100, 40}), IsColor(kBlack));
    Get<UiLine>().SetFill(1.0f);
    EXPECT_THAT(Seen({295, 0}), IsColor(kRed));
    Get<UiLine>().SetPoints({0, 0}, {0, 0});
    EXPECT_THAT(Seen({-100, 20}), IsColor(kRed)) << "a stroke of no length is a dot";
    EXPECT_THAT(Seen({95, 0}), IsColor(kBlack));
}

TEST_F(DrawingTest, NestedCanvasesSortAgainstEachOtherAndAgainstSprites) {
    WriteSprite("Blue", Image({100, 100}, kBlue));
    Show(R"(
components: [RectTransform]
children:
  - {name: Red, components: [Canvas: {overrideSorting: true, sortingOrder: 200}, UiImage: {color: "#F00"}]}
  - {name: Green, components: [Canvas: {overrideSorting: true, sortingOrder: 100}, UiImage: {color: "#0F0"}]})");
    // The sprite's order of 150 lies between the two nested canvases, so each later step can move
    // one of them across it.
    Spawn("components: [SpriteRenderer: {sprite: Blue, sortingLayer: UI, sortingOrder: 150}]");
    EXPECT_THAT(Seen({}), IsColor(kRed));
    // Without its override, Red sorts with the canvas it is nested in, which puts it below the
    // sprite.
    Get<Canvas>("Red").SetOverrideSorting(false);
    EXPECT_THAT(Seen({}), IsColor(kBlue));
    Get<Canvas>("Green").SetSortingOrder(300);
    EXPECT_THAT(Seen({}), IsColor(kGreen));
    // Switching off the outer canvas hides the nested ones too, even one that sorts by itself, and
    // leaves only the sprite.
    _canvas->SetEnabled(false);
    EXPECT_THAT(Seen({}), IsColor(kBlue));
}

TEST_F(DrawingTest, GroupsAndMasksReachIntoNestedCanvases) {
    Show(R"(
components: [RectTransform: {size: [200, 200]}, CanvasGroup: {alpha: 0.5}, RectMask]
children:
  - components: [RectTransform: {size: [900, 900]}, Canvas: {overrideSorting: true}, UiImage])");
    // White at half alpha over the black background gives 0.5 in each channel.
    EXPECT_THAT(Seen({}), IsColor({0.5f, 0.5f, 0.5f}));
    // The mask is 200 wide and so ends at 100, though the image beneath it reaches 450. Widened to
    // 400 it ends at 200 and lets this point show.
    EXPECT_THAT(Seen({150, 0}), IsColor(kBlack));
    RectAt().SetWidth(400.0f);
    Destroy(Get<CanvasGroup>());
    EXPECT_THAT(Seen({150, 0}), IsColor(kWhite));
}

TEST_F(DrawingTest, TheGroupsOnOneObjectMultiplyAndEachCanStopThePointer) {
    Show("components: [RectTransform: {size: [200, 200]}, CanvasGroup: {alpha: 0.5}, UiImage]");
    const auto hit = [this] { return Service<PointerRouter>().HitAt(ToScreen({})).has_value(); };
    CanvasGroup& second = _shown->AddComponent<CanvasGroup>();
    second.SetAlpha(0.5f);
    // Alphas multiply, 0.5 * 0.5 = 0.25.
    EXPECT_THAT(Seen({}), IsColor({0.25f, 0.25f, 0.25f}));
    // The first group still takes the pointer, so one refusal is enough. Disabling the second
    // group must undo both its alpha and its refusal.
    second.SetTakesPointer(false);
    EXPECT_FALSE(hit());
    second.SetEnabled(false);
    EXPECT_THAT(Seen({}), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(hit());
}

TEST_F(DrawingTest, ScreenCanvasesCoverCamerasAndWorldCanvasesStayInTheWorld) {
    Spawn(R"(
position: [1, 0]
scale: 0.01
components: [RectTransform: {size: [20, 20]}, Canvas: {mode: World}, UiImage: {color: "#0F0"}])");
    Spawn(R"(
components: [Canvas]
children: [components: [RectTransform, UiImage: {color: "#F00"}]])");
    // One world unit covers 540 canvas units here, so a canvas at x = 1 appears at 540. Its 20
    // units at scale 0.01 are 0.2 in the world, about 108 on screen.
    EXPECT_THAT(Seen({540, 0}), IsColor(kGreen));
    _camera->GetTransform().SetPosition(Vec2(1.0f, 0.0f));
    EXPECT_THAT(Seen({540, 0}), IsColor(kBlack));
    // With the camera moved to x = 1 the green canvas lies in the middle as well, but the screen
    // canvas is drawn over it and has not moved.
    EXPECT_THAT(Seen({}), IsColor(kRed));
}

TEST_F(DrawingTest, FillsUncoverTheRightQuarters) {
    // Which of the top right, bottom right, bottom left and top left quarters show.
    const std::pair<std::string, std::string> cases[] = {
        {"fillAmount: 0", "...."},
        {"fillAmount: 0.5", "..##"},
        {"fillAmount: 0.5, fillMode: FromRight", "##.."},
        {"fillAmount: 0.5, fillMode: FromBottom", ".##."},
        {"fillAmount: 0.5, fillMode: FromTop", "#..#"},
        {"fillAmount: 0.25, fillMode: Clockwise", "#..."},
        {"fillAmount: 0.75, fillMode: Clockwise, fillStart: 90", ".###"},
        {"fillAmount: 0.75, fillMode: CounterClockwise", ".###"},
    };
    // The radial fills start at the top unless fillStart turns them. Clockwise from 90 degrees,
    // three quarters run over bottom right, bottom left and top left, which leaves only the top
    // right empty.
    for (const auto& [fields, expected] : cases) {
        Show("components: [RectTransform: {size: [400, 400]}, UiImage: {" + fields + "}]");
        std::string seen;
        // The order of these points must match the order of the marks in the expected strings.
        for (const Vec2& quarter : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            seen += Seen(quarter * Vec2(180.0f, 120.0f)).r > 0.5f ? '#' : '.';
        }
        EXPECT_EQ(seen, expected) << fields;
        Destroy(_shown);
    }
}

TEST_F(DrawingTest, SlicingKeepsBordersAndNativeSizeIsTheSprites) {
    Image frame({90, 90}, kRed);
    frame.Paste(Image({30, 30}, kGreen), {30, 30});
    WriteSprite("Frame", frame, 100.0f, {30, 30, 30, 30});
    Show("components: [RectTransform: {size: [900, 900]}, UiImage: {sprite: Frame}]");
    // Stretched whole, the 90 pixel sprite grows tenfold, so its green middle reaches only 150 and
    // 380 falls on the red frame.
    EXPECT_THAT(Seen({380, 0}), IsColor(kRed));
    Get<UiImage>().SetMode(ImageMode::Sliced);
    // Sliced, the border keeps its 30 units, so green reaches 450 - 30 = 420. That puts 380 in the
    // middle part and 435 in the border.
    EXPECT_THAT(Seen({380, 0}), IsColor(kGreen));
    EXPECT_THAT(Seen({435, 0}), IsColor(kRed));
    Get<UiImage>().SetNativeSize();
    EXPECT_THAT(RectAt().Size(), IsAt(90.0f, 90.0f));
}

TEST_F(DrawingTest, ARawImageShowsItsTextureThroughAVertexModifier) {
    Types().Add<Shift>();
    Show("components: [RectTransform, RawImage, Shift]");
    Get<RawImage>().SetTexture(std::make_shared<Texture>(Image({2, 2}, kBlue)));
    EXPECT_THAT(Seen({}), IsColor(kBlack));
    EXPECT_THAT(Seen({300, 0}), IsColor(kBlue));
}

TEST_F(DrawingTest, AStillPanelCostsNoWorkAndFewDrawCalls) {
    std::string yaml =
        "components: [GridLayout: {cellSize: [150, 50], spacing: [20, 20]}]\nchildren:\n";
    for (int i = 0; i < 100; ++i) {
        yaml += "  - {components: [UiImage], children: [components: [Text: {text: Ab灯}]]}\n";
    }
    Show(yaml);
    // Drawing once first gets the initial layout, meshes and batches done, so the counters
    // compared below show only what a still frame adds.
    Seen({});
    const UiStats before = Service<UiUpdater>().stats;
    MoveTo({});
    Seen({});
    const UiStats after = Service<UiUpdater>().stats;
    EXPECT_EQ(std::tie(after.layouts, after.meshes, after.batchings),
              std::tie(before.layouts, before.meshes, before.batchings));
    // The 100 images and 100 texts must be batched together to stay within this.
    EXPECT_LE(DrawCalls(), 3);
}

// Its tests mostly use two blocks centred in a 600 wide box. They cover -200 to 200, so x = -100
// and x = 100 are the middles of the first and the second.
class TextTest : public UiTest {
protected:
    /// Two solid blocks, each 200 wide, left and right of the middle.
    Text& ShowBlocks(std::string_view text = "██") {
        Show(R"(
components:
  - RectTransform: {size: [600, 400]}
  - Text: {size: 200, alignment: Center, verticalAlignment: Middle, color: "#F00"})");
        Get<Text>().SetText(std::string(text));
        return Get<Text>();
    }
};

TEST_F(TextTest, MeasuresAreRightAtOnceEvenWhileInactive) {
    Show("{active: false, components: [RectTransform: {size: [100, 10]}, Text: {size: 40}]}");
    Text& text = Get<Text>();
    text.SetText("<b>灯塔</b>灯塔灯");
    EXPECT_EQ(text.CharacterCount(), 5);
    // At size 40 each character is 40 wide, so two fit in a width of 100 and five need three
    // lines. The preferred width ignores the wrapping: 5 * 40 = 200.
    EXPECT_EQ(text.LineCount(), 3);
    EXPECT_NEAR(text.PreferredWidth(), 200.0f, 1.0f);

    const float threeLines = text.PreferredHeight();
    RectAt().SetWidth(text.PreferredWidth());
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_NEAR(text.PreferredHeight(), threeLines / 3.0f, 1.0f);

    text.SetFont(std::make_shared<Font>(Font{.lineHeight = 3.0f}));
    text.SetText("灯\n灯");
    // The new font and the line break must count at once. Two lines higher than 160 means more
    // than twice the text size for each.
    EXPECT_GT(text.PreferredHeight(), 160.0f);
}

TEST_F(TextTest, PaddingIsKeptClearAndCountsInWhatItWants) {
    Text& text = ShowBlocks();
    const float width = text.PreferredWidth();
    const float height = text.PreferredHeight();
    EXPECT_THAT(Seen({250, 0}), IsColor(kBlack));

    // Low is the left and bottom, high the right and top. The room left over runs from -100 to
    // 300, and the 400 wide pair fills it, so 250 turns red and -150 is bare.
    text.SetPadding({.low = {200, 10}, .high = {0, 30}});
    EXPECT_NEAR(text.PreferredWidth(), width + 200.0f, 0.01f);
    EXPECT_NEAR(text.PreferredHeight(), height + 40.0f, 0.01f);
    EXPECT_THAT(Seen({250, 0}), IsColor(kRed));
    EXPECT_THAT(Seen({-150, 0}), IsColor(kBlack));

    // A box that it sizes to what it wants keeps its lines as they were.
    RectAt().SetWidth(text.PreferredWidth() - 1.0f);
    EXPECT_EQ(text.LineCount(), 2);
    RectAt().SetWidth(text.PreferredWidth());
    EXPECT_EQ(text.LineCount(), 1);
}

TEST_F(TextTest, TheLimitTheColourAndTheAlphaShow) {
    Text& text = ShowBlocks("█<color=#00FF00>█</color>");
    EXPECT_THAT(Seen({100, 0}), IsColor(kGreen));
    // The limit hides the second block but leaves the first where it was, as the checks at -100
    // show.
    text.SetVisibleCharacters(1);
    EXPECT_THAT(Seen({100, 0}), IsColor(kBlack));
    text.SetAlpha(0.5f);
    EXPECT_THAT(Seen({-100, 0}), IsColor({0.5f, 0.0f, 0.0f}));
    // A new colour replaces the alpha along with the rest, so the half alpha set above is gone.
    text.SetColor(kBlue);
    EXPECT_THAT(Seen({-100, 0}), IsColor(kBlue));
}

TEST_F(TextTest, EditedQuadsAreDrawnUntilTheNextRebuild) {
    Text& text = ShowBlocks();
    int rebuilds = 0;
    text.rebuilt.Connect([&] { ++rebuilds; });
    // Asking for the quads first builds the text that is still pending, which is the one rebuild
    // counted below. Otherwise that build would come later and wipe out the edit.
    for (Vec2& corner : text.EditQuads()[1].corners) {
        corner.y += 300.0f;
    }
    EXPECT_EQ(rebuilds, 1);
    // Moving the object must redraw the edited quads in their new place without a rebuild, since a
    // rebuild would put the raised block back.
    _shown->GetTransform().SetLocalPosition(Vec2(10.0f, 0.0f));
    RunFrames(3);
    EXPECT_THAT(Seen({100, 300}), IsColor(kRed));

    text.ForceRebuild();
    EXPECT_THAT(Seen({100, 300}), IsColor(kBlack));
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(TextTest, GlyphsFollowTheScreenAndAScaleThatHasComeToRest) {
    Text& text = ShowBlocks();
    RunFrames();
    int rebuilds = 0;
    text.rebuilt.Connect([&] { ++rebuilds; });
    for (int step = 0; step < 10; ++step) {
        // The scale differs in every frame, from 0 to 1.8, and must not cause a rebuild while it
        // keeps changing. A few frames at rest then bring exactly one.
        _shown->GetTransform().SetLocalScale(Vec2(step * 0.2f));
        RunFrames();
    }
    EXPECT_EQ(rebuilds, 0);
    RunFrames(3);
    EXPECT_EQ(rebuilds, 1);
    Screen::SetSize({640, 360});
    RunFrames();
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(TextTest, FindsTheLinkUnderAScreenPoint) {
    const Text& text = ShowBlocks("█<link=harbour>█</link>");
    // The link covers only the second block, from 0 to 200.
    EXPECT_EQ(text.LinkAt(ToScreen({100, 0})).value().id, "harbour");
    EXPECT_FALSE(text.LinkAt(ToScreen({-100, 0})));
}

}  // namespace
}  // namespace engine
