#pragma once

#include "engine/assets/asset.h"
#include "engine/object/component.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace game {

/// Shows the picture in coarse pixels with few colours, as an old console would.
class PixelTools final : public engine::Component, public engine::ImageEffect {
public:
    static void Describe(engine::Type<PixelTools>& type);

    /// Whether it has a material, or could make one from its shader.
    bool Init();

    void OnRenderImage(const engine::Texture& source,
                       const engine::RenderTarget& destination) override;

private:
    engine::Asset<engine::Shader> _shader;
    std::shared_ptr<engine::Material> _material;
};

/// Shows the picture as if through water: wavering, and tinted by the depth.
class WaterCam final : public engine::Component, public engine::ImageEffect {
public:
    static void Describe(engine::Type<WaterCam>& type);

    /// Makes the material from the shader when it has none.
    void Init();
    /// What a level editor does when the component is set back to its defaults.
    void Reset() { _material = nullptr; }

    void OnRenderImage(const engine::Texture& source,
                       const engine::RenderTarget& destination) override;

private:
    engine::Asset<engine::Shader> _shader;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace game
