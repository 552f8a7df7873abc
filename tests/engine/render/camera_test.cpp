/*
 * Draws small scenes off screen and reads pixels back to check cameras, image effects, render
 * targets, batches, textures and the picture shown in the window. A test fills rectangles through
 * Sketch, a renderer whose drawing is a function the test supplies, and may hang Filter effects on
 * the fixture's camera; a capture then draws a frame and gives its picture. The screen is 320 by
 * 180 pixels and the camera shows 18 units of height, so unless a test changes these a unit is 10
 * pixels and the world's origin falls on pixel (160, 90).
 */
#include "engine/render/image_effect.h"
#include "engine/render/renderer.h"
#include "support/offscreen_context.h"
#include "support/render_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct Sketch : Renderer {
    void Draw(DrawList& list) override { draw(list); }

    std::function<void(DrawList&)> draw;
};

// Runs one pass of its material over the picture. Without a material it throws, which lets a test
// put a failing effect in the chain; drawnSize then keeps its earlier value.
struct Filter : Component, ImageEffect {
    void OnRenderImage(const Texture& source, const RenderTarget& destination) override {
        if (!material) {
            throw std::runtime_error("no material");
        }
        drawnSize = destination.Size();
        Service<Graphics>().Blit(source, destination, &*material, pass);
    }
    float Resolution() const override { return resolution; }
    bool Overlays() const override { return overlays; }

    std::optional<Material> material;
    int pass = 0;
    float resolution = 1.0f;
    bool overlays = false;
    Vec2i drawnSize;
};

class CameraTest : public RenderTest {
protected:
    Sketch& Fill(Rect area, Color color, Paint paint = {}) {
        auto& sketch = CreateObject("Sketch").AddComponent<Sketch>();
        // Captures by value, as the drawing happens after Fill has returned. The paint holds a
        // bare pointer to its texture, so the caller must keep that texture alive while the sketch
        // is on.
        sketch.draw = [=](DrawList& list) {
            list.AddQuads(paint, MakeQuad(area, kWholeTexture, color));
        };
        return sketch;
    }

    /// Pass 0 turns red into green and green into blue; pass 1 removes green.
    Filter& AddFilter(int pass) {
        auto& filter = camera.Owner().AddComponent<Filter>();
        filter.material.emplace(std::make_shared<Shader>("Filter", R"(void main() {
            vec4 color = texture(mainTexture, uv);
            result = PASS == 0 ? color.brga : color * vec4(1, 0, 1, 1);
        })"));
        filter.pass = pass;
        return filter;
    }

    Camera& camera = AddCamera();
    Graphics& graphics = Service<Graphics>();
    const Rect middle{Vec2(-2.0f), Vec2(2.0f)};
};

TEST_F(CameraTest, ConvertsPointsAsItDraws) {
    camera.GetTransform().SetPosition(Vec2(100, 50));
    camera.GetTransform().SetAngle(90);
    // Turned by 90 degrees, the camera has the world's up as its right: a point 5 units up lies 50
    // pixels right of the centre, at 160 + 50 = 210. The corner (-16, -9) of the view turns into
    // (9, -16), which gives (109, 34).
    EXPECT_LT(Distance(camera.WorldToScreen({100, 55}), {210, 90}), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToWorld({0, 0}), {109, 34}), 0.01f);
    EXPECT_LT(Distance(camera.VisibleBounds().Size(), {18, 32}), 0.01f);
    Fill(Rect::FromCenter({100, 55}, {1, 1}), kRed);
    EXPECT_THAT(Capture().Pixel({210, 90}), IsColor(kRed));
}

// White vertices send no colours, so a tint after them, or a frame without one, must still show
// right.
TEST_F(CameraTest, TintsShowWhateverCameBeforeThem) {
    Fill({{-4, -2}, {-1, 2}}, kWhite);
    Sketch& red = Fill({{1, -2}, {4, 2}}, kRed);
    EXPECT_THAT(ColorAt({-2, 0}), IsColor(kWhite));
    EXPECT_THAT(ColorAt({2, 0}), IsColor(kRed));
    red.SetEnabled(false);
    EXPECT_THAT(ColorAt({-2, 0}), IsColor(kWhite));
    EXPECT_THAT(ColorAt({2, 0}), IsColor(kBlack));
    red.SetEnabled(true);
    EXPECT_THAT(ColorAt({2, 0}), IsColor(kRed));
}

TEST_F(CameraTest, CamerasStackByDepthAndSeeTheirLayers) {
    Camera& above = AddCamera();
    above.SetClearMode(ClearMode::Nothing);
    above.SetDepth(1);
    above.SetMask(1 << 5);
    camera.SetMask(1);
    Sketch& red = Fill(middle, kRed);
    red.Owner().SetLayer(5);
    Sketch& blue = Fill({{-4, -4}, {4, 4}}, kBlue);
    EXPECT_THAT(ColorAt({}), IsColor(kRed));
    EXPECT_THAT(ColorAt({3, 3}), IsColor(kBlue));

    // Now drawn first, `above` is wiped by the clear of the other camera, and blue, bound to
    // `above`, is not drawn there: black. Back at depth 1 it shows blue, although its mask lacks
    // blue's layer: SetOnlyCamera goes before the mask.
    above.SetDepth(-1);
    blue.SetOnlyCamera(above);
    EXPECT_THAT(ColorAt({}), IsColor(kBlack));
    above.SetDepth(1);
    EXPECT_THAT(ColorAt({}), IsColor(kBlue));
}

TEST_F(CameraTest, ATargetIsReadyForTheCamerasThatShowIt) {
    WriteResource("Small.target.yaml", "size: [8, 8]");
    // Its depth would put it after the main camera, which shows its target; the target must be
    // drawn first all the same.
    const auto inner = Spawn(
                           "components: [Camera: {target: Small, depth: 5, halfHeight: 1, "
                           "clearColor: '#0000'}]")
                           .GetComponent<Camera>();
    Fill({{-1, 0}, {1, 1}}, kRed.WithAlpha(0.5f)).SetOnlyCamera(inner);
    Fill({{-8, -8}, {8, 8}}, kWhite, {inner->Target().get()});
    camera.SetClearColor(kBlue);

    EXPECT_THAT(ColorAt({0, 4}), IsColor({0.5f, 0, 0.5f}));
    EXPECT_THAT(ColorAt({0, -4}), IsColor(kBlue));
    EXPECT_THAT(graphics.Read(*inner->Target()).Pixel({4, 6}), IsColor(kRed.WithAlpha(0.5f)));
}

// The target of a camera that is off lets go of its pixels with the idle pictures, and the
// camera draws it again as it comes back.
TEST_F(CameraTest, AnIdleTargetLetsGoAndIsDrawnAgain) {
    WriteResource("Small.target.yaml", "size: [8, 8]");
    const auto inner = Spawn("components: [Camera: {target: Small, depth: 5, halfHeight: 1}]")
                           .GetComponent<Camera>();
    Fill({{-1, -1}, {1, 1}}, kRed).SetOnlyCamera(inner);
    Sketch& shown = Fill({{-8, -8}, {8, 8}}, kWhite, {inner->Target().get()});
    EXPECT_THAT(ColorAt({}), IsColor(kRed));
    const int textures = graphics.Stats().textures;

    inner->SetEnabled(false);
    shown.SetEnabled(false);
    // With its camera and the sketch that shows it both off, the target goes unused for long
    // enough to count as idle.
    for (int frame = 0; frame < 70; ++frame) {
        Capture();
    }
    graphics.FreeIdlePictures();
    EXPECT_EQ(graphics.Stats().textures, textures - 1);

    inner->SetEnabled(true);
    shown.SetEnabled(true);
    EXPECT_THAT(ColorAt({}), IsColor(kRed));
    EXPECT_EQ(graphics.Stats().textures, textures);
}

TEST_F(CameraTest, EffectsChainInOrderBelowTheOverlays) {
    Fill(middle, kRed);
    Fill({{0, 0}, {10, 10}}, kRed).SetOverlay(true);
    AddFilter(1);
    Filter& shift = AddFilter(0);
    // Red passes the first filter unchanged and the second makes it green. The other way round,
    // the green would be removed and leave black.
    EXPECT_THAT(ColorAt({}), IsColor(kGreen));
    EXPECT_THAT(Capture().Pixel({9, 9}), IsColor(kRed));

    // A filter that throws is left out and the chain goes on: red, green, then blue from the last
    // one.
    AddFilter(0).material.reset();
    AddFilter(0);
    const RenderTarget thumbnail({34, 19});
    camera.RenderInto(thumbnail);
    EXPECT_THAT(graphics.Read(thumbnail).Pixel({17, 9}), IsColor(kBlue));
    // The overlay covers this pixel on the screen, so black shows that RenderInto leaves overlays
    // out.
    EXPECT_THAT(graphics.Read(thumbnail).Pixel({1, 1}), IsColor(kBlack));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("no material")));

    shift.SetEnabled(false);
    EXPECT_THAT(ColorAt({}), IsColor(kGreen));
    TakeComplaints();
}

// A coarse effect draws on fewer pixels, and its picture is stretched back over the screen: a
// filter's replaces the picture, softened; an overlay's goes over the sharp picture.
TEST_F(CameraTest, EffectsDrawAtTheirOwnResolution) {
    Fill({{0, -9}, {20, 9}}, kRed);
    Filter& filter = AddFilter(1);
    filter.resolution = 0.25f;
    const Image filtered = Capture();
    EXPECT_EQ(filter.drawnSize, Vec2i(80, 45));
    EXPECT_THAT(filtered.Pixel({150, 90}), IsColor(kBlack));
    // A coarse pixel covers 4 screen pixels. The centres on both sides of the edge lie at 158 and
    // 162, so blending linearly between them gives 1.5 / 4 = 0.375 red at 159.5, within the
    // tolerance.
    EXPECT_THAT(filtered.Pixel({159, 90}), IsColor({0.5f, 0, 0}, 0.2f));
    EXPECT_THAT(filtered.Pixel({170, 90}), IsColor(kRed));

    // The shader gives its colour already multiplied by alpha: over red it leaves 0.5 of the red
    // and adds 0.5 of blue. Pixels 159 and 160 still show a hard edge, so the picture below was
    // not softened.
    filter.material.emplace(
        std::make_shared<Shader>("Veil", "void main() { result = vec4(0, 0, 0.5, 0.5); }"));
    filter.resolution = 0.5f;
    filter.overlays = true;
    const Image veiled = Capture();
    EXPECT_EQ(filter.drawnSize, Vec2i(160, 90));
    EXPECT_THAT(veiled.Pixel({159, 90}), IsColor({0, 0, 0.5f}));
    EXPECT_THAT(veiled.Pixel({160, 90}), IsColor({0.5f, 0, 0.5f}));
}

// An effect after a coarse one works at the coarse size, since a stretch between them would cost a
// pass and add no detail; the chain is stretched once, before the next camera draws on it.
TEST_F(CameraTest, ACoarseChainIsStretchedOnceAtItsEnd) {
    Fill({{0, -9}, {20, 9}}, kRed);
    AddFilter(1).resolution = 0.25f;
    Filter& fine = AddFilter(1);
    const Image filtered = Capture();
    // Its own resolution is 1, yet it draws at the size of the filter before it.
    EXPECT_EQ(fine.drawnSize, Vec2i(80, 45));
    EXPECT_EQ(filtered.Size(), Screen::Size());
    EXPECT_THAT(filtered.Pixel({159, 90}), IsColor({0.5f, 0, 0}, 0.2f));
    EXPECT_THAT(filtered.Pixel({170, 90}), IsColor(kRed));

    auto& sharp = CreateObject("Sharp").AddComponent<Camera>();
    sharp.SetHalfHeight(camera.HalfHeight());
    sharp.SetDepth(1.0f);
    sharp.SetClearMode(ClearMode::Nothing);
    const Image redrawn = Capture();
    EXPECT_THAT(redrawn.Pixel({159, 90}), IsColor({0.5f, 0, 0}, 0.2f));
    // The second camera draws the red again over the stretched picture, with the same height and
    // so on the same pixels. Pixel 160 is now full red, where the soft edge alone would give about
    // 0.6; pixel 159 keeps the softness.
    EXPECT_THAT(redrawn.Pixel({160, 90}), IsColor(kRed, 0.0f));
}

// The cameras after the last one with effects, and the overlays, draw straight onto the window
// over what the effects left: the window shows what a capture of the screen does.
TEST_F(CameraTest, TheWindowShowsWhatTheScreenDoesWithEffectsBeforeACamera) {
    // The largest screen that fits the window, so that its pixels match the window's one to one
    // and can be compared after adding the corner.
    Screen::SetSize(Screen::LargestWithin(kOffscreenWindowSize));
    camera.SetClearColor(kBlue);
    Fill({{0, -9}, {20, 9}}, kRed);
    AddFilter(1).resolution = 0.25f;
    auto& sharp = CreateObject("Sharp").AddComponent<Camera>();
    sharp.SetHalfHeight(camera.HalfHeight());
    sharp.SetDepth(1.0f);
    sharp.SetClearMode(ClearMode::Nothing);
    Fill({{-6, -2}, {-2, 2}}, kGreen).SetOnlyCamera(sharp);
    Fill({{0, 0}, {10, 10}}, kWhite).SetOverlay(true);

    const Image screen = Capture();
    graphics.DrawFrame(kOffscreenWindowSize);
    const Image window = ReadOffscreenWindow();
    const Vec2i corner = Screen::ViewportIn(kOffscreenWindowSize).origin;
    int differing = 0;
    for (int y = 0; y < screen.Size().y; ++y) {
        for (int x = 0; x < screen.Size().x; ++x) {
            const Color a = screen.Pixel({x, y});
            const Color b = window.Pixel(corner + Vec2i(x, y));
            differing +=
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.02f;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_THAT(window.Pixel(corner + Vec2i(300, 112)), IsColor(kRed));
    EXPECT_THAT(window.Pixel(corner + Vec2i(150, 112)), IsColor(kGreen, 0.0f));  // Unfiltered.
    EXPECT_THAT(window.Pixel(corner + Vec2i(5, 5)), IsColor(kWhite));
}

TEST_F(CameraTest, TheWindowIsLetterboxedAtAnyScreenSize) {
    camera.SetClearColor(kBlue);
    // The view is 400 by 225 in the window, 12.5 pixels a unit, so the clip at x = 8 falls at 200
    // + 8 * 12.5 = 300: pixel 299 is red and 300 is not.
    Fill({{0, 0}, {100, 100}}, kRed, {.clip = Rect{{-100, -100}, {8, 100}}});
    for (const Vec2i& size : {Screen::LargestWithin(kOffscreenWindowSize), Vec2i(800, 450)}) {
        Screen::SetSize(size);
        graphics.DrawFrame(kOffscreenWindowSize);
        const Image window = ReadOffscreenWindow();
        EXPECT_THAT(window.Pixel({250, 36}), IsColor(kBlack));
        EXPECT_THAT(window.Pixel({250, 37}), IsColor(kBlue));
        EXPECT_THAT(window.Pixel({299, 261}), IsColor(kRed));
        EXPECT_THAT(window.Pixel({300, 261}), IsColor(kBlue));
        EXPECT_THAT(window.Pixel({299, 262}), IsColor(kBlack));
        EXPECT_EQ(Screen::FromWindow({400, 262}, kOffscreenWindowSize), Vec2(size));
        EXPECT_EQ(Screen::ToWindow({}, kOffscreenWindowSize), Vec2(0, 37));
    }
}

// A frame presented later goes whole, and only just before the next one first draws on the
// window, whether the screen is drawn there straight or stretched onto it.
TEST_F(CameraTest, AFramePresentedLaterGoesJustBeforeTheNextDrawsOnTheWindow) {
    const Vec2i middleOfWindow = kOffscreenWindowSize / 2;
    for (const Vec2i& size : {kOffscreenWindowSize, Vec2i(800, 450)}) {
        Screen::SetSize(size);
        camera.SetClearColor(kRed);
        graphics.DrawFrame(kOffscreenWindowSize);
        std::vector<Color> shown;
        graphics.PresentLater(
            [&] { shown.push_back(ReadOffscreenWindow().Pixel(middleOfWindow)); });
        // A capture leaves the window alone, so it must not set off the pending frame.
        Capture();
        EXPECT_TRUE(shown.empty());

        camera.SetClearColor(kBlue);
        graphics.DrawFrame(kOffscreenWindowSize);
        EXPECT_THAT(shown, ElementsAre(IsColor(kRed)));
        EXPECT_THAT(ReadOffscreenWindow().Pixel(middleOfWindow), IsColor(kBlue));
        // The callback holds `shown` by reference, so it must have run, and run once, before the
        // loop drops it.
        graphics.DrawFrame(kOffscreenWindowSize);
        EXPECT_EQ(shown.size(), 1);
    }
}

TEST_F(CameraTest, ARendererThatThrowsOrRemovesOthersSparesTheRest) {
    Sketch& vandal = Fill({}, kWhite);
    Sketch& victim = Fill(middle, kRed);
    Fill({{4, 4}, {6, 6}}, kGreen);
    vandal.draw = [&](DrawList& list) {
        victim.SetEnabled(false);
        // A quad has four vertices, so index 4 is out of range and the list throws. By then the
        // victim is already off and must not be drawn in this frame.
        list.AddTriangles({}, MakeQuad(middle), std::array<VertexIndex, 3>{0, 1, 4});
    };
    const Image screen = Capture();
    EXPECT_THAT(screen.Pixel({160, 90}), IsColor(kBlack));
    EXPECT_THAT(screen.Pixel({210, 140}), IsColor(kGreen));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("not triangles")));
}

TEST_F(CameraTest, BatchesMergeOnlyWhereOrderCannotShow) {
    const auto red = std::make_shared<Texture>(Image({1, 1}, kRed));
    Batches batches;
    for (float x = -15; x < 15; x += 3) {
        batches.AddQuads({}, MakeQuad({{x, 0}, {x + 2, 2}}));
        batches.AddQuads({red.get()}, MakeQuad({{x, 0}, {x + 1, 1}}));
    }
    // Twenty quads alternate between two paints, but those of one step do not reach the next: they
    // are at most 2 wide and 3 apart. So each can join the batch of its paint, leaving one for
    // white below one for red.
    EXPECT_EQ(batches.Count(), 2);
    // Has the paint of the first batch but lies over a red quad, so joining it would hide blue
    // under red; it needs a third batch.
    batches.AddQuads({}, MakeQuad({{0, 0}, {1, 1}}, kWholeTexture, kBlue));
    Fill({}, kWhite).draw = [&](DrawList& list) { list.Add(batches, {.origin = {0, 4}}); };

    EXPECT_THAT(ColorAt({3.5f, 4.5f}), IsColor(kRed));
    EXPECT_THAT(ColorAt({0.5f, 4.5f}), IsColor(kBlue));
    EXPECT_EQ(DrawCalls(), 3);
}

TEST_F(CameraTest, TexturesFollowWritesAndOutliveTheDevice) {
    auto texture = std::make_shared<Texture>(Vec2i(3, 3), PixelFormat::Alpha);
    Sketch& sketch = Fill({{-3, -3}, {3, 3}}, kGreen, {texture.get()});
    const std::array<std::uint8_t, 1> opaque{255};
    EXPECT_THAT(ColorAt({2.5f, 2.5f}), IsColor(kBlack));
    texture->Write({{2, 2}, {1, 1}}, opaque);
    texture->Write({{0, 0}, {1, 1}}, opaque);
    EXPECT_THROW(texture->Write({{3, 0}, {1, 1}}, opaque), std::invalid_argument);
    EXPECT_THAT(ColorAt({2.5f, 2.5f}), IsColor(kGreen));

    graphics.Detach();
    EXPECT_THAT(ColorAt({2.5f, 2.5f}), IsColor(kBlack));
    graphics.Attach();
    // The texture keeps its own pixels, so a new device gets them all back.
    EXPECT_THAT(ColorAt({-2.5f, -2.5f}), IsColor(kGreen));

    const int before = graphics.Stats().textures;
    // The sketch still points to the old texture, so it is turned off before that one is freed.
    // The new texture adds nothing to the count until something draws it.
    sketch.SetEnabled(false);
    texture = std::make_shared<Texture>(Vec2i(3, 3), PixelFormat::Alpha);
    Capture();
    EXPECT_EQ(graphics.Stats().textures, before - 1);

    Fill(middle, kGreen, {texture.get()});
    Capture();
    Restart();
    texture.reset();
}

// A write-only texture holds only what the device has yet to get, in the order written, and a
// device that makes it anew starts it transparent.
TEST_F(CameraTest, WriteOnlyTexturesHoldOnlyWhatTheDeviceLacks) {
    const auto texture = Texture::WriteOnly(Vec2i(3, 3), PixelFormat::Alpha);
    Fill({{-3, -3}, {3, 3}}, kGreen, {texture.get()});
    const std::array<std::uint8_t, 3> opaque{255, 255, 255};
    const std::array<std::uint8_t, 1> clear{0};
    texture->Write({{0, 0}, {3, 1}}, opaque);
    texture->Write({{2, 2}, {1, 1}}, opaque);
    texture->Write({{2, 0}, {1, 1}}, clear);
    EXPECT_THROW(texture->Write({{3, 0}, {1, 1}}, opaque), std::invalid_argument);
    // 3 + 1 + 1 bytes: a write holds what its area needs, not the whole span, and the refused one
    // holds nothing.
    EXPECT_EQ(texture->HeldBytes(), 5);
    EXPECT_THAT(ColorAt({-2.5f, -2.5f}), IsColor(kGreen));
    // Written opaque first and cleared by the last write, so black shows that the order was kept.
    EXPECT_THAT(ColorAt({2.5f, -2.5f}), IsColor(kBlack));
    EXPECT_THAT(ColorAt({2.5f, 2.5f}), IsColor(kGreen));
    EXPECT_THAT(ColorAt({-2.5f, 2.5f}), IsColor(kBlack));
    EXPECT_EQ(texture->HeldBytes(), 0);

    texture->Write({{0, 2}, {1, 1}}, opaque);
    EXPECT_THAT(ColorAt({-2.5f, 2.5f}), IsColor(kGreen));
    EXPECT_THAT(ColorAt({2.5f, 2.5f}), IsColor(kGreen));
    EXPECT_EQ(texture->Losses(), 0);
    EXPECT_EQ(texture->AlphaAt({0.0f, 1.0f}), 1.0f);

    graphics.Detach();
    graphics.Attach();
    texture->Write({{2, 0}, {1, 1}}, opaque);
    EXPECT_THAT(ColorAt({2.5f, -2.5f}), IsColor(kGreen));
    // The texels of before are gone with the old device: without a copy they cannot be sent again,
    // and Losses counts it.
    EXPECT_THAT(ColorAt({2.5f, 2.5f}), IsColor(kBlack));
    EXPECT_THAT(ColorAt({-2.5f, -2.5f}), IsColor(kBlack));
    EXPECT_EQ(texture->Losses(), 1);

    const auto colored = Texture::WriteOnly(Vec2i(1, 1), PixelFormat::Rgba);
    const std::array<std::uint8_t, 4> halfRed{255, 0, 0, 128};
    colored->Write({{}, {1, 1}}, halfRed);
    Fill(middle, kWhite, {colored.get()});
    // The texture's colour is not multiplied by alpha beforehand: 1 * 128 / 255 over black is
    // about 0.5.
    EXPECT_THAT(ColorAt({}), IsColor({0.5f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
