#pragma once

#include "game/effects/camera/post_effect_base.h"

namespace game {

/// Smears the picture toward a centre, as if the camera rushed at it.
class RadialBlurEffect final : public PostEffectBase {
public:
    static void Describe(engine::Type<RadialBlurEffect>& type);

    /// Meant to lie in 0 to 0.05, a share of the way to the centre for each tap. A template sets
    /// it: the value it starts with smears the whole picture.
    float blurFactor = 1.0f;
    engine::Vec2 blurCenter{0.5f, 0.5f};  ///< On the picture, 0 to 1 across and up.

    /// With no factor every tap falls on the pixel itself.
    bool PassesThrough() const override { return blurFactor == 0.0f; }

private:
    void WriteProperties(engine::Material& material) override;
    float Scale() const override { return 0.5f; }
};

/// The radial blur with each colour smeared by its own share of the way, which splits the colours
/// at the edges. It filters the picture that the post-processing camera lends, wherever it sits.
class RadialBlurEffect_ColorOffset final : public PostEffectBase {
public:
    static void Describe(engine::Type<RadialBlurEffect_ColorOffset>& type);

    /// It takes no part in the filters of a camera that it may sit on.
    bool PassesThrough() const override { return true; }

    float blurFactor = 1.0f;   ///< As the plain radial blur's.
    float uv_R_Offset = 1.0f;  ///< 0.1 to 2: how far red is smeared, against the factor.
    float uv_G_Offset = 1.0f;
    float uv_B_Offset = 1.0f;
    engine::Vec2 blurCenter{0.5f, 0.5f};

private:
    void OnEnable() override;
    void OnDisable() override;
    void WriteProperties(engine::Material& material) override;
    /// Its thirty taps smear every colour over a long way, so a quarter of the sides keeps all
    /// that it shows, at a sixteenth of the pixels.
    float Scale() const override { return 0.25f; }
};

}  // namespace game
