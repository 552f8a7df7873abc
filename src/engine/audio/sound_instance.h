#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

enum class StopMode {
    FadeOut,  ///< Over the event's own `fadeOut`.
    Immediate,
};

/// One use of a sound event: a handle, free to copy. On one that is not valid every call does
/// nothing. Sounds run on unscaled time, and behave the same when there is no device to hear them.
///
///     const SoundInstance bell = SoundInstance::Create("event:/SFX/Bell");
///     bell.Start();
///     bell.Release();
class SoundInstance {
public:
    SoundInstance() = default;

    /// It waits for `Start`, and lasts until `Release`. An empty path gives an invalid handle, and
    /// so does, after a warning, one that no bank has.
    static SoundInstance Create(std::string_view eventPath);

    bool IsValid() const;

    /// From `Start` until it has ended or faded out.
    bool IsPlaying() const;
    bool IsLooping() const;

    /// From the beginning, also when it is playing.
    void Start() const;
    void Stop(StopMode mode = StopMode::FadeOut) const;

    /// Lets a looping sound leave its loop and play its ending.
    void TriggerCue() const;

    /// Frees it as soon as it is not playing. Until then the handle still works.
    void Release() const;

    /// A factor on the event's own volume. It is clamped to 0..1.
    float Volume() const;
    void SetVolume(float volume) const;

    /// A parameter that the event does not have is ignored, and reads as 0.
    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value) const;

    /// Where in the world it sounds. That matters only to an event with a `range`.
    void SetPosition(Vec3 position) const;

    bool operator==(const SoundInstance&) const = default;

private:
    explicit SoundInstance(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

}  // namespace engine
