/*
 * Lets a caller register the core components without including their headers.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& types);

}  // namespace game
