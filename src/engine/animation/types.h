/*
 * Declares the registration of the animation types, with the registry only declared forward.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
