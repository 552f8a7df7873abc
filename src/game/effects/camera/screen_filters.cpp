#include "game/effects/camera/screen_filters.h"

#include "engine/object/describe.h"
#include "engine/render/graphics.h"
#include "game/effects/camera/post_effect_base.h"

namespace game {

void PixelTools::Describe(engine::Type<PixelTools>& type) {
    type.Field("_shader", &PixelTools::_shader);
}

bool PixelTools::Init() {
    if (!_material) {
        _material = MakeEffectMaterial(_shader.Get());
    }
    return _material != nullptr;
}

void PixelTools::OnRenderImage(const engine::Texture& source,
                               const engine::RenderTarget& destination) {
    if (!Init()) {
        FilterImage(nullptr, source, destination);
        return;
    }
    // The picture shrinks to one texel for each coarse pixel; the shader then shows each texel
    // as a square, rather than letting the stretch blur them together.
    constexpr int kPixelSize = 6;
    engine::Graphics& graphics = engine::Service<engine::Graphics>();
    const auto coarse = graphics.Temporary(glm::max(destination.Size() / kPixelSize, 1));
    graphics.Blit(source, *coarse);
    graphics.Blit(*coarse, destination, _material.get());
}

void WaterCam::Describe(engine::Type<WaterCam>& type) {
    type.Field("_shader", &WaterCam::_shader);
}

void WaterCam::Init() {
    if (!_material) {
        _material = MakeEffectMaterial(_shader.Get());
    }
}

void WaterCam::OnRenderImage(const engine::Texture& source,
                             const engine::RenderTarget& destination) {
    Init();
    FilterImage(_material.get(), source, destination);
}

}  // namespace game
