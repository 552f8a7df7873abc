/*
 * Creates an entity in Start and destroys it in OnDestroy, which ties its life to the
 * placeholder's.
 */
#include "game/entities/props/entity_proxy.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "game/core/game_util.h"
#include "game/entities/entity_component.h"
#include "game/entities/entity_creation.h"

namespace game {

void EntityProxy::Describe(engine::Type<EntityProxy>& type) {
    type.Field("_entityId", &EntityProxy::_entityId)
        .Field("_lastEntityId", &EntityProxy::_lastEntityId)
        .Field("_isInit", &EntityProxy::_isInit)
        .Field("_preview", &EntityProxy::_preview);
}

void EntityProxy::Start() {
    // The position is read once, so moving the placeholder later doesn't move the entity.
    _entity = CreateEntity(_entityId, GetTransform().Position());
}

void EntityProxy::OnDestroy() {
    BaseMono::OnDestroy();
    // The entity stands at the root, where its level's end would not reach it.
    if (_entity) {
        // Takes the whole object, not just the component. There is nothing to destroy if Start
        // never ran or the entity has already gone.
        engine::Destroy(engine::Ref<engine::SceneObject>(_entity->Owner()));
    }
}

}  // namespace game
