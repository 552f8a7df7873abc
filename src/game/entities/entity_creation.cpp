/*
 * Turns a row of the entity table into a living entity by way of a record. CreateEntityData fills
 * a new record, CreateEntityFromData instantiates the template and attaches the record, and
 * BringToLife then sends the creation events in a fixed order. A saved record enters at
 * CreateEntityFromData and takes the same path.
 */
#include "game/entities/entity_creation.h"

#include "engine/assets/template.h"
#include "engine/object/scene.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
#include "game/entities/entity_component.h"

namespace game {

namespace {

int NextInstanceId() {
    constexpr std::string_view kCounterKey = "entity_instance_id";
    const CommonDataPtr profile = ProfileData::Instance().GetCurrentProfile();
    // A profile without a counter reads 1, so its first entity gets 2. Without a profile nothing
    // is stored and the result is 2 each time.
    const int last = profile ? profile->GetInt(kCounterKey, 1) : 1;
    const int next = last < std::numeric_limits<int>::max() ? last + 1 : last;
    if (profile) {
        profile->SetValue(kCounterKey, next);
    }
    return next;
}

void BringToLife(EntityComponent& entity) {
    // Comes before the events, because callbacks that wait for it add their listeners to the bus
    // here.
    entity.InvokeInitializeEvent();
    const bool isNew = entity.IsCreating();
    if (isNew) {
        entity.SendEvent(EntityEventList::OnCreate);
    } else {
        entity.SendEvent(EntityEventList::OnLoadData, entity.Data);
    }
    entity.SendEvent(EntityEventList::OnInitialize);
    entity.SendEvent(EntityEventList::OnLoaded);
    // Cleared last, so that listeners of all three events can still ask IsCreating.
    if (isNew) {
        entity.SetCreating(false);
    }
}

}  // namespace

std::shared_ptr<const EntityComponent> LoadEntity(int entityId) {
    const auto config = ConfigMgr::Instance().GetConfig<EntityConfig>(entityId);
    const auto prefab = config ? GameUtil::LoadPrefab(config->path) : nullptr;
    const auto entity = prefab ? prefab->Root().GetComponent<EntityComponent>() : nullptr;
    // The pointer shares ownership of the prefab while pointing at the component inside it, so
    // holding the result keeps the template loaded.
    return entity ? std::shared_ptr<const EntityComponent>(prefab, entity.Get()) : nullptr;
}

CommonDataPtr CreateEntityData(int entityId, engine::Vec3 bornPosition) {
    const CommonDataPtr data = CommonData::Create();
    data->SetValue(EntityComponent::kBornPositionKey, bornPosition);
    data->SetValue(EntityComponent::kInstanceIdKey, NextInstanceId());
    // This is where the entity is placed; it changes with each serialization, while the born
    // position stays.
    data->SetValue(EntityComponent::kPositionKey, bornPosition);
    data->SetValue(EntityComponent::kEntityIdKey, entityId);
    data->SetValue(EntityComponent::kIsCreatingKey, true);
    return data;
}

engine::Ref<EntityComponent> CreateEntity(int entityId, engine::Vec3 position) {
    return CreateEntityFromData(CreateEntityData(entityId, position));
}

engine::Ref<EntityComponent> CreateEntityFromData(CommonDataPtr data) {
    const int id = data ? data->GetInt(EntityComponent::kEntityIdKey) : 0;
    const auto config = ConfigMgr::Instance().GetConfig<EntityConfig>(id);
    if (!data || !config || config->path.empty()) {
        Log::Waring(fmt::format("无法创建实体:{}", id));
        return nullptr;
    }
    const GameUtil::ObjectRef root =
        GameUtil::CreatePrefab(config->path, data->GetVector3(EntityComponent::kPositionKey));
    const auto entity = root ? root->GetComponent<EntityComponent>() : nullptr;
    if (!entity) {
        engine::Destroy(root);
        return nullptr;
    }
    // Record and id must be in place before BringToLife, which reads the creating flag from the
    // record and whose listeners use both.
    entity->Data = std::move(data);
    entity->EntityId = id;
    BringToLife(*entity);
    return entity;
}

}  // namespace game
