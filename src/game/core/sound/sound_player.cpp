/*
 * Hands an event path and the component's owner to `GameUtil::PlaySoundInstance`. The two classes
 * differ only in the name under which their method is described, which is what a caller by name
 * goes by.
 */
#include "game/core/sound/sound_player.h"

#include "engine/object/describe.h"
#include "game/core/game_util.h"

namespace game {

void SoundPlayer::Describe(engine::Type<SoundPlayer>& type) {
    type.Method("PlayInstance", &SoundPlayer::PlayInstance);
}

void SoundPlayer::PlayInstance(std::string_view eventPath) {
    GameUtil::PlaySoundInstance(eventPath, Owner());
}

void SoundPlayerCompatible::Describe(engine::Type<SoundPlayerCompatible>& type) {
    type.Method("SoundPlayer_PlayInstance", &SoundPlayerCompatible::SoundPlayer_PlayInstance);
}

void SoundPlayerCompatible::SoundPlayer_PlayInstance(std::string_view eventPath) {
    GameUtil::PlaySoundInstance(eventPath, Owner());
}

}  // namespace game
