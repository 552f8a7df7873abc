#include "game/effects/camera/god_ray.h"

#include "engine/object/describe.h"
#include "engine/render/graphics.h"
#include "game/effects/camera/post_effect_base.h"

namespace game {

namespace {
// The shader's own names, which it is given under.
constexpr std::string_view kParams = "_Params";
constexpr std::string_view kBlurTex = "_BlurTex";
constexpr std::string_view kBlurTint = "_BlurTint";
}  // namespace

void DescribeEnum(engine::Enum<RadialBlurQuality>& type) {
    using enum RadialBlurQuality;
    type.Value("RadialBlur_4Tap_Fatest", RadialBlur_4Tap_Fatest)
        .Value("RadialBlur_6Tap", RadialBlur_6Tap)
        .Value("RadialBlur_8Tap_Balance", RadialBlur_8Tap_Balance)
        .Value("RadialBlur_10Tap", RadialBlur_10Tap)
        .Value("RadialBlur_12Tap", RadialBlur_12Tap)
        .Value("RadialBlur_20Tap_Quality", RadialBlur_20Tap_Quality)
        .Value("RadialBlur_30Tap_Extreme", RadialBlur_30Tap_Extreme);
}

void GodRay::Describe(engine::Type<GodRay>& type) {
    type.Base<engine::PostEffectSettings>()
        .Field("Threshold", &GodRay::Threshold)
        .Field("Tint", &GodRay::Tint)
        .Field("QualityLevel", &GodRay::QualityLevel)
        .Field("BlurRadius", &GodRay::BlurRadius)
        .Field("RadialCenterX", &GodRay::RadialCenterX)
        .Field("RadialCenterY", &GodRay::RadialCenterY);
}

std::unique_ptr<engine::PostEffectRenderer> GodRay::CreateRenderer() const {
    return std::make_unique<GodRayRenderer>();
}

void GodRayRenderer::Init() {
    _material = MakeEffectMaterial(engine::Shader::Find(kShaderName));
}

void GodRayRenderer::Render(const engine::PostEffectSettings& settings,
                            const engine::Texture& source,
                            const engine::RenderTarget& destination) {
    engine::Graphics& graphics = engine::Service<engine::Graphics>();
    if (!_material) {
        graphics.Blit(source, destination);
        return;
    }
    const auto& rays = static_cast<const GodRay&>(settings);
    _material->SetVector(
        kParams, {rays.BlurRadius * 0.02f, rays.RadialCenterX, rays.RadialCenterY, rays.Threshold});
    _material->SetColor(kBlurTint, rays.Tint);

    const engine::Vec2i size =
        glm::max(engine::Vec2i(engine::Vec2(destination.Size()) * kScale), 1);
    const auto colorReplace = graphics.Temporary(size);
    const auto blur = graphics.Temporary(size);
    graphics.Blit(source, *colorReplace, _material.get(), kColorReplacePass);
    graphics.Blit(*colorReplace, *blur, _material.get(), static_cast<int>(rays.QualityLevel));
    _material->SetTexture(kBlurTex, blur);
    graphics.Blit(source, destination, _material.get(), kComposePass);
    // The temporaries go back to the pool, and the material must not keep one from it.
    _material->SetTexture(kBlurTex, nullptr);
}

}  // namespace game
