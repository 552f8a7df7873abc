#pragma once

#include <string_view>

namespace engine {

/// A fader over some sounds and over the buses below it: a handle, free to copy. On one that is
/// not valid every call does nothing.
class SoundBus {
public:
    SoundBus() = default;

    /// By a path such as "bus:/Master/Background". Invalid, after a warning, if there is none.
    static SoundBus Find(std::string_view path);

    bool IsValid() const { return _index >= 0; }

    /// Its own, whatever the buses above it have. It starts at 1 and is clamped to 0..1.
    float Volume() const;
    void SetVolume(float volume) const;

private:
    explicit SoundBus(int index) : _index(index) {}

    int _index = -1;
};

}  // namespace engine
