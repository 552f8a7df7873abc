#include "game/dialogue/types.h"

#include "engine/object/describe.h"
#include "game/dialogue/dialogue_manager.h"

namespace game {

void RegisterDialogueTypes(engine::TypeRegistry& types) {
    types.Add<DialogueManager>();
}

}  // namespace game
