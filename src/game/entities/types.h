/*
 * Declares the function that adds the entity types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterEntityTypes(engine::TypeRegistry& types);

}  // namespace game
