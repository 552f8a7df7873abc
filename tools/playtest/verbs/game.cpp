#include "engine/object/clock.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/language/lang_mgr.h"
#include "game/ui/panels/game_ui.h"
#include "playtest/panels.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace game;

void DefineGameVerbs(Script& script, Play& play) {
    script.Define("input_enabled", [&] {
        play.Start();
        return GameState::IsEnabledInput();
    });
    script.Define("player_enabled", [&] {
        play.Start();
        return GameState::IsEnabledPlayer();
    });
    script.Define("shown", [&](const std::string& panel) {
        play.Start();
        return GameUI::IsShown(panel);
    });
    script.Define("focused", [&] {
        play.Start();
        return FocusedPath();
    });
    script.Define("language", [&] {
        play.Start();
        return LangMgr::CurConfig() ? LangMgr::CurConfig()->id : 0;
    });
    script.Define("time_scale", [&] {
        play.Start();
        return engine::Time::Scale();
    });
    script.Define("input_mode", [&] {
        play.Start();
        return engine::EnumName(GameInputManager::Instance().InputMode());
    });
}

}  // namespace playtest
