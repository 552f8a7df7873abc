/*
 * Looks the playback up by its id on every call and keeps no pointer, so a handle can outlast its
 * sound. Once the id leads nowhere, setters and actions do nothing and getters give false or 0.
 */
#include "engine/audio/sound_instance.h"

#include "engine/audio/mixer.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

/// A handle may outlive the mixer, while the application shuts down.
Playback* Find(std::uint64_t id) {
    Mixer* mixer = Application::Exists() ? Application::Current().FindService<Mixer>() : nullptr;
    return mixer ? mixer->FindPlayback(id) : nullptr;
}

}  // namespace

SoundInstance SoundInstance::Create(std::string_view eventPath) {
    // An empty path skips the mixer, and so draws no warning about a missing event.
    return SoundInstance(eventPath.empty() ? 0 : Service<Mixer>().CreatePlayback(eventPath));
}

bool SoundInstance::IsValid() const {
    // Not the same as playing: until it is released, a playback stays valid after its sound ends
    // and can be started again.
    return Find(_id) != nullptr;
}

bool SoundInstance::IsPlaying() const {
    const Playback* playback = Find(_id);
    return playback && playback->IsPlaying();
}

bool SoundInstance::IsLooping() const {
    const Playback* playback = Find(_id);
    return playback && playback->IsLooping();
}

void SoundInstance::Start() const {
    if (Playback* playback = Find(_id)) {
        playback->Start();
    }
}

void SoundInstance::Stop(StopMode mode) const {
    if (Playback* playback = Find(_id)) {
        playback->Stop(mode);
    }
}

void SoundInstance::TriggerCue() const {
    if (Playback* playback = Find(_id)) {
        playback->TriggerCue();
    }
}

void SoundInstance::Release() const {
    if (Playback* playback = Find(_id)) {
        // Only marks it. A sound under way plays on and can still be steered; if nothing is
        // playing, the handle is invalid from here on.
        playback->released = true;
    }
}

float SoundInstance::Volume() const {
    const Playback* playback = Find(_id);
    return playback ? playback->volume : 0.0f;
}

void SoundInstance::SetVolume(float volume) const {
    if (Playback* playback = Find(_id)) {
        playback->volume = Clamp01(volume);
    }
}

float SoundInstance::Parameter(std::string_view name) const {
    const Playback* playback = Find(_id);
    return playback ? playback->Parameter(name) : 0.0f;
}

void SoundInstance::SetParameter(std::string_view name, float value) const {
    if (Playback* playback = Find(_id)) {
        playback->SetParameter(name, value);
    }
}

void SoundInstance::SetPosition(Vec3 position) const {
    if (Playback* playback = Find(_id)) {
        // Only x and y count for distance. Until the first call there is no position, and the
        // sound is neither panned nor dimmed by distance.
        playback->position = Vec2(position);
    }
}

}  // namespace engine
