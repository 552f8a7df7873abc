/*
 * Declares the platform's type registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterPlatformTypes(engine::TypeRegistry& types);

}  // namespace game
