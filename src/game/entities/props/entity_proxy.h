#pragma once

#include "game/core/base_mono.h"

namespace game {

class EntityComponent;

/// Puts an entity where a level designer placed this. The entity belongs to no level's record, so
/// it is never saved, and it ends with the placeholder.
class EntityProxy final : public BaseMono {
public:
    static void Describe(engine::Type<EntityProxy>& type);

    engine::Ref<EntityComponent> Entity() const { return _entity; }

private:
    void Start() override;
    void OnDestroy() override;

    int _entityId = 0;  ///< A row of `EntityConfig`.
    // For a level editor's preview.
    int _lastEntityId = 0;
    bool _isInit = false;
    engine::Ref<engine::SceneObject> _preview;

    engine::Ref<EntityComponent> _entity;
};

/// Marks an object for a level editor's tools.
class EntityProxyTools final : public engine::Component {
public:
    static void Describe(engine::Type<EntityProxyTools>& /*type*/) {}
};

}  // namespace game
