/*
 * Keeps the live entities of the current level in step with the records in _entityData, which also
 * hold entities of other levels. Adopt is the way into play: it stamps the current level on the
 * record and lists the entity as live. From then on both sides share one record, which StoreRecord
 * brings up to date through the save event. An entity leaves either by a move to another level or
 * with the level itself. The focused role is looked up among the live ones and cached in
 * _focusRole, which must be cleared when that role leaves or the focus changes.
 */
#include "engine/object/scene.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/entities/entity_component.h"
#include "game/entities/entity_creation.h"
#include "game/entities/role_controller.h"
#include "game/world/world.h"

namespace game {
namespace {

constexpr std::string_view kSceneId = EntityComponent::kSceneIdKey;
constexpr std::string_view kPosition = EntityComponent::kPositionKey;

}  // namespace

World::Entity World::GetEntity(int entityId, engine::Vec3 position) {
    if (const Entity live = FindEntityInstance(entityId)) {
        live->GetTransform().SetPosition(position);
        return live;
    }
    // An entity that was in play before comes back from its record with its stored state, and only
    // the position is replaced. Without a record it is made anew.
    const CommonDataPtr record = _entityData.Get(entityId);
    if (record) {
        record->SetValue(kPosition, position);
    }
    return Adopt(record ? CreateEntityFromData(record) : CreateEntity(entityId, position));
}

World::Entity World::FindEntityInstance(int id) const {
    const auto found = std::ranges::find_if(
        _instanceEntity, [id](const Entity& entity) { return entity && entity->EntityId == id; });
    return found == _instanceEntity.end() ? nullptr : *found;
}

std::vector<World::Entity> World::InstanceEntity() const {
    std::vector<Entity> entities = _instanceEntity;
    // The list can hold null references. Callers get a copy without them, so their loops also
    // survive entities being added or removed on the way.
    std::erase(entities, nullptr);
    return entities;
}

void World::MoveEntityToTargetScene(int entityId, int targetSceneId, engine::Vec3 position) {
    const Entity live = FindEntityInstance(entityId);
    // For a live entity its own Data is used, so the new level id lands in the record it goes on
    // writing to.
    const CommonDataPtr record = live ? live->Data : _entityData.Get(entityId);
    if (!record) {
        return;
    }
    record->SetValue(kSceneId, targetSceneId);

    // With level 3 current, a live entity sent to 5 is stored and destroyed, and one that is not
    // live but sent to 3 is created. In the other two cases only the level id in the record
    // changes.
    const bool staysHere = targetSceneId == _currentLoadedSceneId;
    if (live && !staysHere) {
        std::erase(_instanceEntity, live);
        if (IsFocusPlayer(entityId)) {
            _focusRole = nullptr;
        }
        StoreRecord(*live);
        // Must follow StoreRecord, or what is written during the save event could replace the
        // target position with the old one.
        record->SetValue(kPosition, position);
        engine::Destroy(live->Owner());
        Log::Info(fmt::format("传送实体:{} 场景ID:{} 位置:({:.2f}, {:.2f}, {:.2f})", entityId,
                              targetSceneId, position.x, position.y, position.z));
    } else if (!live && staysHere) {
        Adopt(CreateEntityFromData(record));
    }
}

void World::SaveCurrentEntity() {
    for (const Entity& entity : InstanceEntity()) {
        StoreRecord(*entity);
    }
}

void World::LoadEntityInScene() {
    // The level's load event, or an entity that wakes, may bring in others.
    for (const auto& [id, record] : std::vector(_entityData.begin(), _entityData.end())) {
        // The live check is made at each turn, because an entity created earlier in this loop may
        // already have brought this one in.
        if (!record || record->GetInt(kSceneId) != _currentLoadedSceneId ||
            FindEntityInstance(id)) {
            continue;
        }
        // Has to come before the creation, which reads the position from the record.
        KeepInLevel(id, *record);
        if (const Entity entity = Adopt(CreateEntityFromData(record))) {
            Log::Info(fmt::format("实体加载成功:[{}]{}", entity->EntityId, entity->EntityName()));
        } else {
            Log::Waring(fmt::format("实体加载失败:[{}, {}]", id, record->ToString()));
        }
    }
    EventMgr::Send(EventList::OnAllEntityLoaded);
}

void World::DestroyEntityInScene(bool deleteData, std::span<const int> keep) {
    std::vector<Entity> entities = InstanceEntity();
    // The entities that came into play last go first.
    std::ranges::reverse(entities);
    for (const Entity& entity : entities) {
        const int id = entity->EntityId;
        if (std::ranges::find(keep, id) != keep.end()) {
            continue;
        }
        Log::Info(fmt::format("销毁实体:[{}]{}", id, entity->EntityName()));
        engine::Destroy(entity->Owner());
        // Nothing is saved here. A caller that wants to keep the state stores it beforehand, as
        // DestroyCurrentScene does.
        if (deleteData && _entityData.Remove(id)) {
            Log::Info(fmt::format("删除实体数据:{}", id));
        }
    }
    _instanceEntity.clear();
    _focusRole = nullptr;
}

void World::SetFocusPlayer(int id, bool sendEvt) {
    if (IsFocusPlayer(id)) {
        return;
    }
    // Cleared before the event, so that a listener asking for FocusRole gets the new role and not
    // the cached one.
    _focusRole = nullptr;
    const int previous = std::exchange(_focusPlayer, id);
    if (sendEvt) {
        EventMgr::Send(EventList::OnFocusPlayerChanged, GameUtil::CreateParams(previous, id));
    }
}

engine::Ref<RoleController> World::FocusRole() {
    // A miss is not remembered: as long as the role is not live, each call searches again.
    if (!_focusRole) {
        if (const Entity entity = FindEntityInstance(_focusPlayer)) {
            _focusRole = entity->Owner().GetComponent<RoleController>();
        }
    }
    return _focusRole;
}

bool World::HasLostFocusRole() {
    const CommonDataPtr record = _entityData.Get(_focusPlayer);
    if (!record) {
        return true;
    }
    // A role of the current level must be live. One that is elsewhere is lost if its level has no
    // row in the table, while kNoScene only means that it is out of play.
    const int sceneId = record->GetInt(kSceneId);
    if (sceneId == _currentLoadedSceneId) {
        return !FocusRole();
    }
    return sceneId != kNoScene && !ConfigMgr::Instance().GetConfig<SceneConfig>(sceneId);
}

std::vector<engine::Ref<RoleController>> World::Followers() const {
    std::vector<engine::Ref<RoleController>> followers;
    for (const Entity& entity : InstanceEntity()) {
        const auto role = entity->Owner().GetComponent<RoleController>();
        // The focused role is left out even if it follows itself. The order is that in which the
        // entities came into play.
        if (role && IsFocusPlayer(role->FollowTargetID()) && !IsFocusPlayer(entity->EntityId)) {
            followers.push_back(role);
        }
    }
    return followers;
}

engine::Ref<RoleController> World::GetFollow() const {
    const auto followers = Followers();
    return followers.empty() ? nullptr : followers.front();
}

World::Entity World::Adopt(Entity entity) {
    if (entity) {
        entity->Data->SetValue(kSceneId, _currentLoadedSceneId);
        _entityData.Set(entity->EntityId, entity->Data);
        _instanceEntity.push_back(entity);
    }
    return entity;
}

void World::StoreRecord(EntityComponent& entity) {
    // The event goes first, so that what its handlers write into Data is part of the stored
    // record.
    entity.SendEvent(EntityEventList::OnSaveData);
    _entityData.Set(entity.EntityId, entity.Data);
}

}  // namespace game
