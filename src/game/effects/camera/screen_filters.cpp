#include "game/effects/camera/screen_filters.h"

#include "engine/object/describe.h"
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
    // The shader takes each coarse pixel's colour from the picture at its middle, in one pass.
    FilterImage(Init() ? _material.get() : nullptr, source, destination);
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
