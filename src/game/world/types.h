/*
 * Declares the registration of the world's types, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterWorldTypes(engine::TypeRegistry& types);

}  // namespace game
