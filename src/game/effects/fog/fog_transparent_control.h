#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/object/component.h"
#include "engine/object/routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class FogTransparentParticle;

/// A group of fog systems that clear round the main role: once Velmor is in the level and the
/// player may act, each system gets a `FogTransparentParticle` and the role carries a trigger in
/// which the fog's particles thin out.
class FogTransparentControl final : public engine::Component {
public:
    /// What the main role's live object is called.
    static constexpr std::string_view kMainRoleName = "101:Velmor(Clone)";

    static void Describe(engine::Type<FogTransparentControl>& type);

    /// Attaches the fog to the main role.
    void Init();

    engine::Ref<engine::Transform> Target() const { return MainTarget; }
    const std::vector<engine::Ref<FogTransparentParticle>>& Particles() const { return FTPS; }

private:
    void OnEnable() override;
    void Update() override;

    engine::Routine WaitForMainRole();
    engine::Routine Refresh();
    void Attach(engine::ParticleSystem& fog);

    std::vector<engine::Ref<engine::ParticleSystem>> _Fog;
    int _transparency = 10;  ///< 0..255.
    float TransparentRange = 3.0f;
    float MinTransparentRange = 0.5f;
    engine::Ref<engine::Transform> _Player;
    engine::Asset<engine::Template> _ParticleTriggerPrefab;
    std::vector<engine::Ref<FogTransparentParticle>> FTPS;
    engine::Ref<engine::Transform> MainTarget;
    bool FinishInit = false;
};

}  // namespace game
