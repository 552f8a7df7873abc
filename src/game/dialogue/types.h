#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterDialogueTypes(engine::TypeRegistry& types);

}  // namespace game
