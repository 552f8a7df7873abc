/*
 * Describes a component that has no fields or methods to register.
 */
#include "game/dialogue/dialog_system.h"

#include "engine/object/describe.h"

namespace game {

void DialogSystem::Describe(engine::Type<DialogSystem>& /*type*/) {}

}  // namespace game
