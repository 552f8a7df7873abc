/*
 * Registers the verbs through which a script asks about the game's state: whether input and the
 * player are enabled, who holds the input gate, which panels show, what has focus, and the
 * language, time scale and input mode. Each verb calls play.Start() before it reads, so a script
 * need not start the game itself, and its return value goes back to Lua through Script::Bind. The
 * lambdas keep a reference to `play` and are stored in the script, so `play` must outlive the last
 * verb call.
 */
#include "engine/object/clock.h"
#include "engine/object/scene.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/language/lang_mgr.h"
#include "game/ui/panels/game_ui.h"
#include "playtest/panels.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace game;

namespace {

/// Whoever holds a gate: an object's path, or the name or number that stands for it.
std::string DescribeHolder(const Token& token) {
    return std::visit(
        [](const auto& value) -> std::string {
            using Value = std::decay_t<decltype(value)>;
            // The branch is picked at compile time from the type that the token holds. The decay_t
            // above strips const and the reference; without it no comparison would match and every
            // holder would read "nobody".
            if constexpr (std::is_same_v<Value, engine::InstanceId>) {
                std::string found;
                // An id carries no name, so the scene is searched for the object or component that
                // has it, inactive objects included.
                engine::Service<engine::Scene>().Search(
                    engine::Inactive::Include, [&](engine::SceneObject& object) {
                        if (object.GetInstanceId() == value) {
                            found = object.DebugName();
                        }
                        for (const engine::Ref<engine::Component>& part :
                             object.GetComponents<engine::Component>()) {
                            if (part->GetInstanceId() == value) {
                                found = part->DebugName();
                            }
                        }
                        return !found.empty();
                    });
                // With no match in the scene the id itself is shown: 42 gives "a token of its own
                // (42)".
                return found.empty() ? fmt::format("a token of its own ({})", value) : found;
            } else if constexpr (std::is_same_v<Value, std::string>) {
                // The quotes tell a holder named '7' from the number 7.
                return fmt::format("'{}'", value);
            } else if constexpr (std::is_same_v<Value, int>) {
                return fmt::format("{}", value);
            } else {
                return "nobody";
            }
        },
        token.Value());
}

}  // namespace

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
    script.Define("panels", [&](std::optional<bool> takingKeys) {
        play.Start();
        std::vector<std::string> names;
        for (const GameUI::Panel& panel : GameUI::ShownPanels()) {
            // Without an argument, or with false, each shown panel is listed; true leaves just
            // those that take keys.
            if (!takingKeys.value_or(false) || panel->TakesKeys()) {
                names.push_back(panel->UIName());
            }
        }
        return names;
    });
    script.Define("input_holders", [&] {
        play.Start();
        std::vector<std::string> holders;
        std::ranges::transform(GameState::InputHolders(), std::back_inserter(holders),
                               DescribeHolder);
        return holders;
    });
    script.Define("focused", [&] {
        play.Start();
        return FocusedPath();
    });
    script.Define("language", [&] {
        play.Start();
        // A script reads 0 while no language configuration is set.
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
