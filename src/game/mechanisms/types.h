/*
 * Declares the call that registers the mechanism types; the registry is only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterMechanismTypes(engine::TypeRegistry& types);

}  // namespace game
