#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/particle_system.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Lets particle systems emit only while they stand inside its box, whose bounds it takes once,
/// when it becomes active.
class ParticleOpenFeedback final : public engine::Component {
public:
    static void Describe(engine::Type<ParticleOpenFeedback>& type);

    /// Strictly inside the bounds taken at activation.
    bool InBox(float x, float y) const { return Left < x && x < Right && Down < y && y < Up; }

private:
    void OnEnable() override;
    void Update() override;

    std::vector<engine::Ref<engine::ParticleSystem>> _Particle;
    std::vector<engine::ParticleEmission> _PE;
    engine::Ref<engine::BoxCollider> Box;
    float Left = 0.0f;
    float Right = 0.0f;
    float Up = 0.0f;
    float Down = 0.0f;
};

}  // namespace game
