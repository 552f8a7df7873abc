/*
 * Forwards to the mixer by index, so the handle holds no volume itself and all copies of it see
 * the same value.
 */
#include "engine/audio/sound_bus.h"

#include "engine/audio/mixer.h"
#include "engine/math/scalar.h"

namespace engine {

SoundBus SoundBus::Find(std::string_view path) {
    return SoundBus(Service<Mixer>().FindBus(path));
}

float SoundBus::Volume() const {
    return IsValid() ? Service<Mixer>().BusVolume(_index) : 0.0f;
}

void SoundBus::SetVolume(float volume) const {
    if (IsValid()) {
        Service<Mixer>().SetBusVolume(_index, Clamp01(volume));
    }
}

}  // namespace engine
