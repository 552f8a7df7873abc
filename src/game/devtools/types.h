/*
 * Declares the call that registers the developer tools' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterDevtoolsTypes(engine::TypeRegistry& types);

}  // namespace game
