/*
 * Plays single sounds and changes the background music from level actions. Both actions start the
 * sound and return Success at once, without waiting for it to end. The music takes one of three
 * routes, chosen by InSceneGame and by whether a push-box controller exists.
 */
#include "game/mechanisms/actions/sound_actions.h"

#include "engine/object/describe.h"
#include "game/core/game_util.h"
#include "game/core/sound/sound_mgr.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/scene/scene_info.h"
#include "game/world/game_manager.h"

namespace game {

void PlaySourceAction::Describe(engine::Type<PlaySourceAction>& type) {
    type.Base<BaseAction>().Field("_source", &PlaySourceAction::_source);
}

BaseAction::State PlaySourceAction::DoAction() {
    GameUtil::PlaySoundInstance(_source);
    return State::Success;
}

void PlayBackground::Describe(engine::Type<PlayBackground>& type) {
    type.Base<BaseAction>()
        .Field("_evt", &PlayBackground::_evt)
        .Field("_paramName", &PlayBackground::_paramName)
        .Field("_value", &PlayBackground::_value)
        .Field("_paramName2", &PlayBackground::_paramName2)
        .Field("_value2", &PlayBackground::_value2)
        .Field("InSceneGame", &PlayBackground::InSceneGame);
}

BaseAction::State PlayBackground::DoAction() {
    // The second parameter pair travels only along the InSceneGame routes; the scene's own
    // PlayBackground is given the first pair alone.
    if (InSceneGame) {
        // A push-box game remembers its music, for whatever plays after it.
        if (const auto controller = PushBoxController::Instance()) {
            controller->PlayBackground(_evt, _paramName, _value, _paramName2, _value2);
        } else {
            // Here the two fades stand between the first parameter pair and the second, unlike in
            // the controller's call.
            SoundMgr::Instance().PlayBackground(_evt, _paramName, _value, SoundMgr::kMusicFade,
                                                SoundMgr::kMusicFade, _paramName2, _value2);
        }
    } else {
        // This route uses the current scene without a test, so the action must run while there is
        // one.
        GameManager::Instance().CurrentScene()->PlayBackground(_evt, _paramName, _value);
    }
    return State::Success;
}

}  // namespace game
