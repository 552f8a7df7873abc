/*
 * Checks where rectangles end up, through anchors, templates, reparenting, canvas modes and the
 * automatic layouts. Most tests show a YAML tree and compare Place, which gives left, bottom,
 * width and height in whole canvas units. The canvas is 1920 by 1080 with its origin in the
 * middle, so its edges lie at 960 and 540 either way. Some tests ask right after a change or while
 * the tree is inactive, and so check that positions are worked out on demand, while others run a
 * frame first to let the layouts catch up.
 */
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/auto_layout.h"
#include "ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Box = std::array<int, 4>;

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, KeysPlaceARectangleInAnyOrder) {
    // A named anchor also sets the pivot, so TopLeft at [10, -20] puts the top left corner at
    // -950, 520 and the bottom at 470. Margins go left, bottom, right, top: [1, 2, 3, 4] leaves
    // 1920 - 4 by 1080 - 6. They act only along a stretched axis, so StretchBottom keeps its
    // height of 80. The pivot given next to an anchor name wins, whichever is written first.
    const std::pair<std::vector<std::string>, Box> cases[] = {
        {{"size: [200, 50]", "position: [10, 20]"}, {-90, -5, 200, 50}},
        {{"anchors: TopLeft", "size: [200, 50]", "position: [10, -20]"}, {-950, 470, 200, 50}},
        {{"anchors: Right", "pivot: [0, 0]", "size: [20, 30]"}, {960, 0, 20, 30}},
        {{"anchors: Stretch", "margins: [1, 2, 3, 4]", "pivot: [0, 1]"}, {-959, -538, 1916, 1074}},
        {{"anchors: StretchBottom", "margins: 60", "size: [0, 80]", "position: [0, 5]"},
         {-900, -535, 1800, 80}},
        {{"anchors: [0.25, 0, 0.5, 1]", "margins: [10, 0]"}, {-470, -540, 460, 1080}},
    };
    // The pair is copied because the keys are about to be reordered.
    for (auto [keys, expected] : cases) {
        // next_permutation only runs through all the orders if it starts from the sorted one.
        std::ranges::sort(keys);
        do {
            const std::string fields = fmt::format("{}", fmt::join(keys, ", "));
            Show("components: [RectTransform: {" + fields + "}]");
            EXPECT_EQ(Place(), expected) << fields;
        } while (std::ranges::next_permutation(keys).found);
    }
}

TEST_F(LayoutTest, OverridesOfANestedTemplateKeepWhatTheyDoNotName) {
    WriteResource("Card.yaml", R"(
components: [RectTransform: {anchors: TopLeft, size: [200, 100], position: [-10, -10]}]
children:
  - {name: Badge, components: [RectTransform: {anchors: BottomRight, size: [20, 20]}]}
  - {name: Face, components: [UiImage]})");
    Show(R"(
components: [RectTransform: {anchors: Stretch}]
children:
  - {name: Card, template: Card, components: [RectTransform: {size: [400, 100], anchors: TopRight}]})");
    // The override changes the size and the anchor but leaves the position of [-10, -10]. From the
    // top right corner that puts the right edge at 950 and the top at 530, so the box starts at
    // 550, 430.
    EXPECT_EQ(Place("Card"), (Box{550, 430, 400, 100}));
    EXPECT_EQ(Place("Card/Badge"), (Box{930, 430, 20, 20}));
    // Face has no rectangle and fills the card, so it must follow the overridden size and not the
    // template's.
    EXPECT_EQ(Place("Card/Face"), Place("Card"));
}

// A rectangle that an override declares has the defaults of any declared one for what it does not
// say, though the template's object had none and so filled its parent. One that the template
// declares keeps what the template says.
TEST_F(LayoutTest, ARectangleThatAnOverrideDeclaresStartsFromTheDefaults) {
    WriteResource("Label.yaml", "components: [Text: {text: Hello}]");
    WriteResource("Strip.yaml", R"(
components: [RectTransform: {anchors: StretchBottom, margins: 60, size: [0, 80]}, Text]
children: [{name: Label, template: Label}])");
    // The defaults are 100 by 100 in the middle, so a position of [10, 20] alone gives -40, -30.
    // Strip has its own rectangle and keeps its margins: a width of 500 changes nothing, while the
    // height becomes 120. Its label, once given a rectangle, is centred in the strip, whose middle
    // is at y = -500, so the bottom is at -510.
    const std::tuple<std::string, std::string, Box> cases[] = {
        {"{name: A, template: Label}", "A", {-960, -540, 1920, 1080}},
        {"{name: A, template: Label, components: [RectTransform: {size: [300, 60]}]}",
         "A",
         {-150, -30, 300, 60}},
        {"{name: A, template: Label, components: [RectTransform: {position: [10, 20]}]}",
         "A",
         {-40, -30, 100, 100}},
        {"{name: A, template: Label, components: [RectTransform: {pivot: [0, 0], size: [30, 40]}]}",
         "A",
         {0, 0, 30, 40}},
        {"{name: A, template: Strip, components: [RectTransform: {size: [500, 120]}]}",
         "A",
         {-900, -540, 1800, 120}},
        {"{name: A, template: Strip}", "A/Label", {-900, -540, 1800, 80}},
        {"{name: A, template: Strip, children: [{name: Label, components: [RectTransform: {size: "
         "[50, 20]}]}]}",
         "A/Label",
         {-25, -510, 50, 20}},
    };
    for (const auto& [entry, path, expected] : cases) {
        Show("{components: [RectTransform: {anchors: Stretch}], children: [" + entry + "]}");
        EXPECT_EQ(Place(path), expected) << entry;
    }
}

TEST_F(LayoutTest, ObjectsWithoutARectangleFillTheirParentBeforeTheyWake) {
    Show("{active: false, components: [UiImage], children: [{name: Label, components: [Text]}]}");
    EXPECT_EQ(Place("Label"), (Box{-960, -540, 1920, 1080}));
}

TEST_F(LayoutTest, MistakesAreReported) {
    // Both mistakes must be in the same message, so reading cannot stop at the first.
    EXPECT_THAT([&] { Show("components: [RectTransform: {anchors: TopLef, margins: [1, 2, 3]}]"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::AllOf(
                    HasSubstr("did you mean 'TopLeft'"), HasSubstr("two or four numbers"))));
}

TEST_F(LayoutTest, AnchoredLocalAndWorldPositionsAgreeAtOnceWhileInactive) {
    Show(R"(
active: false
components: [RectTransform: {size: [400, 200]}]
children: [{name: Dot, components: [RectTransform: {anchors: TopRight}]}])");
    RectTransform& dot = RectAt("Dot");
    Transform& transform = dot.GetTransform();

    dot.SetAnchoredPosition({0.1f, -46.0f});
    EXPECT_EQ(dot.AnchoredPosition(), Vec2(0.1f, -46.0f));
    // The parent's top right corner is at 200, 100, and adding the anchored position gives 200.1,
    // 54. One world unit is 540 canvas units, so the world y is 54 / 540 = 0.1.
    EXPECT_THAT(transform.LocalPosition(), IsAt(200.1f, 54.0f));
    EXPECT_NEAR(transform.Position().y, 0.1f, 1e-6f);

    transform.SetPosition(Vec2(1.0f, 0.0f));
    // World x = 1 is 540 in the parent, and 540 - 200 = 340 from its corner.
    EXPECT_THAT(dot.AnchoredPosition(), IsAt(340.0f, -100.0f));
    RectAt().SetWidth(600.0f);
    // The wider parent's corner moves to 300. The anchored position is what is kept, so the local
    // x becomes 300 + 340 = 640.
    EXPECT_THAT(transform.LocalPosition(), IsAt(640.0f, 0.0f));

    dot.Owner().SetParent(_canvas->Owner());
    // By default a new parent keeps the place in the world: 640, 0 seen from the canvas corner at
    // 960, 540. With KeepPose::Local the anchored position is kept and the world position changes.
    EXPECT_THAT(dot.AnchoredPosition(), IsAt(-320.0f, -540.0f));
    dot.Owner().SetParent(_shown, KeepPose::Local);
    EXPECT_THAT(dot.AnchoredPosition(), IsAt(-320.0f, -540.0f));
}

TEST_F(LayoutTest, TheCanvasKeepsItsUnitsAtAnyScreenSizeAndFollowsItsCamera) {
    Show("components: [RectTransform: {anchors: TopRight}]");
    Screen::SetSize({3840, 2160});
    _camera->GetTransform().SetPosition(Vec2(10.0f, 0.0f));
    RunFrames();
    // The camera shows one world unit above its middle and 16/9 to the side, at this screen size
    // too.
    EXPECT_THAT(RectAt().GetTransform().Position(), IsAt(10.0f + 16.0f / 9.0f, 1.0f));

    _canvas->SetMode(CanvasMode::Screen);
    // In screen mode world positions are pixels, yet the box below is the same in canvas units as
    // on a smaller screen.
    EXPECT_THAT(RectAt().GetTransform().Position(), IsAt(3840.0f, 2160.0f));
    EXPECT_EQ(Place(), (Box{860, 440, 100, 100}));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndFollowsItsChildren) {
    Show(R"(
components:
  - RectTransform: {size: [500, 100], pivot: [0, 0]}
  - RowLayout: {padding: 10, spacing: 20, alignment: Left}
children:
  - {name: A, components: [RectTransform: {size: [100, 40]}]}
  - {name: B, components: [LayoutElement: {flexible: 1, height: 80}]}
  - {name: C, components: [RectTransform, LayoutElement: {width: 50, height: 20}]}
  - {name: Free, components: [RectTransform, LayoutElement: {ignored: true}]})");
    // Inside the padding there are 480 units. A, C and two gaps of 20 take 100 + 50 + 40, which
    // leaves 290 for the flexible B. Each child is centred in the height, and Free is passed over
    // and stays in the middle of the row.
    EXPECT_THAT((std::array{Place("A"), Place("B"), Place("C"), Place("Free")}),
                ElementsAre(Box{10, 30, 100, 40}, Box{130, 10, 290, 80}, Box{440, 40, 50, 20},
                            Box{200, 0, 100, 100}));

    _shown->Find("A")->SetActive(false);
    _shown->Find("C")->SetAsFirstSibling();
    RunFrames();
    // The inactive A takes neither room nor a gap. C comes first, so B starts at 10 + 50 + 20 = 80
    // and runs to 490.
    EXPECT_EQ(Place("B"), (Box{80, 10, 410, 80}));

    Destroy(_shown->Find("C"));
    RectAt().SetWidth(100.0f);
    RunFrames();
    EXPECT_EQ(Place("B"), (Box{10, 10, 80, 80}));
}

TEST_F(LayoutTest, AFittedColumnGrowsAndShrinksWithAWrappedTextAndAGrid) {
    Show(R"(
components:
  - RectTransform: {size: [300, 0], pivot: [0, 1]}
  - ColumnLayout: {stretch: true}
  - SizeFitter: {height: true}
children:
  - {name: Words, components: [Text: {text: Short}]}
  - name: Grid
    components: [GridLayout: {cellSize: [140, 30], spacing: [20, 10]}]
    children: [{components: [UiImage]}, {components: [UiImage]}, {name: Third, components: [UiImage]}])");
    Text& words = Get<Text>("Words");
    const float oneLine = words.PreferredHeight();
    // Two cells and their gap fill the width exactly, 140 + 20 + 140 = 300, so the third starts a
    // second row and the grid is 30 + 10 + 30 = 70 high. With the pivot at the top, the column
    // grows downwards from 0.
    EXPECT_NEAR(RectAt().Height(), oneLine + 70.0f, 0.01f);
    EXPECT_EQ(Place("Grid/Third"), (Box{0, RoundToInt(-oneLine - 70.0f), 140, 30}));

    words.SetText("Many more words than one line of this column can hold");
    RunFrames();
    EXPECT_GT(words.LineCount(), 2);
    EXPECT_NEAR(RectAt().Height(), words.PreferredHeight() + 70.0f, 0.01f);

    words.SetText("Short");
    // Lays out from the text up to the fitted column without waiting for a frame, so the height
    // can be checked on the next line.
    LayOutNow(words.Owner());
    EXPECT_NEAR(RectAt().Height(), oneLine + 70.0f, 0.01f);
}

}  // namespace
}  // namespace engine
