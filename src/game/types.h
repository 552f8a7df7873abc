#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The types of every folder of the game.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace game
