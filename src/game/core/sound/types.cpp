/*
 * Adds the sound components to a registry. `SingleMonoBase::FindOrCreate` throws for a class that
 * is not registered, which concerns `SoundMgr` here.
 */
#include "game/core/sound/types.h"

#include "engine/object/describe.h"
#include "game/core/sound/control_fmod_parameter.h"
#include "game/core/sound/sound_mgr.h"
#include "game/core/sound/sound_player.h"
#include "game/core/sound/trigger_fmod.h"

namespace game {

void RegisterSoundTypes(engine::TypeRegistry& types) {
    types.Add<ControlFmodParameter, SoundMgr, SoundPlayer, SoundPlayerCompatible, TriggerFMOD>();
}

}  // namespace game
