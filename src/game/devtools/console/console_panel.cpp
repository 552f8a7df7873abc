/*
 * Finds the console among the panel's children, inactive ones included, then focuses and empties
 * it whenever the panel's focus changes.
 */
#include "game/devtools/console/console_panel.h"

#include "engine/object/scene_object.h"
#include "game/devtools/console/tev_console.h"

namespace game {

void ConsolePanel::OnCreate() {
    PopUI::OnCreate();
    _console = Owner().GetComponentInChildren<TevConsole>(engine::Inactive::Include);
}

void ConsolePanel::OnFocusChanged() {
    _console->Focus();
    _console->ResetContent();
}

}  // namespace game
