/*
 * Lets a caller register the sound components without including their headers.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSoundTypes(engine::TypeRegistry& types);

}  // namespace game
