#include "game/effects/camera/control_blur_msk.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/ui_image.h"

namespace game {

namespace {
constexpr std::string_view kOverlayColor = "_OverlayColor";
}

void ControlBlurMsk::Describe(engine::Type<ControlBlurMsk>& type) {
    type.Field("Alpha", &ControlBlurMsk::Alpha)
        .Field("TargetRenderer", &ControlBlurMsk::TargetRenderer)
        .Field("StartAlpha", &ControlBlurMsk::StartAlpha);
}

void ControlBlurMsk::Awake() {
    if (TargetRenderer) {
        if (const engine::Material* material = TargetRenderer->GetMaterial()) {
            StartAlpha = material->GetColor(kOverlayColor).a;
        }
    }
}

void ControlBlurMsk::Update() {
    if (!TargetRenderer || StartAlpha == 0.0f) {
        return;
    }
    engine::Material& material = TargetRenderer->OwnMaterial();
    material.SetColor(kOverlayColor,
                      material.GetColor(kOverlayColor).WithAlpha(Alpha * StartAlpha));
}

}  // namespace game
