#include "game/effects/dust/particle_open_feedback.h"

#include "engine/object/describe.h"
#include "engine/physics/collider_shapes.h"

namespace game {

void ParticleOpenFeedback::Describe(engine::Type<ParticleOpenFeedback>& type) {
    type.Field("_Particle", &ParticleOpenFeedback::_Particle);
}

void ParticleOpenFeedback::OnEnable() {
    _PE.clear();
    for (const auto& system : _Particle) {
        _PE.push_back(system ? system->Emission() : engine::ParticleEmission());
    }
    Box = Owner().GetComponent<engine::BoxCollider>();
    if (!Box) {
        return;
    }
    const engine::Vec2 at = GetTransform().Position();
    const engine::Vec2 center = at + Box->Offset();
    const engine::Vec2 half = Box->Size() * 0.5f;
    Left = center.x - half.x;
    Right = center.x + half.x;
    Up = center.y + half.y;
    Down = center.y - half.y;
}

void ParticleOpenFeedback::Update() {
    for (std::size_t i = 0; i < _Particle.size() && i < _PE.size(); ++i) {
        if (const auto& system = _Particle[i]) {
            const engine::Vec2 at = system->GetTransform().Position();
            _PE[i].SetEnabled(InBox(at.x, at.y));
        }
    }
}

}  // namespace game
