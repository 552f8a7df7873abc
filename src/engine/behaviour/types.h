/*
 * Declares the function that adds the behaviour types to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterBehaviourTypes(TypeRegistry& types);

}  // namespace engine
