/*
 * Hooks a list of fog systems up to the main role. Enabling starts a routine that polls until the
 * role can be found and the player is enabled, then stores the role in MainTarget and calls Init.
 * Init copies the fade settings onto each system's FogTransparentParticle, has Attach register the
 * role's trigger with the system, and ends by starting Refresh, which switches the fog objects off
 * for a frame. The fading itself happens in FogTransparentParticle, which measures from the
 * _Player handed over here.
 */
#include "game/effects/fog/fog_transparent_control.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/core/game_state.h"
#include "game/core/log.h"
#include "game/effects/fog/fog_transparent_particle.h"

namespace game {

namespace {

engine::Ref<engine::Transform> FindMainRole() {
    const engine::Ref<engine::SceneObject> role =
        engine::FindObject(FogTransparentControl::kMainRoleName);
    return role ? engine::Ref<engine::Transform>(role->GetTransform()) : nullptr;
}

}  // namespace

void FogTransparentControl::Describe(engine::Type<FogTransparentControl>& type) {
    type.Field("_Fog", &FogTransparentControl::_Fog)
        .Field("_transparency", &FogTransparentControl::_transparency)
        .Field("TransparentRange", &FogTransparentControl::TransparentRange)
        .Field("MinTransparentRange", &FogTransparentControl::MinTransparentRange)
        .Field("_ParticleTriggerPrefab", &FogTransparentControl::_ParticleTriggerPrefab)
        .Field("FinishInit", &FogTransparentControl::FinishInit)
        .Method("Init", &FogTransparentControl::Init);
}

void FogTransparentControl::OnEnable() {
    StartRoutine(WaitForMainRole());
}

engine::Routine FogTransparentControl::WaitForMainRole() {
    while (!FindMainRole() || !GameState::IsEnabledPlayer()) {
        co_await engine::NextFrame();
    }
    MainTarget = FindMainRole();
    Init();
}

// May run again: the settings are copied anew, and FTPS takes no component twice.
void FogTransparentControl::Init() {
    if (_Fog.empty()) {
        return;
    }
    for (const engine::Ref<engine::ParticleSystem>& fog : _Fog) {
        if (!fog) {
            continue;
        }
        FogTransparentParticle& particle = fog->Owner().GetOrAddComponent<FogTransparentParticle>();
        particle._transparency = _transparency;
        particle.TransparentRange = TransparentRange;
        particle.MinTransparentRange = MinTransparentRange;
        // The lookup by name comes first; MainTarget stands in only when that finds nothing, and
        // it must still bear the role's name to be accepted.
        _Player = FindMainRole();
        if (!_Player) {
            _Player = MainTarget;
        }
        if (!_Player || _Player->Owner().Name() != kMainRoleName) {
            Log::Waring(fmt::format("未找到Velmor，改为依附{}",
                                    _Player ? _Player->Owner().Name() : std::string()));
            // Leaves the whole loop, so the systems after this one stay unattached and Refresh
            // does not start.
            return;
        }
        particle._Player = _Player;
        Attach(*fog);
        if (std::ranges::find(FTPS, engine::Ref<FogTransparentParticle>(particle)) == FTPS.end()) {
            FTPS.push_back(particle);
        }
    }
    StartRoutine(Refresh());
}

/// Gives the system the trigger that the role carries, which is made for the first of them.
void FogTransparentControl::Attach(engine::ParticleSystem& fog) {
    const auto prefab = _ParticleTriggerPrefab.Get();
    if (!prefab) {
        Log::Error("未分配碰撞体预设", &Owner());
        return;
    }
    engine::Ref<engine::SceneObject> trigger;
    // A child counts as the trigger if it carries a FogTransparentParticle, so the prefab's root
    // needs one for later systems to share the trigger made for the first.
    for (const auto& child : _Player->Owner().Children()) {
        if (child->GetComponent<FogTransparentParticle>()) {
            trigger = child;
            break;
        }
    }
    if (!trigger) {
        trigger = engine::Instantiate(prefab->Root(), _Player->Owner());
        trigger->GetTransform().SetLocalPosition(engine::Vec2());
    }
    if (const auto collider = trigger->GetComponent<engine::Collider>()) {
        fog.AddTriggerCollider(collider);
    }
    // FogTransparentParticle takes the distance from the role's Position() to the particle's own
    // position, so both have to be in the same space.
    fog.SetWorldSpace(true);
    fog.SetTriggersEnabled(true);
    fog.Play();
}

/// Starts the fog afresh, so that every particle is made in the world's space.
engine::Routine FogTransparentControl::Refresh() {
    // A copy, so that the systems switched off before the wait are the ones switched on after it,
    // even if _Fog changes in between.
    const std::vector<engine::Ref<engine::ParticleSystem>> fogs = _Fog;
    for (const auto& fog : fogs) {
        if (fog) {
            fog->Owner().SetActive(false);
        }
    }
    co_await engine::NextFrame();
    for (const auto& fog : fogs) {
        if (fog) {
            fog->Owner().SetActive(true);
        }
    }
}

void FogTransparentControl::Update() {
    if (!FinishInit) {
        return;
    }
    if (MainTarget) {
        for (const auto& particle : FTPS) {
            if (particle) {
                particle->_Player = MainTarget;
            }
        }
    } else {
        // A role found here reaches the particles on a later frame, through the branch above.
        MainTarget = FindMainRole();
    }
}

}  // namespace game
