#include "game/effects/camera/distort_effect.h"

#include "engine/object/describe.h"

namespace game {

void DistortEffect::Describe(engine::Type<DistortEffect>& type) {
    type.Base<PostEffectBase>()
        .Field("DistortTimeFactor", &DistortEffect::DistortTimeFactor)
        .Field("DistortStrength", &DistortEffect::DistortStrength)
        .Field("NoiseTexture", &DistortEffect::NoiseTexture)
        .Field("_SetOffect", &DistortEffect::_SetOffect);
}

void DistortEffect::WriteProperties(engine::Material& material) {
    const float set = DistortStrength * _SetOffect;
    material.SetTexture("_NoiseTex", NoiseTexture.Get());
    material.SetFloat("_DistortTimeFactor", DistortTimeFactor);
    material.SetFloat("_DistortStrength", DistortStrength);
    material.SetVector("_Set", {set, set, 0.0f, 0.0f});
}

}  // namespace game
