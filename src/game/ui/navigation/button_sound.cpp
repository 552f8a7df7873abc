/*
 * Plays a configurable sound for each of five pointer events: enter, exit, down, up and click. The
 * handlers share no state, and none looks at the event, so any pointer button that is reported
 * sounds the same.
 */
#include "game/ui/navigation/button_sound.h"

#include "engine/object/describe.h"
#include "engine/ui/events/pointer_router.h"
#include "game/core/game_util.h"

namespace game {

void ButtonSound::Describe(engine::Type<ButtonSound>& type) {
    type.Field("_downSound", &ButtonSound::_downSound)
        .Field("_upSound", &ButtonSound::_upSound)
        .Field("_clickSound", &ButtonSound::_clickSound)
        .Field("_enterSound", &ButtonSound::_enterSound)
        .Field("_exitSound", &ButtonSound::_exitSound);
}

void ButtonSound::OnPointerEnter(engine::UiPointerEvent& /*event*/) {
    GameUtil::PlaySoundInstance(_enterSound);
}

void ButtonSound::OnPointerExit(engine::UiPointerEvent& /*event*/) {
    GameUtil::PlaySoundInstance(_exitSound);
}

void ButtonSound::OnPointerDown(engine::UiPointerEvent& /*event*/) {
    GameUtil::PlaySoundInstance(_downSound);
}

void ButtonSound::OnPointerUp(engine::UiPointerEvent& /*event*/) {
    // Releasing also clears the router's selection, so that the pressed object does not stay
    // selected after the pointer is done with it.
    engine::Service<engine::PointerRouter>().SetSelected(nullptr);
    GameUtil::PlaySoundInstance(_upSound);
}

void ButtonSound::OnPointerClick(engine::UiPointerEvent& /*event*/) {
    GameUtil::PlaySoundInstance(_clickSound);
}

}  // namespace game
