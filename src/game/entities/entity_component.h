#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/object/scene_object.h"
#include "game/entities/base_component.h"

namespace game {

struct EntityConfig;

/// The root of a character or an object that lives apart from the levels, with a record that
/// follows it from one to the next. Only one made by `CreateEntityFromData` ever starts.
class EntityComponent final : public BaseComponent, public ICustomSave {
public:
    // The keys of its record, beside one for each component that saves.
    static constexpr std::string_view kEntityIdKey = "EntityID";
    static constexpr std::string_view kInstanceIdKey = "InstanceID";
    static constexpr std::string_view kIsCreatingKey = "IsCreateing";
    static constexpr std::string_view kBornPositionKey = "BornPosition";
    static constexpr std::string_view kPositionKey = "Position";
    static constexpr std::string_view kSceneIdKey = "SceneID";

    static constexpr std::int64_t kNoSubscription = -1;

    /// Its row of the entity table, or null.
    const std::shared_ptr<const EntityConfig>& Config() const;
    const std::string& EntityName() const { return Owner().Name(); }

    /// Its record has not yet produced an entity.
    bool IsCreating() const;
    void SetCreating(bool creating);

    /// A component of the root object. What is found once is never looked for again.
    template <std::derived_from<engine::Component> T>
    engine::Ref<T> GetComponentFast(bool autoAdd = false);

    /// Runs the callback when the entity is initialised, which may be at once.
    void RegisterInitializeEvent(std::function<void()> callback);
    void InvokeInitializeEvent();

    // The entity's bus. Unlike the global one it calls the oldest listener first, and also those
    // that subscribe during the call.

    std::int64_t AddEntityEvent(EntityEventList event, EventCallback callback);
    void RemoveEvent(std::int64_t id);
    void SendEvent(EntityEventList event, const EventParam& param = {});
    void ClearEvents() { _evts.clear(); }

    void Save(CommonData& /*data*/) override {}
    void Load(const CommonData& /*data*/) override {}

    int InstanceId = 0;
    int EntityId = 0;        ///< Its row of the entity table.
    bool IsStarted = false;  ///< It has been created or loaded.
    CommonDataPtr Data;

private:
    struct Subscription {
        EntityEventList event;
        EventCallback callback;
    };

    void OnInitializeEvent() override;
    void OnSerialization(const CommonDataPtr& data) override;

    mutable std::shared_ptr<const EntityConfig> _config;
    std::map<std::type_index, engine::Ref<engine::Component>> _comCache;
    std::vector<std::function<void()>> _iniitliazeEvent;
    bool _isInitialize = false;
    std::map<std::int64_t, Subscription> _evts;  ///< By id, which is by age.
    std::int64_t _curId = 0;
};

template <std::derived_from<engine::Component> T>
engine::Ref<T> EntityComponent::GetComponentFast(bool autoAdd) {
    if (const auto cached = _comCache.find(typeid(T)); cached != _comCache.end()) {
        return static_cast<T*>(cached->second.Get());
    }
    engine::Ref<T> found = Owner().GetComponent<T>();
    if constexpr (!std::is_abstract_v<T>) {
        if (!found && autoAdd) {
            found = Owner().AddComponent<T>();
        }
    }
    if (found) {
        _comCache[typeid(T)] = found;
    }
    return found;
}

}  // namespace game
