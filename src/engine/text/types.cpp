/*
 * Adds the text component to the registry of types.
 */
#include "engine/text/types.h"

#include "engine/object/describe.h"
#include "engine/text/text_renderer.h"

namespace engine {

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<TextRenderer>();
}

}  // namespace engine
