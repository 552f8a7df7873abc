/*
 * Declares the call that registers the rendering types with a `TypeRegistry`.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
