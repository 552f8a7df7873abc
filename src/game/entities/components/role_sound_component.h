#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/sound_instance.h"
#include "game/entities/base_component.h"
#include "game/entities/ground/ground_probe.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

class RoleController;
class SoundMaterial;
class SpacialGround;

/// Knows what a role walks on, climbs and pushes, and makes the sounds that go with each: its
/// table gives the events of every ground id that a `SoundMaterial` names.
class RoleSoundComponent final : public BaseComponent {
public:
    enum class Mode { Walk, Run, Ladder, Box, FallGround };

    /// The events of one ground id. An empty path is silence.
    struct FootstepsConfig {
        static void Describe(engine::Type<FootstepsConfig>& type);

        int GroundId() const { return _groundId; }
        const std::string& WalkEvent() const { return _walkEvent; }
        const std::string& RunEvent() const { return _runEvent; }
        const std::string& LadderEvent() const { return _ladderEvent; }
        const std::string& PushBoxEvent() const { return _pushBoxEvent; }
        const std::string& FallGround() const { return _fallGroundEvent; }

        int _groundId = 0;
        std::string _walkEvent;
        std::string _runEvent;
        std::string _ladderEvent;
        std::string _pushBoxEvent;
        std::string _fallGroundEvent;
    };

    static void Describe(engine::Type<RoleSoundComponent>& type);

    /// Once, at the role, to its end.
    void PlaySound(Mode mode);
    /// Only for the focused role. It stays where it started, and replaces one of the same mode.
    void PlayLoop(Mode mode);
    void StopLoop(Mode mode);
    bool IsLoop(Mode mode) const { return _loopInstance.contains(mode); }
    /// Walking or running, as the role's own run mode says.
    void PlayFootSound();

    /// Empty where it makes no sound: no marker, or no row of the table for its ground id.
    std::string EventOf(Mode mode) const;

    /// Null on an ordinary ground.
    engine::Ref<SpacialGround> GetSpacialGround() const { return _spacialGround; }

private:
    using Marker = engine::Ref<SoundMaterial>;

    void OnInitializeEvent() override;
    void Update() override;
    void OnDestroy() override;

    void ProbeGround();
    void MarkWhileUsing(EntityEventList start, EntityEventList end, Marker& marker);
    Marker MarkerOf(Mode mode) const;
    std::string CheckConfigs() const;

    std::vector<FootstepsConfig> _configs;
    engine::Ref<RoleController> _controller;
    Marker _groundSound;
    engine::Ref<SpacialGround> _spacialGround;
    Marker _ladderSound;
    Marker _boxSound;
    Marker _fallGroundSound;
    GroundProbe _probe{GroundProbe::Reach::FarBelow};
    std::map<Mode, engine::SoundInstance> _loopInstance;
};

void DescribeEnum(engine::Enum<RoleSoundComponent::Mode>& type);

}  // namespace game
