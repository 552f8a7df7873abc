#include "game/dialogue/types.h"

#include "engine/object/describe.h"
#include "game/dialogue/dialog_system.h"
#include "game/dialogue/dialogue_manager.h"

namespace game {

void RegisterDialogueTypes(engine::TypeRegistry& types) {
    types.Add<DialogSystem, DialogueManager>();
}

}  // namespace game
