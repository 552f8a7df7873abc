/*
 * Offers the one call that adds the UI's classes to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterUiTypes(engine::TypeRegistry& types);

}  // namespace game
