/*
 * Declares the single entry point for registering puzzle types; a forward declaration of the
 * registry is enough.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterPuzzleTypes(engine::TypeRegistry& types);

}  // namespace game
