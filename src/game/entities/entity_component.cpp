/*
 * Backs an entity with a record, a config row found on demand, a one-time initialise signal and an
 * event bus of its own. Components wait for the signal through RegisterInitializeEvent and then
 * subscribe to the bus. IsStarted turns true in the entity's own OnLoaded listener.
 */
#include "game/entities/entity_component.h"

#include "engine/object/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"

namespace game {

const std::shared_ptr<const EntityConfig>& EntityComponent::Config() const {
    // A lookup that found nothing is tried again on the next call, since null is not remembered.
    if (!_config && EntityId > 0) {
        _config = ConfigMgr::Instance().GetConfig<EntityConfig>(EntityId);
    }
    return _config;
}

bool EntityComponent::IsCreating() const {
    return Data && Data->GetBool(kIsCreatingKey);
}

void EntityComponent::SetCreating(bool creating) {
    if (Data) {
        Data->SetValue(kIsCreatingKey, creating);
    }
}

void EntityComponent::RegisterInitializeEvent(std::function<void()> callback) {
    if (_isInitialize) {
        callback();
    } else {
        _iniitliazeEvent.push_back(std::move(callback));
    }
}

void EntityComponent::InvokeInitializeEvent() {
    _isInitialize = true;
    // The flag is already set and the list emptied, so a callback that registers another has it
    // run at once and leaves this loop's list alone.
    for (const auto& callback : std::exchange(_iniitliazeEvent, {})) {
        engine::Guarded(this, callback);
    }
}

std::int64_t EntityComponent::AddEntityEvent(EntityEventList event, EventCallback callback) {
    if (!callback) {
        return kNoSubscription;
    }
    _evts.emplace(_curId, Subscription{event, std::move(callback)});
    return _curId++;
}

void EntityComponent::RemoveEvent(std::int64_t id) {
    _evts.erase(id);
}

void EntityComponent::SendEvent(EntityEventList event, const EventParam& param) {
    // By id and on a copy, since a listener may add or remove any subscription.
    for (auto next = _evts.begin(); next != _evts.end();) {
        const std::int64_t id = next->first;
        if (next->second.event == event) {
            engine::Guarded(this, [&, callback = next->second.callback] { callback(param); });
        }
        // Searching by id works even if the listener removed its own entry: after id 2 comes the
        // lowest id above 2.
        next = _evts.upper_bound(id);
    }
}

void EntityComponent::OnInitializeEvent() {
    InstanceId = Data ? Data->GetInt(kInstanceIdKey) : 0;
    AddEvent(EntityEventList::OnLoaded, [this] {
        Owner().SetName(fmt::format("{}:{}", EntityId, EntityName()));
        IsStarted = true;
    });
}

void EntityComponent::OnSerialization(const CommonDataPtr& /*data*/) {
    Data->SetValue(kPositionKey, GetTransform().Position());
}

}  // namespace game
