/*
 * Adds the emitter and listener components to the type registry it is given.
 */
#include "engine/audio/types.h"

#include "engine/audio/sound_emitter.h"
#include "engine/audio/sound_listener.h"
#include "engine/object/describe.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<SoundEmitter, SoundListener>();
}

}  // namespace engine
