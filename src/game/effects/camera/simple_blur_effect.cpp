#include "game/effects/camera/simple_blur_effect.h"

#include "engine/object/describe.h"

namespace game {

void SimpleBlurEffect::Describe(engine::Type<SimpleBlurEffect>& type) {
    type.Base<PostEffectBase>().Field("BlurRadius", &SimpleBlurEffect::BlurRadius);
}

void SimpleBlurEffect::WriteProperties(engine::Material& material) {
    material.SetFloat("_BlurRadius", BlurRadius);
}

}  // namespace game
