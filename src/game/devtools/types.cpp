#include "game/devtools/types.h"

#include "engine/object/describe.h"
#include "game/devtools/console/console_panel.h"
#include "game/devtools/console/tev_console.h"
#include "game/devtools/panel/pe_control_panel.h"
#include "game/devtools/panel/save_file_create.h"

namespace game {

void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
    types.Add<ConsolePanel, TevConsole>();
    types.Add<PEControlPanel, SaveFileCreate>();
}

}  // namespace game
