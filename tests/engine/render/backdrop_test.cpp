#include "engine/render/sprite_renderer.h"
#include "support/render_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// What stands still is drawn once into a backdrop and copied onto the screen on the frames after;
// every picture must be the one drawn in full.
class BackdropTest : public RenderTest {
protected:
    BackdropTest() {
        AddCamera().SetClearColor({0.1f, 0.2f, 0.3f, 1.0f});
        Image hill({40, 20}, kGreen);
        hill.Paste(Image({10, 10}), {30, 10});  // A transparent corner.
        WriteSprite("Hill", hill, 10.0f);
        WriteSprite("Square", Image({4, 4}, kWhite), 4.0f);
        _hill = &Show("sprite: Hill, sortingOrder: 0", "position: [-4, -2]");
        _house = &Show("sprite: Square, color: '#C08040', sortingOrder: 1", "position: [6, 0]");
    }

    SpriteRenderer& Show(std::string_view fields, std::string_view object) {
        return *Spawn(fmt::format("{{components: [SpriteRenderer: {{{}}}], {}}}", fields, object))
                    .GetComponent<SpriteRenderer>();
    }

    /// Draws a frame, and checks it against the same drawn in full.
    int CachedAfterFrame() {
        Graphics& graphics = Service<Graphics>();
        const Image spared = Capture();
        const int cached = graphics.Stats().cachedRenderers;
        graphics.DrawLess(false);
        const Image painted = Capture();
        graphics.DrawLess(true);
        EXPECT_TRUE(std::ranges::equal(painted.Bytes(), spared.Bytes()));
        return cached;
    }

    /// Draws frames until the backdrop settles, and gives how many renderers it holds.
    int Settle() {
        for (int i = 0; i < 2 * Graphics::kSettlingFrames; ++i) {
            Capture();
        }
        return CachedAfterFrame();
    }

    SpriteRenderer* _hill = nullptr;
    SpriteRenderer* _house = nullptr;
};

TEST_F(BackdropTest, HoldsWhatStandsStillAndRedrawsWhenItChanges) {
    EXPECT_EQ(CachedAfterFrame(), 0);
    EXPECT_EQ(Settle(), 2);
    const std::function<void()> changes[] = {
        [&] { _house->SetColor(kRed); },
        [&] { _hill->GetTransform().SetLocalPosition({-3, -2}); },
        [&] { _house->SetEnabled(false); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(CachedAfterFrame(), 0);  // Drawn in full until it has settled again.
        EXPECT_GT(Settle(), 0);
    }
}

TEST_F(BackdropTest, RedrawsWhenTheCameraZoomsOrTheScreenResizes) {
    ASSERT_EQ(Settle(), 2);
    Camera::Main()->SetHalfHeight(6.0f);
    EXPECT_EQ(CachedAfterFrame(), 0);
    EXPECT_EQ(Settle(), 2);
    Screen::SetSize({200, 150});
    EXPECT_EQ(CachedAfterFrame(), 0);
    EXPECT_EQ(Settle(), 2);
}

// A sprite that moves on every frame is drawn live, and so is a still one drawn after it that it
// overlaps; one that it does not overlap stays in the backdrop.
TEST_F(BackdropTest, NeverHoldsWhatMovesOrWhatLiesOverIt) {
    SpriteRenderer& bird =
        Show("sprite: Square, color: '#FFFFFF', sortingLayer: Far", "position: [-4, -2]");
    for (int frame = 0; frame < 3 * Graphics::kSettlingFrames; ++frame) {
        bird.GetTransform().SetLocalPosition({-4.0f + 0.01f * frame, -2.0f});
        CachedAfterFrame();
    }
    EXPECT_EQ(CachedAfterFrame(), 1);  // The house; the hill lies over the bird.
    EXPECT_EQ(Settle(), 3);            // The bird has landed.
    bird.GetTransform().SetLocalPosition({6, 0});
    EXPECT_EQ(CachedAfterFrame(), 0);
    EXPECT_EQ(Settle(), 3);
}

// A still sprite that something moving passes behind leaves the backdrop for that while, and comes
// back into it once it is clear: the backdrop drawn without it must not be shown as if it held it.
TEST_F(BackdropTest, TakesBackWhatSomethingPassedBehind) {
    SpriteRenderer& bird =
        Show("sprite: Square, color: '#FFFFFF', sortingLayer: Far", "position: [-4, -2]");
    const auto flutter = [&](Vec2 around, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bird.GetTransform().SetLocalPosition(around + Vec2(0.01f * (frame % 2), 0.0f));
            CachedAfterFrame();
        }
    };
    flutter({-4, -2}, 3 * Graphics::kSettlingFrames);  // Behind the hill.
    EXPECT_EQ(CachedAfterFrame(), 1);                  // The house alone.
    flutter({-14, 6}, 3 * Graphics::kSettlingFrames);  // In the clear.
    EXPECT_EQ(CachedAfterFrame(), 2);
}

TEST_F(BackdropTest, DrawingInFullHoldsNothing) {
    Service<Graphics>().DrawLess(false);
    for (int i = 0; i < 2 * Graphics::kSettlingFrames; ++i) {
        Capture();
    }
    EXPECT_EQ(Service<Graphics>().Stats().cachedRenderers, 0);
}

}  // namespace
}  // namespace engine
