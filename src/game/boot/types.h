/*
 * Declares the boot types' registration; a forward declaration of the registry is enough.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterBootTypes(engine::TypeRegistry& types);

}  // namespace game
