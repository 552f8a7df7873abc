#pragma once

namespace engine {

class TypeRegistry;

/// The types of every engine module.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
