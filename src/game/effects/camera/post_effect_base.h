#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/object/component.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace game {

/// Draws `source` into `destination` through one pass of `material`, or copies it unchanged when
/// there is no material.
void FilterImage(const engine::Material* material, const engine::Texture& source,
                 const engine::RenderTarget& destination, int pass = 0);

/// A new material of that shader, of which the caller is the only owner; null when the shader is
/// absent or the graphics device cannot run it.
std::shared_ptr<engine::Material> MakeEffectMaterial(
    const std::shared_ptr<const engine::Shader>& shader);

/// The common part of the camera filters that draw the picture through a material of their
/// shader, after writing its properties.
class PostEffectBase : public engine::Component, public engine::ImageEffect {
public:
    static void Describe(engine::Type<PostEffectBase>& type);

    /// Made from `shader` on first use, and kept for the component's life; null while it cannot be.
    engine::Material* EffectMaterial();

    static std::shared_ptr<engine::Material> GenerateMaterial(
        const engine::Asset<engine::Shader>& shader) {
        return MakeEffectMaterial(shader.Get());
    }

    void SetShader(engine::Asset<engine::Shader> value);

    void OnRenderImage(const engine::Texture& source,
                       const engine::RenderTarget& destination) override;
    /// `Scale`, once there is a material: a copy is made at the picture's own size.
    float Resolution() const override { return _material ? Scale() : 1.0f; }

protected:
    /// Before each filtering.
    virtual void WriteProperties(engine::Material& /*material*/) {}
    /// The fraction of the picture's sides at which it filters: below 1 for what is blurred
    /// anyway, which then costs a quarter or less.
    virtual float Scale() const { return 1.0f; }

private:
    engine::Asset<engine::Shader> _shader;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace game
