/*
 * Shows sprites before a camera and checks the picture by sampled colours, and the work done by
 * the counters in Graphics. The fixture writes two small sprites that most tests reuse: a plain
 * white square to tint, and one with a different colour in each corner that reveals flips, turns
 * and tiling. Numbers below rest on a view of 320 x 180 pixels at 10 pixels a unit, centred on the
 * origin. Stats describe what was drawn last, so a test captures, or samples a colour, before it
 * reads them.
 */
#include "engine/render/light.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "support/render_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class SpriteTest : public RenderTest {
protected:
    SpriteTest() {
        AddCamera();
        WriteSprite("Square", Image({4, 4}, kWhite), 1.0f);

        // Four units a side: red, green above it, blue beside it, and a transparent top right.
        Image corners({40, 40});
        corners.Paste(Image({20, 20}, kRed), {0, 0});
        corners.Paste(Image({20, 20}, kGreen), {0, 20});
        corners.Paste(Image({20, 20}, kBlue), {20, 0});
        WriteSprite("Corners", corners, 10.0f);
    }

    // `fields` go into the renderer and `object` into the scene object around it. An empty
    // `object` leaves a trailing comma, which YAML accepts.
    SpriteRenderer& Show(std::string_view fields, std::string_view object = "") {
        return *Spawn(fmt::format("{{components: [SpriteRenderer: {{{}}}], {}}}", fields, object))
                    .GetComponent<SpriteRenderer>();
    }
};

TEST_F(SpriteTest, FollowsItsTransformAndFlips) {
    const struct {
        std::string_view fields, object;
        Vec2 red, green;
    } cases[] = {
        {"", "", {-1, -1}, {-1, 1}},
        {"flipX: true", "", {1, -1}, {1, 1}},
        {"flipY: true", "", {-1, 1}, {-1, -1}},
        {"", "rotation: 90", {1, -1}, {-1, -1}},
        {"", "position: [5, 2], scale: [-3, 1]", {10, 1}, {10, 3}},
    };
    for (const auto& [fields, object, red, green] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", fields, object));
        SpriteRenderer& sprite = Show(fmt::format("sprite: Corners, {}", fields), object);
        EXPECT_THAT(ColorAt(red), IsColor(kRed));
        EXPECT_THAT(ColorAt(green), IsColor(kGreen));
        EXPECT_TRUE(sprite.Bounds().Contains(red));
        Destroy(sprite.Owner());
        // Also shows that the view is empty before the next case starts.
        EXPECT_THAT(ColorAt(red), IsColor(kBlack));
    }
}

TEST_F(SpriteTest, BlendsWithoutDarkFringes) {
    Camera::Main()->SetClearColor(kWhite);
    Image dot({2, 1});
    dot.SetPixel({0, 0}, kRed);
    WriteSprite("Dot", dot, 0.1f);
    SpriteRenderer& sprite = Show("sprite: Dot");
    // The centre lies midway between a red and a transparent pixel. Half red over white keeps red
    // at 1; mixing in the colour of the transparent pixel would darken it.
    EXPECT_THAT(ColorAt({0, 0}), IsColor({1, 0.5f, 0.5f}));
    sprite.SetAlpha(0.5f);
    // Well inside the red pixel, where the half opacity comes from the renderer's alpha instead of
    // filtering.
    EXPECT_THAT(ColorAt({-8, 0}), IsColor({1, 0.5f, 0.5f}));
}

TEST_F(SpriteTest, ATallPictureGoesUpAndIsHitInStrips) {
    // 700 x 400 pixels come in several strips: red at the bottom, blue, then green with its right
    // end transparent.
    Image bands({700, 400}, kBlue);
    bands.Paste(Image({700, 100}, kRed), {0, 0});
    bands.Paste(Image({600, 100}, kGreen), {0, 300});
    bands.Paste(Image({100, 100}), {600, 300});
    WriteSprite("Bands", bands, 40.0f);
    Show("sprite: Bands");
    // At 40 pixels a unit the picture is 17.5 x 10 units, so each band of 100 pixels is 2.5 high:
    // red is centred on -3.75 and green on 3.75. The transparent end runs from x = 6.25 to 8.75.
    EXPECT_THAT(ColorAt({0, -3.75f}), IsColor(kRed));
    EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
    EXPECT_THAT(ColorAt({0, 3.75f}), IsColor(kGreen));
    EXPECT_THAT(ColorAt({7.5f, 3.75f}), IsColor(kBlack));
    const auto texture = Resources().Load<Texture>("Bands");
    // Positions here are fractions from the bottom left: pixel (651, 352) lies in the transparent
    // end, pixel (350, 40) in the red band.
    EXPECT_EQ(texture->AlphaAt({0.93f, 0.88f}), 0.0f);
    EXPECT_EQ(texture->AlphaAt({0.5f, 0.1f}), 1.0f);
}

TEST_F(SpriteTest, APictureLeftUndrawnLeavesTheDeviceAndComesBackWhenShown) {
    WriteSprite("Red", Image({8, 8}, kRed), 1.0f);
    SpriteRenderer& red = Show("sprite: Red");
    EXPECT_THAT(ColorAt({}), IsColor(kRed));
    const int shown = Service<Graphics>().Stats().textures;

    red.SetEnabled(false);
    // The picture has to go undrawn for a number of frames before it counts as idle, so frames are
    // drawn without it.
    for (int frame = 0; frame < 70; ++frame) {
        Capture();
    }
    Service<Graphics>().FreeIdlePictures();
    // The picture goes; the target that the screen is drawn into, which could not come back, stays.
    EXPECT_EQ(Service<Graphics>().Stats().textures, shown - 1);

    red.SetEnabled(true);
    EXPECT_THAT(ColorAt({}), IsColor(kRed));
    EXPECT_EQ(Service<Graphics>().Stats().textures, shown);
}

TEST_F(SpriteTest, SortsByLayerThenOrderThenDepthThenAge) {
    SpriteRenderer& red = Show("sprite: Square, color: '#F00'");
    SpriteRenderer& blue = Show("sprite: Square, color: '#00F'");
    // Switching red off and on must not make it the newer one, so blue still covers it.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_THAT(ColorAt({}), IsColor(kBlue));
    // A greater z lies farther away, which now outweighs age. Each later step lets a stronger rule
    // overturn the result before it.
    blue.GetTransform().SetPosition(Vec3(0, 0, 1));
    EXPECT_THAT(ColorAt({}), IsColor(kRed));
    blue.SetSortingOrder(1);
    EXPECT_THAT(ColorAt({}), IsColor(kBlue));
    red.SetSortingLayer(SortingLayer::Front);
    EXPECT_THAT(ColorAt({}), IsColor(kRed));
    red.SetEnabled(false);
    EXPECT_THAT(ColorAt({}), IsColor(kBlue));
}

TEST_F(SpriteTest, AGroupSortsAsOneWhateverItsMembersOrders) {
    SpriteRenderer& wall = Show("sprite: Square, color: '#00F', sortingOrder: 5");
    SceneObject& puppet = Spawn(R"(
        components: [SortingGroup: {sortingOrder: 4}]
        children:
          - name: Arm
            components:
              - SortingGroup: {sortingOrder: 20}
              - SpriteRenderer: {sprite: Square, color: '#F00', sortingOrder: -9}
          - {name: Trunk,
             components: [SpriteRenderer: {sprite: Square, color: '#0F0', sortingOrder: 10}]})");
    // The wall's 5 is compared with the group's 4, not with the 10 or 20 inside the group.
    EXPECT_THAT(ColorAt({}), IsColor(kBlue));
    wall.SetSortingOrder(3);
    // Inside the puppet the arm's own group, at 20, beats the trunk at 10, and the arm's -9 counts
    // within that inner group alone.
    EXPECT_THAT(ColorAt({}), IsColor(kRed));
    // Without its group the arm competes with its own -9 and falls behind the trunk.
    puppet.Find("Arm")->GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_THAT(ColorAt({}), IsColor(kGreen));
}

TEST_F(SpriteTest, SharesDrawCallsAndLeavesOutWhatIsOutOfSight) {
    for (int i = 0; i < 20; ++i) {
        Show("sprite: Square", fmt::format("position: [{}, 0]", i - 10));
        // Four units wide around 18.1, it starts at 16.1, just beyond the view's edge at 16. Were
        // these drawn, their other texture would come between the squares.
        Show("sprite: Corners", "position: [18.1, 0]");
    }
    Capture();
    EXPECT_EQ(DrawCalls(), 1);
    // Two triangles for each of the 20 squares.
    EXPECT_EQ(Service<Graphics>().Stats().triangles, 40);
}

// A plate whose inside the store found opaque: that part is drawn without blending, and what lies
// wholly behind it is not drawn at all, unless the plate is faded, masked, turned or lit; the
// picture is the same to the last bit either way.
TEST_F(SpriteTest, DrawsTheOpaqueInsideUnblendedAndLeavesOutWhatItHides) {
    Image plate({80, 60}, kRed.WithAlpha(0.5f));
    // The border stays half transparent, and the rectangle given as opaque lies within the solid
    // part.
    plate.Paste(Image({76, 56}, kRed), {2, 2});
    WriteResource("Plate.png", plate.ToPng());
    WriteResource("Plate.sprite", "{texture: Plate, pixelsPerUnit: 10, opaque: [5, 5, 70, 50]}");
    // The square behind is 4 units a side, or 40 pixels, and lies wholly behind the opaque inside
    // of the plate.
    constexpr double kBehindPixels = 40 * 40;
    Camera::Main()->SetClearColor(kBlue);
    Show("sprite: Square, sortingOrder: -1", "position: [0.5, 0]");
    Show("sprite: Corners, sortingOrder: 1", "position: [3, 2]");
    WriteResource("Own.material.yaml", "blend: Alpha");
    Graphics& graphics = Service<Graphics>();
    graphics.CountPixels(true);
    const struct {
        std::string_view fields, object;
        bool hides;
        double opaquePixels;
    } cases[] = {
        {"", "", true, 70 * 50},
        {"flipX: true, color: '#FFC0C0'", "scale: [1.5, 1]", true, 105 * 50},
        {"", "rotation: 30", false, 70 * 50},
        {"color: '#FFFFFFF0'", "", false, 0},
        {"masking: Inside", "", false, 0},
        {"material: Own", "", false, 0},
    };
    for (const auto& [fields, object, hides, opaquePixels] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", fields, object));
        SpriteRenderer& shown = Show(fmt::format("sprite: Plate, {}", fields), object);
        // Each case is drawn twice, first with the savings off, so that the pictures can be
        // compared byte by byte and the counts against each other.
        graphics.DrawLess(false);
        const Image painted = Capture();
        const GraphicsStats full = graphics.Stats();
        graphics.DrawLess(true);
        const Image spared = Capture();
        const GraphicsStats less = graphics.Stats();
        EXPECT_TRUE(std::ranges::equal(painted.Bytes(), spared.Bytes()));
        const double hidden = hides ? kBehindPixels : 0.0;
        EXPECT_NEAR(less.pixelsDrawn, full.pixelsDrawn - hidden, 1.0);
        // The hidden square would have been blended, so its pixels leave this count too, along
        // with the plate's inside.
        EXPECT_NEAR(less.pixelsBlended, full.pixelsBlended - hidden - opaquePixels, 1.0);
        Destroy(shown.Owner());
        // Lets the destroyed plate leave the scene before the next case is measured.
        RunFrames();
    }
}

TEST_F(SpriteTest, SlicesAndTiles) {
    Image frame({30, 30}, kRed);
    frame.Paste(Image({10, 10}, kGreen), {10, 10});
    WriteSprite("Frame", frame, 10.0f, {10, 10, 10, 10});
    SpriteRenderer& sprite = Show("sprite: Frame, drawMode: Sliced, size: [20, 10]");
    // The borders keep their width of one unit while the middle stretches, so green fills 18 x 8
    // units of the 20 x 10.
    EXPECT_THAT(ColorAt({9.3f, 0}), IsColor(kRed));
    EXPECT_THAT(ColorAt({0, -4.3f}), IsColor(kRed));
    EXPECT_THAT(ColorAt({7.9f, 3.4f}), IsColor(kGreen));

    // Smaller than the two borders together: they shrink to fit and leave no middle, and nothing
    // spills past half a unit.
    sprite.SetSize({1, 1});
    EXPECT_THAT(ColorAt({0.3f, 0.3f}), IsColor(kRed));
    EXPECT_THAT(ColorAt({0.7f, 0}), IsColor(kBlack));

    sprite.SetSprite(Asset<Sprite>("Corners"));
    sprite.SetDrawMode(SpriteDrawMode::Tiled);
    sprite.SetSize({10, 4});
    // Tiles of 4 units start at the left edge, x = -5, so new ones begin at -1 and 3. The last has
    // room for 2 units and shows its red left half; squeezed into that room it would be blue at
    // 4.7.
    EXPECT_THAT(ColorAt({-2, -1}), IsColor(kBlue));
    EXPECT_THAT(ColorAt({0, -1}), IsColor(kRed));
    EXPECT_THAT(ColorAt({4.7f, -1}), IsColor(kRed)) << "the last tile is cut, not squeezed";
    EXPECT_THAT(ColorAt({5.3f, -1}), IsColor(kBlack));
}

TEST_F(SpriteTest, MasksShowTheInsideOrTheOutside) {
    SpriteRenderer& sprite = Show("sprite: Square, masking: Inside", "scale: 3");
    // With no mask in the scene, a sprite shown inside masks is not seen at all.
    EXPECT_THAT(ColorAt({-1, -1}), IsColor(kBlack));
    Spawn("components: [SpriteMask: {sprite: Corners}]");
    // The mask works by its picture's opacity and not by its rectangle: its transparent top right
    // quarter counts as outside.
    EXPECT_THAT(ColorAt({-1, -1}), IsColor(kWhite));
    EXPECT_THAT(ColorAt({1, 1}), IsColor(kBlack));
    sprite.SetMasking(Masking::Outside);
    EXPECT_THAT(ColorAt({-1, -1}), IsColor(kBlack));
    EXPECT_THAT(ColorAt({1, 1}), IsColor(kWhite));
}

TEST_F(SpriteTest, OwnMaterialsLeaveOtherRenderersAlone) {
    WriteResource("Flat.shader", "uniform vec4 _Ink;\nvoid main() { result = _Ink; }");
    WriteResource("Flat.material.yaml", "{shader: Flat, values: {_Ink: '#F00'}}");
    SpriteRenderer& changed = Show("sprite: Square, material: Flat");
    Show("sprite: Square, material: Flat", "position: [5, 0]");
    // Gives this renderer a material of its own, so the second sprite keeps the red of the shared
    // one.
    changed.OwnMaterial().SetColor("_Ink", kGreen);
    Instantiate(changed.Owner(), {10, 0, 0});
    // The copy made a line earlier must keep its green, so it cannot share the material that is
    // changed here.
    changed.OwnMaterial().SetColor("_Ink", kBlue);

    EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
    EXPECT_THAT(ColorAt({5, 0}), IsColor(kRed));
    EXPECT_THAT(ColorAt({10, 0}), IsColor(kGreen));
}

TEST_F(SpriteTest, BlendModes) {
    Camera::Main()->SetClearColor({0.5f, 0.5f, 0.5f});
    SpriteRenderer& sprite = Show("sprite: Square, color: [1, 0.5, 0, 0.5]");
    // The source is (1, 0.5, 0) at half alpha over 0.5 grey. For green, Alpha gives 0.25 + 0.25 =
    // 0.5, Additive 0.5 + 0.25 = 0.75, and Multiply 0.5 * 0.75 = 0.375, since half alpha moves the
    // factor halfway towards 1.
    for (const auto& [blend, expected] : {std::pair(Blend::Alpha, Color{0.75f, 0.5f, 0.25f}),
                                          {Blend::Additive, {1.0f, 0.75f, 0.5f}},
                                          {Blend::Multiply, {0.5f, 0.375f, 0.25f}}}) {
        sprite.OwnMaterial().SetBlend(blend);
        EXPECT_THAT(ColorAt({}), IsColor(expected));
    }
}

// A soft material drawn at a quarter of the picture's sides fills a sixteenth of the pixels on a
// picture of its own, which then goes over what was drawn before it and under what comes after,
// as if it had been drawn there.
TEST_F(SpriteTest, ACoarseMaterialIsDrawnSmallInItsPlace) {
    WriteResource("Soft.shader", "void main() { result = tint; }");
    WriteResource("Coarse.material.yaml", "{shader: Soft, resolution: 0.25}");
    WriteResource("Fine.material.yaml", "{shader: Soft}");
    Camera::Main()->SetClearColor(kBlue);
    Show("sprite: Square, sortingOrder: -1", "position: [-3, 0]");
    Show("sprite: Square, sortingOrder: 1, color: '#0F0'", "position: [3, 0]");
    std::vector<SpriteRenderer*> soft;
    for (int i = 0; i < 4; ++i) {
        soft.push_back(&Show("sprite: Square, material: Coarse, color: '#FF000080'"));
    }
    Graphics& graphics = Service<Graphics>();
    graphics.CountPixels(true);
    // Run once for the coarse and once for the fine material, since both must give the same
    // picture. It samples the soft layers over the clear colour and over the white square, white
    // alone, and green on top.
    const auto expectLayers = [&] {
        constexpr float kUnder = 1.0f / 16.0f;  // What four layers of half red leave of below.
        EXPECT_THAT(ColorAt({0, 0}), IsColor({1.0f - kUnder, 0, kUnder}, 0.02f));
        EXPECT_THAT(ColorAt({-1.5f, 0}), IsColor({1, kUnder, kUnder}, 0.02f));
        EXPECT_THAT(ColorAt({-4, 0}), IsColor(kWhite));
        EXPECT_THAT(ColorAt({1.5f, 0}), IsColor(kGreen));
    };
    expectLayers();
    const double coarse = graphics.Stats().pixelsDrawn;
    for (SpriteRenderer* renderer : soft) {
        renderer->SetMaterial(Asset<Material>(std::string("Fine")));
    }
    expectLayers();
    const double fine = graphics.Stats().pixelsDrawn;
    constexpr double kSquare = 40 * 40;
    // Fine layers fill 4 * 1600 = 6400 pixels. Coarse ones fill 400 on their small picture and
    // 1600 more when it is laid over the screen once for all four, so the difference is 4400.
    EXPECT_NEAR(fine - coarse, 4 * kSquare - (4 * kSquare / 16 + kSquare), 1.0);
}

TEST_F(SpriteTest, ABrokenShaderIsReportedOnceAndDrawsPlainly) {
    WriteResource("Broken.shader", "void main() {\n    result = nonsense;\n}");
    WriteResource("Broken.material.yaml", "shader: Broken");
    Show("sprite: Square, material: Broken");
    Capture();
    EXPECT_THAT(ColorAt({}), IsColor(kWhite));
    EXPECT_THAT(TakeComplaints(),
                testing::ElementsAre(testing::ContainsRegex("Broken.shader: .* 0:2\\(.*nonsense")));
}

TEST_F(SpriteTest, LightsReachOnlyLitMaterials) {
    WriteResource("Lit.shader", "void main() { result = vec4(tint.rgb * Light(), 1.0); }");
    WriteResource("Lit.material.yaml", "shader: Lit");
    Show("sprite: Square, material: Lit, color: [0.5, 0.5, 0.5, 1]", "scale: 4");
    Show("sprite: Square", "position: [12, 0]");
    // The light present from the start leaves the tint as it is.
    EXPECT_THAT(ColorAt({}), IsColor({0.5f, 0.5f, 0.5f}));

    Service<AmbientLight>().intensity = 0.0f;
    EXPECT_THAT(ColorAt({}), IsColor(kBlack));
    EXPECT_THAT(ColorAt({12, 0}), IsColor(kWhite));

    Spawn("components: [Light2D: {color: '#F00', intensity: 2, innerRadius: 1, outerRadius: 5}]");
    Spawn("components: [Light2D: {shape: Global, color: '#0000FF80'}]");
    Spawn(
        "{position: [0, 6], components: [Light2D: {shape: Sprite, sprite: Corners, flipX: true}]}");
    // Red light of intensity 2 on a surface of 0.5 gives 1 within the inner radius. The global
    // blue has half alpha, so it adds 0.5 * 0.5 = 0.25 wherever the surface is.
    EXPECT_THAT(ColorAt({0.5f, 0}), IsColor({1, 0, 0.25f}));
    // Midway between the radii of 1 and 5, so the red light has half its strength.
    EXPECT_THAT(ColorAt({3, 0}), IsColor({0.5f, 0, 0.25f}, 0.04f));
    EXPECT_THAT(ColorAt({6, 0}), IsColor({0, 0, 0.25f}));
    // Out of reach of the red light. The flip brings the green corner of the sprite light, which
    // stands at (0, 6), to its upper right.
    EXPECT_THAT(ColorAt({1, 7}), IsColor({0, 0.5f, 0.25f}));
}

TEST_F(SpriteTest, APictureShownAtAQuarterOfItsSizeLosesNoLines) {
    // Every fourth column is white, and falls between the pixels that plain filtering reads.
    Image lines({64, 64}, kBlack);
    for (int x = 0; x < 64; x += 4) {
        lines.Paste(Image({1, 64}, kWhite), {x, 0});
    }
    WriteSprite("Lines", lines, 10.0f);
    SceneObject& shown = Spawn("components: [SpriteRenderer: {sprite: Lines}]");
    const auto textureBytes = [] { return Service<Graphics>().Stats().textureBytes; };
    // The centre of a screen pixel, which at this size falls on column 32, one of the white ones.
    EXPECT_THAT(ColorAt({0.05f, 0.05f}), IsColor(kWhite));
    const std::size_t atItsOwnSize = textureBytes();

    // A picture taken once, such as a save's thumbnail, shows it small without a copy that would
    // stay for the rest of the level.
    {
        // The braces end the target's life before the texture bytes are read again.
        const RenderTarget thumbnail(Screen::Size() / 8);
        Camera::Main()->RenderInto(thumbnail);
    }
    EXPECT_THAT(ColorAt({0.05f, 0.05f}), IsColor(kWhite));
    EXPECT_EQ(textureBytes(), atItsOwnSize);

    shown.GetTransform().SetLocalScale(Vec2(0.25f));
    // One column in four is white, so a pixel that covers four columns averages to 0.25.
    EXPECT_THAT(ColorAt({0.05f, 0.05f}), IsColor({0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(textureBytes() - atItsOwnSize, 64 * 64 * Image::kChannels / 4)
        << "the half-size copy is made once it is needed";
}

// Art only ever shown small, such as UI drawn for a large screen on a small one, holds only its
// half-size copy, made from the strips as they come (of odd lengths, and an odd height); shown at
// its own size, it gets its own pixels.
TEST_F(SpriteTest, APictureOnlyShownSmallHoldsOnlyItsHalfSizeCopy) {
    const auto textureBytes = [] { return Service<Graphics>().Stats().textureBytes; };
    // Puts the square's texture on the device first, so the bytes counted from here on belong to
    // the wide picture.
    Show("sprite: Square", "position: [10, 5]");
    Capture();
    const std::size_t before = textureBytes();
    // At a sixteenth of its size, about 44 x 19 pixels.
    WriteSprite("Wide", Image({700, 301}, kRed), 40.0f);
    SpriteRenderer& wide = Show("sprite: Wide", "scale: 0.25");
    const Image small = Capture();
    int red = 0;
    int other = 0;
    for (int y = 0; y < small.Size().y; ++y) {
        for (int x = 0; x < small.Size().x; ++x) {
            const Color color = small.Pixel({x, y});
            (color == kRed ? red : other) += color != kBlack && color != kWhite;
        }
    }
    EXPECT_GT(red, 40 * 16);
    // One ring of pixels around a rectangle of 44 x 19, corners included.
    EXPECT_LE(other, 2 * (44 + 19) + 4) << "only its edges may blend with the black around it";
    // Half of 700 x 301, with the odd height rounded down to 150.
    EXPECT_EQ(textureBytes() - before, 350 * 150 * Image::kChannels);

    wide.GetTransform().SetLocalScale(Vec2(4.0f));
    EXPECT_THAT(ColorAt({}), IsColor(kRed));
    // The full picture, plus a quarter for the half-size copy.
    EXPECT_EQ(textureBytes() - before, 700 * 301 * Image::kChannels * 5 / 4);
}

// How a picture is filtered follows from its own scale, not from what else shares its draw call.
TEST_F(SpriteTest, APieceIsFilteredAlikeWhateverSharesItsRun) {
    Image stripes({64, 64}, kBlack);
    for (int x = 0; x < 64; x += 2) {
        stripes.Paste(Image({1, 64}, kWhite), {x, 0});
    }
    WriteSprite("Stripes", stripes, 10.0f);
    // At 1.7 texels a pixel: sharp enough to be drawn from the picture itself.
    Spawn("{components: [SpriteRenderer: {sprite: Stripes}], scale: 0.59}");
    const Image alone = Capture();
    SceneObject& tiny = Spawn(
        "{components: [SpriteRenderer: {sprite: Stripes}], scale: 0.1, "
        "position: [12, 0]}");
    // Both sprites use one texture and can share a draw call. The tiny one, at 10 texels a pixel,
    // calls for the smaller copy, which must not change how the large one is read.
    const Image beside = Capture();
    int differing = 0;
    // A window of 36 x 36 pixels around the view's centre, inside the large sprite's 37.8 and far
    // from the tiny one at x = 280.
    for (int y = 72; y < 108; ++y) {
        for (int x = 142; x < 178; ++x) {
            differing += alone.Pixel({x, y}) != beside.Pixel({x, y});
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_THAT(beside.Pixel({280, 90}), testing::Not(IsColor(kBlack)));  // The tiny one shows.
    Destroy(tiny);
}

}  // namespace
}  // namespace engine
