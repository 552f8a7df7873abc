/*
 * Declares the input registration function, needing only a forward-declared registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace engine
