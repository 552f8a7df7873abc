#include "game/entities/types.h"

#include "engine/object/describe.h"
#include "game/entities/entity_component.h"

namespace game {

void RegisterEntityTypes(engine::TypeRegistry& types) {
    types.Add<EntityComponent>();
}

}  // namespace game
