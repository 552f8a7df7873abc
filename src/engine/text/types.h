/*
 * Declares the function that registers the text component's type.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterTextTypes(TypeRegistry& types);

}  // namespace engine
