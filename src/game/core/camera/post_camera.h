#pragma once

#include "engine/object/signal.h"
#include "engine/render/image_effect.h"
#include "game/core/singles/single_mono.h"

namespace game {

/// Lends its camera's finished picture to effects that sit elsewhere. It is enabled only while it
/// has any, since even a plain copy costs a pass over the screen.
class PostCamera final : public SingleMono<PostCamera>, public engine::ImageEffect {
public:
    using Callback = std::function<void(const engine::Texture&, const engine::RenderTarget&)>;

    /// The callback must fill the destination, which has that share of the picture's sides, or
    /// more when another callback asks for more. It ends with its owner at the latest.
    void AddOnRenderImageCallback(const engine::Object& owner, Callback callback,
                                  float resolution = 1.0f);
    void RemoveOnRenderImageCallback(const engine::Object& owner);

    void OnRenderImage(const engine::Texture& source,
                       const engine::RenderTarget& destination) override;
    float Resolution() const override;

private:
    void Update() override { SetEnabled(_onRenderImage.HasListeners()); }

    engine::Signal<const engine::Texture&, const engine::RenderTarget&> _onRenderImage;
    std::vector<std::pair<engine::InstanceId, float>> _resolutions;  ///< By owner.
};

}  // namespace game
