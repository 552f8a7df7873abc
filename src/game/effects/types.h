/*
 * Declares the entry point that registers effect types with the engine.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterEffectTypes(engine::TypeRegistry& types);

}  // namespace game
