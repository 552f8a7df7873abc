#pragma once

#include "engine/object/component.h"

namespace engine {
class UiImage;
}

namespace game {

/// Fades the overlay colour of a blurring image's material, from the opacity that it has at the
/// start, by `Alpha`, which animations drive.
class ControlBlurMsk final : public engine::Component {
public:
    static void Describe(engine::Type<ControlBlurMsk>& type);

    float Alpha = 1.0f;  ///< 0 to 1, of the opacity at the start.

private:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::UiImage> TargetRenderer;
    float StartAlpha = 0.0f;
};

}  // namespace game
