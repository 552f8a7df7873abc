#pragma once

#include "game/effects/camera/post_effect_base.h"

namespace game {

/// Softens the whole picture evenly, at half its size.
class SimpleBlurEffect final : public PostEffectBase {
public:
    static void Describe(engine::Type<SimpleBlurEffect>& type);

    float BlurRadius = 1.0f;  ///< How far apart the samples lie, in pixels of the picture.

    /// With no radius every sample falls on the pixel itself.
    bool PassesThrough() const override { return BlurRadius == 0.0f; }

private:
    void WriteProperties(engine::Material& material) override;
    float Scale() const override { return 0.5f; }
};

}  // namespace game
