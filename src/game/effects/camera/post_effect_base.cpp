#include "game/effects/camera/post_effect_base.h"

#include "engine/object/describe.h"
#include "engine/render/graphics.h"

namespace game {

void FilterImage(const engine::Material* material, const engine::Texture& source,
                 const engine::RenderTarget& destination, int pass) {
    engine::Service<engine::Graphics>().Blit(source, destination, material, material ? pass : 0);
}

std::shared_ptr<engine::Material> MakeEffectMaterial(
    const std::shared_ptr<const engine::Shader>& shader) {
    if (!shader || !engine::Service<engine::Graphics>().Supports(*shader)) {
        return nullptr;
    }
    return std::make_shared<engine::Material>(shader, engine::Blend::Replace);
}

void PostEffectBase::Describe(engine::Type<PostEffectBase>& type) {
    type.Field("shader", &PostEffectBase::_shader);
}

engine::Material* PostEffectBase::EffectMaterial() {
    if (!_material) {
        _material = GenerateMaterial(_shader);
    }
    return _material.get();
}

void PostEffectBase::SetShader(engine::Asset<engine::Shader> value) {
    _shader = std::move(value);
    _material = nullptr;
}

void PostEffectBase::OnRenderImage(const engine::Texture& source,
                                   const engine::RenderTarget& destination) {
    engine::Material* material = EffectMaterial();
    if (material) {
        WriteProperties(*material);
    }
    FilterImage(material, source, destination);
}

}  // namespace game
