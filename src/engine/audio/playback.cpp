/*
 * Runs one sound on the frame clock, where a null clip means that nothing plays. Start, a cue with
 * an ending and an immediate stop all switch clips through Begin, while Advance decides when a
 * clip wraps, ends or has faded out. SendTo passes the resulting state to a voice.
 */
#include "engine/audio/playback.h"

#include "engine/audio/al/device.h"
#include "engine/audio/al/voice.h"
#include "engine/math/scalar.h"
#include "engine/object/random.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 4.0f;

}  // namespace

Playback::Playback(SoundLibrary::Entry& entry) : _entry(&entry) {
    for (const auto& [name, parameter] : Event().parameters) {
        _parameters[name] = parameter.initial;
    }
}

void Playback::Start() {
    const float variation = Event().pitchVariation;
    // Rolled once per start, so an ending keeps the pitch of its loop. A pitch of 1 with a
    // variation of 0.1 gives 0.9 to 1.1.
    _pitch = Event().pitch + (variation > 0.0f ? RandomRange(-variation, variation) : 0.0f);
    ++_entry->playCount;
    Begin(PickClip(), Event().loop);
}

void Playback::Stop(StopMode mode) {
    if (mode == StopMode::Immediate || Event().fadeOut <= 0.0f) {
        Begin(nullptr, false);
    } else if (!_fadeLeft) {
        // Set only once, so a second stop does not begin the fade again.
        _fadeLeft = Event().fadeOut;
    }
}

void Playback::TriggerCue() {
    // An ending does not loop, so a second cue cannot restart it.
    if (!IsLooping() || _fadeLeft) {
        return;
    }
    if (Event().ending) {
        Begin(Event().ending, false);
    } else {
        Stop(StopMode::FadeOut);
    }
}

float Playback::Parameter(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0.0f : found->second;
}

void Playback::SetParameter(std::string_view name, float value) {
    if (const auto found = _parameters.find(name); found != _parameters.end()) {
        found->second = value;
    }
}

void Playback::Advance(float seconds) {
    // The frame in which a sound begins had passed before it did.
    if (!IsPlaying() || std::exchange(_justBegun, false)) {
        return;
    }
    // Clip time scales with pitch, but the fade below runs in real seconds. At pitch 2 a clip of 3
    // seconds ends after 1.5.
    _time += seconds * Pitch();
    if (_fadeLeft) {
        *_fadeLeft -= seconds;
    }
    if (_fadeLeft && *_fadeLeft <= 0.0f) {
        Stop(StopMode::Immediate);
    } else if (_looping) {
        // Keeps the overshoot: 10.2 in a clip of 10 seconds goes on at 0.2.
        _time = std::fmod(_time, _clip->seconds);
    } else if (_time >= _clip->seconds) {
        // The device is a little behind, and plays what it has left.
        _voice = nullptr;
        _clip = nullptr;
    }
}

float Playback::Loudness(std::optional<Vec2> ear) const {
    if (!IsPlaying()) {
        return 0.0f;
    }
    float loudness = volume * Event().volume * FactorOf(&SoundParameter::volume);
    if (_fadeLeft) {
        loudness *= *_fadeLeft / Event().fadeOut;
    }
    if (const std::optional<Vec2> offset = OffsetFrom(ear)) {
        // With a range of 5 to 20, a distance of 10 gives (10 - 20) / (5 - 20), or two thirds.
        loudness *= InverseLerp(Event().range->y, Event().range->x, glm::length(*offset));
    }
    return loudness > 0.0f ? std::min(loudness, 1.0f) : 0.0f;
}

void Playback::SendTo(al::Device& device, float busGain, std::optional<Vec2> ear) {
    if (!IsPlaying()) {
        return;
    }
    if (!_voice) {
        // May give null while all voices are busy. It is then asked again on each step, and a late
        // voice joins in at the current time.
        _voice = device.AddVoice(_clip, _time, _looping);
    }
    if (_voice) {
        const std::optional<Vec2> offset = OffsetFrom(ear);
        const float pan = offset ? Clamp(offset->x / Event().range->y, -1.0f, 1.0f) : 0.0f;
        _voice->Set(Loudness(ear) * busGain, Pitch(), pan);
    }
}

void Playback::Begin(const Asset<SoundClip>& clip, bool looping) {
    if (_voice) {
        // The device holds its own share, so the old voice can ramp down while a new one starts.
        std::exchange(_voice, nullptr)->Cut();
    }
    _clip = clip.Get();
    _looping = looping;
    _time = 0.0;
    _fadeLeft.reset();
    _justBegun = true;
}

const Asset<SoundClip>& Playback::PickClip() {
    const int count = static_cast<int>(Event().clips.size());
    int& pick = _entry->lastPick;
    if (count == 1) {
        pick = 0;
    } else {
        // Steps on by 1 to count - 1, so the last clip cannot repeat: of 4 clips, 2 is followed by
        // 3, 0 or 1. The pick lives in the library's entry and is shared by all playbacks of the
        // event.
        pick = pick < 0 ? RandomRange(0, count) : (pick + RandomRange(1, count)) % count;
    }
    return Event().clips[pick];
}

float Playback::Pitch() const {
    // The lower bound keeps time moving forward, even where a curve falls to 0.
    return Clamp(_pitch * FactorOf(&SoundParameter::pitch), kLowestPitch, kHighestPitch);
}

float Playback::FactorOf(Curve SoundParameter::* curve) const {
    float factor = 1.0f;
    for (const auto& [name, parameter] : Event().parameters) {
        factor *= (parameter.*curve).Evaluate(Parameter(name));
    }
    return factor;
}

/// Nothing for a sound that is the same everywhere.
std::optional<Vec2> Playback::OffsetFrom(std::optional<Vec2> ear) const {
    return Event().range && position && ear ? std::optional(*position - *ear) : std::nullopt;
}

}  // namespace engine
