#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/base_mono.h"
#include "game/data/records/save_hooks.h"
#include "game/entities/entity_event_list.h"

namespace game {

class EntityComponent;

/// The base of the components on an entity's root object. One that also has `ICustomSave` is saved
/// in the entity's record, under its class name.
class BaseComponent : public BaseMono {
public:
    /// Throws if its object has no `EntityComponent`.
    EntityComponent& EntityCom() const;

    /// Its class name without "Component".
    std::string TypeName() const;

    /// Listens on the entity's bus for as long as this component lasts. False for no callback.
    bool AddEvent(EntityEventList event, EventCallback callback);

    // These name the entity and the component in the line.
    void Info(std::string_view message, std::string_view title = "") const;
    void Waring(std::string_view message, std::string_view title = "") const;
    void Error(std::string_view message, std::string_view title = "") const;

protected:
    // An override of either must call it.
    void Awake() override;
    void OnDestroy() override;

    /// The entity has its id and its record, and nothing has been loaded yet: subscribe here.
    virtual void OnInitializeEvent() {}

    // The record is the component's own, and may be null.
    virtual void OnSerialization(const CommonDataPtr& /*data*/) {}
    virtual void OnDeserialization(const CommonDataPtr& /*data*/) {}

private:
    void Initialize();
    void Serialization();
    void Deserialization(const EventParam& param);
    std::string LogLine(std::string_view message, std::string_view title) const;

    std::vector<std::int64_t> _evtList;
    mutable engine::Ref<EntityComponent> _entityComponent;
};

}  // namespace game
