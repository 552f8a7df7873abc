#include "game/devtools/types.h"

#include "engine/object/describe.h"
#include "game/devtools/console/console_panel.h"
#include "game/devtools/console/tev_console.h"

namespace game {

void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
    types.Add<ConsolePanel, TevConsole>();
}

}  // namespace game
