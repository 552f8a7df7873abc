/*
 * Adds the input component to the type registry it is given.
 */
#include "engine/input/types.h"

#include "engine/input/input_actions.h"
#include "engine/object/describe.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<InputActions>();
}

}  // namespace engine
