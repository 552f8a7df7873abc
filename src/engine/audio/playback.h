#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_library.h"

namespace engine {

namespace al {
class Device;
class Voice;
}  // namespace al

/// What a `SoundInstance` stands for. It keeps its own time by the frame clock, and a device only
/// follows it: whether and when a sound ends never depends on the hardware.
class Playback {
public:
    explicit Playback(SoundLibrary::Entry& entry);

    const SoundEvent& Event() const { return *_entry->event; }
    bool IsPlaying() const { return _clip != nullptr; }
    bool IsLooping() const { return IsPlaying() && _looping; }

    void Start();
    void Stop(StopMode mode);
    void TriggerCue();

    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value);

    void Advance(float seconds);

    /// From 0 to 1, before its bus. `ear` is the listener's position.
    float Loudness(std::optional<Vec2> ear) const;

    /// Has the device play it as it is now.
    void SendTo(al::Device& device, float busGain, std::optional<Vec2> ear);

    float volume = 1.0f;
    std::optional<Vec2> position;
    bool released = false;

private:
    void Begin(const Asset<SoundClip>& clip, bool looping);
    const Asset<SoundClip>& PickClip();
    float Pitch() const;
    float FactorOf(Curve SoundParameter::* curve) const;
    std::optional<Vec2> OffsetFrom(std::optional<Vec2> ear) const;

    SoundLibrary::Entry* _entry;
    std::map<std::string, float, std::less<>> _parameters;

    std::shared_ptr<const SoundClip> _clip;
    std::shared_ptr<al::Voice> _voice;
    double _time = 0.0;  ///< Into the clip.
    float _pitch = 1.0f;
    std::optional<float> _fadeLeft;
    bool _looping = false;
    bool _justBegun = false;
};

}  // namespace engine
