#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/post_stack.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/camera/post_camera.h"
#include "game/effects/camera/control_blur_msk.h"
#include "game/effects/camera/control_distort_effect.h"
#include "game/effects/camera/distort_effect.h"
#include "game/effects/camera/god_ray.h"
#include "game/effects/camera/radial_blur_effect.h"
#include "game/effects/camera/screen_filters.h"
#include "game/effects/camera/simple_blur_effect.h"
#include "game_support/game_test.h"
#include "support/offscreen_context.h"
#include "support/render_test.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec4;

/// Dark ground with a bright block left of the middle and a blue one right of it: edges to smear,
/// colours to split and something bright enough to give rays.
struct Scenery final : engine::Renderer {
    void Draw(engine::DrawList& list) override {
        list.AddQuads({}, engine::MakeQuad({{-16, -9}, {16, 9}}, engine::kWholeTexture,
                                           Color{0.1f, 0.1f, 0.15f, 1}));
        list.AddQuads({}, engine::MakeQuad({{-8, -3}, {-2, 3}}, engine::kWholeTexture,
                                           Color{1, 0.9f, 0.6f, 1}));
        list.AddQuads({}, engine::MakeQuad({{3, -4}, {9, 2}}, engine::kWholeTexture,
                                           Color{0.1f, 0.2f, 0.9f, 1}));
    }
};

class CameraFilters : public GameTest {
protected:
    CameraFilters() {
        UseShipped("Shaders");
        UseShipped("Art/Effects");
        engine::Screen::SetSize({160, 90});
        engine::MakeOffscreenContextCurrent();
        engine::Service<engine::Graphics>().Attach();
        camera.SetHalfHeight(9.0f);
        engine::CreateObject("Scenery").AddComponent<Scenery>();
        RunFrames();
        plain = Capture();
    }

    static engine::Image Capture() { return engine::Service<engine::Graphics>().Capture(); }

    /// How many pixels of two pictures differ by more than a rounding.
    static int Differing(const engine::Image& a, const engine::Image& b) {
        int count = 0;
        for (int y = 0; y < a.Size().y; ++y) {
            for (int x = 0; x < a.Size().x; ++x) {
                const Color p = a.Pixel({x, y});
                const Color q = b.Pixel({x, y});
                count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) >
                         0.03f;
            }
        }
        return count;
    }

    engine::SceneObject& cameraObject = engine::CreateObject("GameCamera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    engine::Image plain{engine::Vec2i(1)};  ///< The picture without filters.
};

constexpr std::string_view kFilterCamera = "Camera: {depth: 1, clear: Nothing, mask: 0}";

// Each filter writes its properties and changes the picture through its shader, more than the
// same filter with a shader that only copies (which may still blur, at a smaller size); without a
// shader it leaves the picture as it was.
TEST_F(CameraFilters, EachFilterDrawsThroughItsShaderAndPassesThroughWithoutOne) {
    WriteResource("Shaders/Copy.shader", "void main() { result = texture(mainTexture, uv); }");
    struct Case {
        std::string_view type;
        std::string_view settings;  ///< Its fields, but for the shader.
        std::string_view shaderField;
        std::string_view shader;
        std::vector<std::pair<const char*, Vec4>> written;
    };
    const std::vector<Case> cases{
        {"DistortEffect",
         "DistortStrength: 0.2, NoiseTexture: Art/Effects/Noise",
         "shader",
         "Shaders/Distort",
         {{"_DistortStrength", {0.2f, 0, 0, 0}},
          {"_DistortTimeFactor", {0.15f, 0, 0, 0}},
          {"_Set", {0.12f, 0.12f, 0, 0}}}},
        // The factor that it is made with lies far outside its range, and is written as it is.
        {"RadialBlurEffect",
         "",
         "shader",
         "Shaders/RadialBlur",
         {{"_BlurFactor", {1, 0, 0, 0}}, {"_BlurCenter", {0.5f, 0.5f, 0, 0}}}},
        {"SimpleBlurEffect",
         "BlurRadius: 3",
         "shader",
         "Shaders/SimpleBlur",
         {{"_BlurRadius", {3, 0, 0, 0}}}},
        {"PixelTools", "", "_shader", "Shaders/Pixel", {}},
        {"WaterCam", "", "_shader", "Shaders/Water", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type);
        const auto draw = [&](std::string_view shader) {
            std::vector<std::string> fields;
            if (!test.settings.empty()) {
                fields.emplace_back(test.settings);
            }
            if (!shader.empty()) {
                fields.push_back(fmt::format("{}: {}", test.shaderField, shader));
            }
            engine::SceneObject& holder = Spawn(fmt::format(
                "components: [{}, {}: {{{}}}]", kFilterCamera, test.type, fmt::join(fields, ", ")));
            RunFrames();
            engine::Image picture = Capture();
            if (const auto base = holder.GetComponent<PostEffectBase>(); base && !shader.empty()) {
                for (const auto& [name, value] : test.written) {
                    EXPECT_LT(engine::Distance(base->EffectMaterial()->GetVector(name), value),
                              1e-6f)
                        << name;
                }
            }
            engine::Destroy(holder);
            RunFrames();
            return picture;
        };
        EXPECT_GT(Differing(draw("Shaders/Copy"), draw(test.shader)), 300);
        EXPECT_EQ(Differing(plain, draw("")), 0);
    }
}

// It filters what the post-processing camera lends it, and only while it is enabled.
TEST_F(CameraFilters, TheColourSplittingBlurFiltersThePostCamerasPicture) {
    cameraObject.AddComponent<PostCamera>();
    engine::SceneObject& holder = Spawn(
        "components: [RadialBlurEffect_ColorOffset: {blurFactor: 0.03, uv_R_Offset: 2, "
        "uv_B_Offset: 0.2, shader: Shaders/RadialBlurColorOffset}]");
    RunFrames();
    const engine::Image split = Capture();
    EXPECT_GT(Differing(plain, split), 200);
    EXPECT_EQ(holder.GetComponent<PostEffectBase>()->EffectMaterial()->GetVector("_UV_Offset"),
              Vec4(2, 1, 0.2f, 0));
    // Left of the bright block, red is smeared over from it, and blue, which reaches less far, is
    // hardly: the split runs at a quarter of the size, so a little of the block's own edge comes
    // along with it.
    const Color edge = split.Pixel({36, 45});
    const float red = edge.r - plain.Pixel({36, 45}).r;
    EXPECT_GT(red, 0.3f);
    EXPECT_LT(std::abs(edge.b - plain.Pixel({36, 45}).b), 0.25f * red);

    holder.GetComponent<PostEffectBase>()->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Differing(plain, Capture()), 0);
}

// A shader that does not compile is logged, and the filter copies the picture.
TEST_F(CameraFilters, AnUnsupportedShaderPassesThePictureThrough) {
    WriteResource("Shaders/Broken.shader", "void main() { result = nonsense; }");
    engine::SceneObject& holder = Spawn(fmt::format(
        "components: [{}, SimpleBlurEffect: {{shader: Shaders/Broken}}]", kFilterCamera));
    RunFrames();
    EXPECT_EQ(Differing(plain, Capture()), 0);
    EXPECT_EQ(holder.GetComponent<PostEffectBase>()->EffectMaterial(), nullptr);
    EXPECT_THAT(TakeComplaints(), testing::Contains(testing::HasSubstr("does not compile")));
}

// The rays come from the bright block only, and reach out beyond it toward the edges; each
// quality is a pass of its own, and switching the effect off leaves the picture untouched.
TEST_F(CameraFilters, GodRaysStreamFromTheBrightPartsWhileTheEffectIsActive) {
    Spawn(fmt::format("components: [{}, PostLayer]", kFilterCamera));
    engine::SceneObject& volume = Spawn(
        "components: [PostVolume: {settings: [GodRay: {BlurRadius: 1, QualityLevel: "
        "RadialBlur_20Tap_Quality, RadialCenterX: 0.9, RadialCenterY: 0.5}]}]");
    auto& rays = static_cast<GodRay&>(*volume.GetComponent<engine::PostVolume>()->Settings()[0]);
    EXPECT_EQ(rays.DisplayName(), "GodRay");
    RunFrames();
    const engine::Image lit = Capture();
    // Left of the block, away from the centre, the ground brightens; far from anything bright it
    // stays as it was.
    EXPECT_GT(lit.Pixel({30, 45}).r, plain.Pixel({30, 45}).r + 0.05f);
    EXPECT_NEAR(lit.Pixel({150, 10}).r, plain.Pixel({150, 10}).r, 0.03f);

    rays.QualityLevel = RadialBlurQuality::RadialBlur_4Tap_Fatest;
    RunFrames();
    EXPECT_GT(Differing(lit, Capture()), 100);

    rays.active = false;
    RunFrames();
    EXPECT_EQ(Differing(plain, Capture()), 0);
}

TEST_F(CameraFilters, GodRaysWithoutTheirShaderPassThePictureThrough) {
    std::filesystem::remove(StoreFolder() / "Shaders/Hidden/GodRay.shader");
    Spawn(fmt::format("components: [{}, PostLayer]", kFilterCamera));
    Spawn("components: [PostVolume: {settings: [GodRay]}]");
    RunFrames();
    EXPECT_EQ(Differing(plain, Capture()), 0);
    EXPECT_THAT(TakeComplaints(), testing::Contains(testing::HasSubstr("Hidden/GodRay")));
}

// Closing the switch keeps the game camera's distortion but takes its strength; opening it again
// gives the switch's strength back.
TEST_F(CameraFilters, TheDistortionSwitchTunesTheGameCamerasDistortion) {
    const auto control =
        Spawn(
            "components: [ControlDistortEffect: {Open: true, DistortStrength: 0.1, "
            "DistortTimeFactor: 0.5, NoiseTexture: Art/Effects/Noise, _shader: "
            "Shaders/Distort}]")
            .GetComponent<ControlDistortEffect>();
    RunFrames(2);
    const engine::Ref<DistortEffect> added = cameraObject.GetComponent<DistortEffect>();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->DistortStrength, 0.1f);
    EXPECT_EQ(added->DistortTimeFactor, 0.5f);
    EXPECT_GT(Differing(plain, Capture()), 200);

    control->Open = false;
    RunFrames();
    EXPECT_TRUE(cameraObject.GetComponent<DistortEffect>());
    EXPECT_EQ(added->DistortStrength, 0.0f);
    EXPECT_EQ(Differing(plain, Capture()), 0);

    control->Open = true;
    RunFrames();
    EXPECT_EQ(added->DistortStrength, 0.1f);
    EXPECT_EQ(cameraObject.GetComponents<DistortEffect>().size(), 1u);
}

TEST_F(CameraFilters, TheDistortionSwitchWaitsForAGameCamera) {
    cameraObject.SetName("Elsewhere");
    Spawn("components: [ControlDistortEffect: {Open: true, DistortStrength: 0.1}]");
    RunFrames();
    EXPECT_FALSE(cameraObject.GetComponent<DistortEffect>());
}

TEST_F(CameraFilters, TheBlurMaskFadesItsOverlayFromTheOpacityItStartsWith) {
    WriteResource("Shaders/Overlay.shader",
                  "uniform vec4 _OverlayColor; void main() { result = _OverlayColor; }");
    // One that starts transparent stays so, whatever its alpha.
    for (const auto [name, start] : {std::pair("Seen", 0.8f), {"Unseen", 0.0f}}) {
        WriteResource(fmt::format("Materials/{}.material.yaml", name),
                      fmt::format("{{shader: Shaders/Overlay, values: {{_OverlayColor: "
                                  "[0.2, 0.3, 0.4, {}]}}}}",
                                  start));
        engine::SceneObject& image =
            Spawn(fmt::format("components: [UiImage: {{material: Materials/{}}}, ControlBlurMsk: "
                              "{{TargetRenderer: ., Alpha: 0.5}}]",
                              name));
        RunFrames();
        const Color overlay =
            image.GetComponent<engine::UiImage>()->GetMaterial()->GetColor("_OverlayColor");
        EXPECT_THAT(overlay, engine::IsColor({0.2f, 0.3f, 0.4f, start * 0.5f}, 0.001f));
    }
}

}  // namespace
}  // namespace game
