#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/render/particle_system.h"

namespace game {

/// Thins the particles of a fog system as they come near the main role: those inside the role's
/// trigger fade towards `_transparency` with closeness, and those that leave it get their colour
/// back.
class FogTransparentParticle final : public engine::Component,
                                     public engine::ParticleTriggerListener {
public:
    static void Describe(engine::Type<FogTransparentParticle>& type);

    /// The opacity, 0..255, of a particle that far from the role whose own is `defaultAlpha`; none
    /// at or beyond the range, where it keeps its own.
    static std::optional<int> AlphaAt(float distance, int defaultAlpha, int transparency,
                                      float range, float minRange);

    engine::Color DefaultColor;
    int _transparency = 10;  ///< 0..255.
    float TransparentRange = 3.0f;
    float MinTransparentRange = 0.5f;
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::Transform> _Player;

private:
    void Awake() override;
    void OnParticleTrigger() override;

    std::vector<engine::Particle> Inside;
    std::vector<engine::Particle> exit;
};

}  // namespace game
