/*
 * Lets tests draw without a display and judge the picture by single pixels. The constructor makes
 * the context current before `Graphics` attaches, since OpenGL calls need one. `ColorAt` draws
 * afresh at each call and maps a world point through the main camera, so a test needs `AddCamera`
 * first.
 */
#include "support/render_test.h"

#include <cstdlib>

#include "engine/render/types.h"
#include "support/offscreen_context.h"

namespace engine {

RenderTest::RenderTest() {
    RegisterRenderTypes(Types());
    Screen::SetSize({320, 180});
    MakeOffscreenContextCurrent();
    Service<Graphics>().Attach();
}

Camera& RenderTest::AddCamera(float halfHeight) {
    SceneObject& object = CreateObject("Camera");
    object.SetTag("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    camera.SetHalfHeight(halfHeight);
    return camera;
}

Color RenderTest::ColorAt(Vec2 world) {
    // With the default camera x = 1.05 falls at 160 + 10.5 = 170.5, and flooring picks pixel 170,
    // which holds it.
    return Capture().Pixel(Vec2i(glm::floor(Camera::Main()->WorldToScreen(world))));
}

void RenderTest::WriteSprite(std::string_view path, const Image& image, float pixelsPerUnit,
                             SpriteBorder border) {
    WriteResource(fmt::format("{}{}", path, Texture::kExtension), image.ToPng());
    // Doubled braces print as single ones, and the border goes out as left, bottom, right, top.
    WriteResource(fmt::format("{}{}", path, Sprite::kExtension),
                  fmt::format("{{texture: {}, pixelsPerUnit: {}, border: [{}, {}, {}, {}]}}", path,
                              pixelsPerUnit, border.left, border.bottom, border.right, border.top));
}

void RenderTest::SaveScreenshot(std::string_view name) {
    // While the variable is unset, nothing is drawn or written.
    if (const char* folder = std::getenv("SIDELIGHT_SCREENSHOTS")) {
        const auto file = std::filesystem::path(folder) / fmt::format("{}.png", name);
        EXPECT_TRUE(WriteWholeFile(file, Capture().ToPng()));
    }
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    using testing::Field, testing::FloatNear;
    return testing::AllOf(Field("r", &Color::r, FloatNear(expected.r, tolerance)),
                          Field("g", &Color::g, FloatNear(expected.g, tolerance)),
                          Field("b", &Color::b, FloatNear(expected.b, tolerance)),
                          Field("a", &Color::a, FloatNear(expected.a, tolerance)));
}

// GoogleTest finds this by its name and argument type, so a failed match shows a colour as hex
// digits.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("#{:08X}", color.ToRgba());
}

}  // namespace engine
