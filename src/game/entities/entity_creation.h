#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/object/ref.h"
#include "game/data/records/save_hooks.h"

namespace game {

class EntityComponent;

// Making entities from their rows of the entity table. The world keeps neither what these make
// nor its record: their callers see to that.

/// The component in the entity's template, which it keeps in memory.
std::shared_ptr<const EntityComponent> LoadEntity(int entityId);

/// The record of an entity that has never lived, numbered within the selected profile.
CommonDataPtr CreateEntityData(int entityId, engine::Vec3 bornPosition);
engine::Ref<EntityComponent> CreateEntity(int entityId, engine::Vec3 position);
/// The entity shares the record. Null if it has no row or no template that makes an entity.
engine::Ref<EntityComponent> CreateEntityFromData(CommonDataPtr data);

}  // namespace game
