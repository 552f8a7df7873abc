/*
 * Keeps the mixer's set of listeners in step with which of them are enabled.
 */
#include "engine/audio/sound_listener.h"

#include "engine/audio/mixer.h"

namespace engine {

void SoundListener::OnEnable() {
    Service<Mixer>().AddListener(this);
}

void SoundListener::OnDisable() {
    Service<Mixer>().RemoveListener(this);
}

}  // namespace engine
