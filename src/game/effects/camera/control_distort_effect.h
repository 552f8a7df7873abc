#pragma once

#include "engine/assets/asset.h"
#include "engine/object/component.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace game {

class DistortEffect;

/// A switch for the distortion of the game camera: while `Open` it gives the camera's distortion
/// its own settings on every frame, adding one to the camera if need be; closed, it takes the
/// strength away and leaves the distortion in place.
class ControlDistortEffect final : public engine::Component {
public:
    static void Describe(engine::Type<ControlDistortEffect>& type);

    bool Open = false;

private:
    void Update() override;
    /// The game camera's, which it is given if it has none; null without a game camera.
    engine::Ref<DistortEffect> FindTarget() const;

    engine::Ref<DistortEffect> _target;
    float DistortTimeFactor = 0.15f;
    float DistortStrength = 0.0f;
    engine::Asset<engine::Texture> NoiseTexture;
    engine::Asset<engine::Shader> _shader;
};

}  // namespace game
