#include "game/mechanisms/actions/sound_actions.h"

#include "engine/object/describe.h"
#include "game/core/game_util.h"

namespace game {

void PlaySourceAction::Describe(engine::Type<PlaySourceAction>& type) {
    type.Base<BaseAction>().Field("_source", &PlaySourceAction::_source);
}

BaseAction::State PlaySourceAction::DoAction() {
    GameUtil::PlaySoundInstance(_source);
    return State::Success;
}

}  // namespace game
