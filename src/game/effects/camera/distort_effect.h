#pragma once

#include "game/effects/camera/post_effect_base.h"

namespace game {

/// Shimmers the picture by offsets read from a noise texture that drifts with time, as air does
/// over a fire.
class DistortEffect final : public PostEffectBase {
public:
    static void Describe(engine::Type<DistortEffect>& type);

    /// With no strength the picture stays as it is, and the filter need not run.
    bool PassesThrough() const override { return DistortStrength == 0.0f; }

    float DistortTimeFactor = 0.15f;  ///< 0 to 1: how fast the noise drifts.
    float DistortStrength = 0.0f;     ///< 0 to 0.2: the largest offset, as a share of the picture.
    engine::Asset<engine::Texture> NoiseTexture;

private:
    void WriteProperties(engine::Material& material) override;

    float _SetOffect = 0.6f;  ///< The noise's middle, which the offsets are taken from.
};

}  // namespace game
