#include "game/effects/camera/control_distort_effect.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "game/effects/camera/distort_effect.h"

namespace game {

void ControlDistortEffect::Describe(engine::Type<ControlDistortEffect>& type) {
    type.Field("Open", &ControlDistortEffect::Open)
        .Field("_target", &ControlDistortEffect::_target)
        .Field("DistortTimeFactor", &ControlDistortEffect::DistortTimeFactor)
        .Field("DistortStrength", &ControlDistortEffect::DistortStrength)
        .Field("NoiseTexture", &ControlDistortEffect::NoiseTexture)
        .Field("_shader", &ControlDistortEffect::_shader);
}

void ControlDistortEffect::Update() {
    if (!Open) {
        if (_target) {
            _target->DistortStrength = 0.0f;
        }
        return;
    }
    if (!_target) {
        _target = FindTarget();
        if (!_target) {
            return;
        }
    }
    _target->DistortTimeFactor = DistortTimeFactor;
    _target->DistortStrength = DistortStrength;
}

engine::Ref<DistortEffect> ControlDistortEffect::FindTarget() const {
    const engine::Ref<engine::SceneObject> camera = engine::FindObject("GameCamera");
    if (!camera) {
        return nullptr;
    }
    if (const engine::Ref<DistortEffect> existing = camera->GetComponent<DistortEffect>()) {
        return existing;
    }
    auto& added = camera->AddComponent<DistortEffect>();
    added.NoiseTexture = NoiseTexture;
    added.DistortStrength = 0.0f;
    added.SetShader(_shader);
    return added;
}

}  // namespace game
