/*
 * Plays a role's footstep, ladder, box and landing sounds according to the surface concerned. A
 * mode picks a marker, the marker's ground id picks a config, and the config names the event; a
 * gap anywhere in that chain means silence. Update refreshes the ground markers and events set
 * those for ladder and box. One-shot sounds are let go at once, while loops are kept by mode until
 * StopLoop or OnDestroy ends them.
 */
#include "game/entities/components/role_sound_component.h"

#include <algorithm>

#include "engine/audio/sound_library.h"
#include "engine/object/describe.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/ground/ground_markers.h"
#include "game/entities/role_controller.h"

namespace game {

void DescribeEnum(engine::Enum<RoleSoundComponent::Mode>& type) {
    type.Sequence({"Walk", "Run", "Ladder", "Box", "FallGround"});
}

void RoleSoundComponent::FootstepsConfig::Describe(engine::Type<FootstepsConfig>& type) {
    type.Field("_groundId", &FootstepsConfig::_groundId)
        .Field("_walkEvent", &FootstepsConfig::_walkEvent)
        .Field("_runEvent", &FootstepsConfig::_runEvent)
        .Field("_ladderEvent", &FootstepsConfig::_ladderEvent)
        .Field("_pushBoxEvent", &FootstepsConfig::_pushBoxEvent)
        .Field("_fallGroundEvent", &FootstepsConfig::_fallGroundEvent);
}

void RoleSoundComponent::Describe(engine::Type<RoleSoundComponent>& type) {
    type.Field("_configs", &RoleSoundComponent::_configs).Check(&RoleSoundComponent::CheckConfigs);
}

void RoleSoundComponent::PlaySound(Mode mode) {
    const std::string event = EventOf(mode);
    if (event.empty()) {
        return;
    }
    const engine::SoundInstance sound = engine::SoundInstance::Create(event);
    if (sound.IsValid()) {
        sound.SetPosition(GetTransform().Position());
        sound.Start();
    }
    // Nothing here needs to stop a one-shot later, so the handle is given up right after the
    // start. PlayLoop leaves this step to StopLoop.
    sound.Release();
}

void RoleSoundComponent::PlayLoop(Mode mode) {
    // Only the focused role starts loops. The test comes before StopLoop, so a call for another
    // role leaves its running loop alone.
    if (!_controller || !_controller->IsFocusPlayer()) {
        return;
    }
    // Storing the new instance over a running one would lose the only handle that can stop it. It
    // also ends the old loop when the mode has no event on the present surface.
    StopLoop(mode);
    const std::string event = EventOf(mode);
    if (event.empty()) {
        return;
    }
    const engine::SoundInstance sound = engine::SoundInstance::Create(event);
    if (sound.IsValid()) {
        sound.SetPosition(GetTransform().Position());
        sound.Start();
    }
    // An invalid instance is stored too; StopLoop then just drops it from the map.
    _loopInstance[mode] = sound;
}

void RoleSoundComponent::StopLoop(Mode mode) {
    const auto found = _loopInstance.find(mode);
    if (found == _loopInstance.end()) {
        return;
    }
    // Copied first, because erasing the map entry destroys the one that `found` refers to.
    const engine::SoundInstance sound = found->second;
    _loopInstance.erase(found);
    if (sound.IsValid()) {
        sound.Stop(engine::StopMode::Immediate);
        sound.Release();
    }
}

void RoleSoundComponent::PlayFootSound() {
    const bool isRunning =
        _controller && _controller->RunMode() == RoleController::RunModeEnum::Run;
    // Without a controller the step counts as walking.
    PlaySound(isRunning ? Mode::Run : Mode::Walk);
}

std::string RoleSoundComponent::EventOf(Mode mode) const {
    const Marker marker = MarkerOf(mode);
    if (!marker) {
        return {};
    }
    // If two configs share a ground id, the first in the list is used.
    const auto config =
        std::ranges::find(_configs, marker->GroundId(), &FootstepsConfig::_groundId);
    if (config == _configs.end()) {
        return {};
    }
    switch (mode) {
        case Mode::Walk:
            return config->WalkEvent();
        case Mode::Run:
            return config->RunEvent();
        case Mode::Ladder:
            return config->LadderEvent();
        case Mode::Box:
            return config->PushBoxEvent();
        case Mode::FallGround:
            return config->FallGround();
    }
    return {};
}

void RoleSoundComponent::OnInitializeEvent() {
    _controller = EntityCom().GetComponentFast<RoleController>();
    if (_controller) {
        MarkWhileUsing(EntityEventList::StartLadder, EntityEventList::EndLadder, _ladderSound);
        MarkWhileUsing(EntityEventList::StartPushBox, EntityEventList::EndPushBox, _boxSound);
    }
}

void RoleSoundComponent::Update() {
    if (_controller && _probe.Update(*_controller->PhysicCom->Collider())) {
        ProbeGround();
    }
}

void RoleSoundComponent::OnDestroy() {
    // A loop has no other owner: left alone, it would sound on after the role has gone.
    while (!_loopInstance.empty()) {
        // StopLoop erases the entry it is given, so the map shrinks on each pass. The first entry
        // is fetched anew each time because the erased one's iterator is no longer valid.
        StopLoop(_loopInstance.begin()->first);
    }
    BaseComponent::OnDestroy();
}

void RoleSoundComponent::ProbeGround() {
    const auto ground = _probe.Ground();
    _groundSound = ground ? ground->GetComponent<SoundMaterial>() : nullptr;
    // Landing uses the same surface as walking, so both change together when the probe reports a
    // new result.
    _fallGroundSound = _groundSound;
    _spacialGround = ground ? ground->GetComponent<SpacialGround>() : nullptr;
}

/// The event's payload is what the role uses; its marker counts until the end event.
void RoleSoundComponent::MarkWhileUsing(EntityEventList start, EntityEventList end,
                                        Marker& marker) {
    // The handlers keep a reference to the marker after this call returns, so it has to be a
    // member; a local variable would be gone by the time an event comes.
    AddEvent(start, [&marker](const EventParam& param) {
        const auto* used = std::any_cast<engine::Ref<engine::Component>>(&param);
        // An object without a SoundMaterial clears the marker, so that the sound of the object
        // used before is not heard on this one.
        marker = used && *used ? (*used)->Owner().GetComponent<SoundMaterial>() : nullptr;
    });
    AddEvent(end, [&marker] { marker = nullptr; });
}

RoleSoundComponent::Marker RoleSoundComponent::MarkerOf(Mode mode) const {
    switch (mode) {
        case Mode::Walk:
        case Mode::Run:
            return _groundSound;
        case Mode::Ladder:
            return _ladderSound;
        case Mode::Box:
            return _boxSound;
        case Mode::FallGround:
            return _fallGroundSound;
    }
    return nullptr;
}

std::string RoleSoundComponent::CheckConfigs() const {
    for (const FootstepsConfig& config : _configs) {
        for (const std::string* event :
             {&config._walkEvent, &config._runEvent, &config._ladderEvent, &config._pushBoxEvent,
              &config._fallGroundEvent}) {
            // The first mistake found ends the check and is returned; an empty result means that
            // no config has one.
            if (std::string mistake = engine::CheckSoundEvent(*event); !mistake.empty()) {
                return mistake;
            }
        }
    }
    return {};
}

}  // namespace game
