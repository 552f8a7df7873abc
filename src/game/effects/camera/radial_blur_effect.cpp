#include "game/effects/camera/radial_blur_effect.h"

#include "engine/object/describe.h"
#include "game/core/camera/post_camera.h"

namespace game {

void RadialBlurEffect::Describe(engine::Type<RadialBlurEffect>& type) {
    type.Base<PostEffectBase>()
        .Field("blurFactor", &RadialBlurEffect::blurFactor)
        .Field("blurCenter", &RadialBlurEffect::blurCenter);
}

void RadialBlurEffect::WriteProperties(engine::Material& material) {
    material.SetFloat("_BlurFactor", blurFactor);
    material.SetVector("_BlurCenter", {blurCenter, 0.0f, 0.0f});
}

void RadialBlurEffect_ColorOffset::Describe(engine::Type<RadialBlurEffect_ColorOffset>& type) {
    type.Base<PostEffectBase>()
        .Field("blurFactor", &RadialBlurEffect_ColorOffset::blurFactor)
        .Field("uv_R_Offset", &RadialBlurEffect_ColorOffset::uv_R_Offset)
        .Field("uv_G_Offset", &RadialBlurEffect_ColorOffset::uv_G_Offset)
        .Field("uv_B_Offset", &RadialBlurEffect_ColorOffset::uv_B_Offset)
        .Field("blurCenter", &RadialBlurEffect_ColorOffset::blurCenter);
}

void RadialBlurEffect_ColorOffset::OnEnable() {
    PostCamera::Instance().AddOnRenderImageCallback(
        *this,
        [self = engine::Ref(*this)](const engine::Texture& source,
                                    const engine::RenderTarget& destination) {
            self->PostEffectBase::OnRenderImage(source, destination);
        },
        EffectMaterial() ? Scale() : 1.0f);
}

void RadialBlurEffect_ColorOffset::OnDisable() {
    if (const engine::Ref<PostCamera> camera = PostCamera::Existing()) {
        camera->RemoveOnRenderImageCallback(*this);
    }
}

void RadialBlurEffect_ColorOffset::WriteProperties(engine::Material& material) {
    material.SetFloat("_BlurFactor", blurFactor);
    material.SetVector("_BlurCenter", {blurCenter, 0.0f, 0.0f});
    material.SetVector("_UV_Offset", {uv_R_Offset, uv_G_Offset, uv_B_Offset, 0.0f});
}

}  // namespace game
