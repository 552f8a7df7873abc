#pragma once

#include <ostream>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace engine {

/// An `EngineTest` that can draw: `Graphics` is attached to a context that needs no display, the
/// screen is 320 x 180, and the render types are registered.
class RenderTest : public EngineTest {
protected:
    RenderTest();

    /// The main camera, at the origin, clearing to black. By default a unit is ten pixels.
    Camera& AddCamera(float halfHeight = 9.0f);

    /// Draws the screen as it is now. It runs no frame.
    Image Capture() { return Service<Graphics>().Capture(); }
    int DrawCalls() { return Service<Graphics>().Stats().drawCalls; }

    /// Draws the screen and gives the pixel at which the main camera shows that point.
    Color ColorAt(Vec2 world);

    /// Puts a picture into the store as a texture and as a sprite with a central pivot.
    void WriteSprite(std::string_view path, const Image& image,
                     float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit, SpriteBorder border = {});

    /// Writes the screen to "<name>.png" in the folder that SIDELIGHT_SCREENSHOTS names, if set.
    void SaveScreenshot(std::string_view name);
};

/// Matches a colour whose channels are all within `tolerance` of the expected ones.
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02f);

void PrintTo(const Color& color, std::ostream* out);

}  // namespace engine
