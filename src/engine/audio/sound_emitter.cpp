/*
 * Plays an event through a handle that each play replaces. Position and parameters are set before
 * the start, and LateUpdate then moves the sound along with the object. The parameters live in the
 * emitter's own list, so they carry over from one play to the next.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/audio/sound_library.h"
#include "engine/object/describe.h"

namespace engine {

void SoundEmitter::Parameter::Describe(Type<Parameter>& type) {
    type.Field("name", &Parameter::name).Field("value", &Parameter::value);
}

void SoundEmitter::Describe(Type<SoundEmitter>& type) {
    type.Field("event", &SoundEmitter::_event)
        .Field("playOnEnable", &SoundEmitter::_playOnEnable)
        .Field("parameters", &SoundEmitter::_parameters)
        .Method("Play", &SoundEmitter::Play)
        .Method("Stop", &SoundEmitter::Stop)
        .Method("TriggerCue", &SoundEmitter::TriggerCue)
        .Check(&SoundEmitter::CheckEvent);
}

/// For one that was played while inactive, and so hears no `OnDisable`.
SoundEmitter::~SoundEmitter() {
    StopIfLooping();
}

void SoundEmitter::Play() {
    Stop();
    _instance = SoundInstance::Create(_event);
    _instance.SetPosition(GetTransform().Position());
    for (const Parameter& parameter : _parameters) {
        _instance.SetParameter(parameter.name, parameter.value);
    }
    _instance.Start();
    // Must follow the start: a playback that is released while silent counts as spent, and could
    // no longer be found to start it.
    _instance.Release();
}

void SoundEmitter::Stop() {
    // Empties the handle first, so a sound that is still fading stays where it was and takes no
    // further cues or parameters.
    std::exchange(_instance, {}).Stop();
}

void SoundEmitter::TriggerCue() {
    _instance.TriggerCue();
}

bool SoundEmitter::IsPlaying() const {
    return _instance.IsPlaying();
}

void SoundEmitter::SetParameter(std::string_view name, float value) {
    const auto known = std::ranges::find(_parameters, name, &Parameter::name);
    if (known == _parameters.end()) {
        _parameters.push_back({std::string(name), value});
    } else {
        known->value = value;
    }
    _instance.SetParameter(name, value);
}

void SoundEmitter::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void SoundEmitter::LateUpdate() {
    if (IsPlaying()) {
        _instance.SetPosition(GetTransform().Position());
    }
}

void SoundEmitter::OnDisable() {
    StopIfLooping();
}

std::string SoundEmitter::CheckEvent() const {
    return CheckSoundEvent(_event);
}

void SoundEmitter::StopIfLooping() {
    // A loop that has moved on to its ending no longer counts as looping, and plays out.
    if (_instance.IsLooping()) {
        Stop();
    }
}

}  // namespace engine
