#pragma once

#include "engine/math/color.h"
#include "engine/object/types/enum.h"
#include "engine/render/material.h"
#include "engine/render/post_stack.h"

namespace game {

/// How many taps the rays' blur takes; each is also the shader's pass for that blur.
enum class RadialBlurQuality {
    RadialBlur_4Tap_Fatest = 0,
    RadialBlur_6Tap = 1,
    RadialBlur_8Tap_Balance = 2,
    RadialBlur_10Tap = 3,
    RadialBlur_12Tap = 4,
    RadialBlur_20Tap_Quality = 5,
    RadialBlur_30Tap_Extreme = 6,
};
void DescribeEnum(engine::Enum<RadialBlurQuality>& type);

/// Shafts of light from the bright parts of the picture, streaming from a centre: an effect of
/// the post-processing stack.
class GodRay final : public engine::PostEffectSettings {
public:
    static void Describe(engine::Type<GodRay>& type);

    std::string_view DisplayName() const override { return "GodRay"; }
    std::unique_ptr<engine::PostEffectRenderer> CreateRenderer() const override;

    float Threshold = 1.0f;  ///< 0 to 5: how bright a colour must be to give rays.
    engine::Color Tint = engine::kWhite;
    RadialBlurQuality QualityLevel = RadialBlurQuality::RadialBlur_8Tap_Balance;
    float BlurRadius = 0.6f;     ///< -1 to 1: how far the rays reach; below 0 they point inward.
    float RadialCenterX = 0.5f;  ///< 0 to 1, across the picture.
    float RadialCenterY = 0.5f;
};

/// Draws a `GodRay`: the bright colours into a small picture, that blurred toward the centre into
/// another, then both over the source.
class GodRayRenderer final : public engine::PostEffectRenderer {
public:
    static constexpr std::string_view kShaderName = "Hidden/GodRay";
    static constexpr int kColorReplacePass = 7;
    static constexpr int kComposePass = 8;
    /// Of the picture's sides: the rays are soft, so a quarter of the pixels is plenty.
    static constexpr float kScale = 0.5f;

    void Init() override;
    void Render(const engine::PostEffectSettings& settings, const engine::Texture& source,
                const engine::RenderTarget& destination) override;

private:
    std::shared_ptr<engine::Material> _material;
};

}  // namespace game
