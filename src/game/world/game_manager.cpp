/*
 * Passes queries and changes from the rest of the game on to the current world, testing the world
 * pointer first, so callers may ask while nothing is being played. Item calls go one step further,
 * to the inventory of the role in focus. On waking it also ties the profile events to the reload
 * of the profile's state and collects the obsolete save points, which the search for a usable save
 * consults later.
 */
#include "game/world/game_manager.h"

#include "engine/math/scalar.h"
#include "engine/object/describe.h"
#include "game/core/game_state.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/entities/components/inventory_component.h"
#include "game/entities/role_controller.h"
#include "game/world/world.h"

namespace game {
namespace {

// Null without a world, without a focused role, or for a role that has no inventory, so callers
// need a single test.
engine::Ref<InventoryComponent> FocusedInventory(const std::shared_ptr<World>& world) {
    const engine::Ref<RoleController> role = world ? world->FocusRole() : nullptr;
    return role ? role->InventoryCom : nullptr;
}

}  // namespace

void DescribeEnum(engine::Enum<MobileSetting>& type) {
    type.Sequence({"Normal", "BoxGame", "HideState"});
}

void GameManager::OnAwake() {
    // Both events run the same full reload, which clears the former profile's state before it
    // reads the new one.
    for (const auto event : {EventList::OnProfileDataLoaded, EventList::OnProfileSelectChanged}) {
        AddGlobalEvent(event, [this] { LoadOrCreateWorldData(); });
    }
    // Gathered from the configs and not from a profile, which is why `ResetProfileState` leaves
    // this set alone.
    for (const auto& savePoint : ConfigMgr::Instance().GetAllConfig<SavePointConfig>()) {
        if (savePoint->is_obsolete) {
            _obsoleteSavePoint.Add(savePoint->id);
        }
    }
}

engine::Ref<SceneInfo> GameManager::CurrentScene() const {
    return _currentWorld ? _currentWorld->CurrentSceneInfo() : nullptr;
}

CommonDataPtr GameManager::AnyData() const {
    return _currentWorld ? _currentWorld->AnyData() : nullptr;
}

int GameManager::GetGlobalState(int stateId) const {
    return _currentWorld ? _currentWorld->GetGlobalState(stateId) : 0;
}

void GameManager::SetGlobalState(int stateId, int value) {
    if (_currentWorld) {
        _currentWorld->SetGlobalState(stateId, value);
    }
}

void GameManager::GainGlobalState(int stateId, int value) {
    // The sum is formed in 64 bits and then clamped, so it cannot wrap round: 2147483647 plus 1
    // stays 2147483647.
    SetGlobalState(stateId, engine::ClampToInt(std::int64_t{GetGlobalState(stateId)} + value));
}

CommonDataPtr GameManager::GetLittleGameData(int id) const {
    return _currentWorld ? _currentWorld->GetLittleGameData(id) : nullptr;
}

void GameManager::SetLittleGameData(int id, CommonDataPtr record) {
    if (_currentWorld) {
        _currentWorld->SetLittleGameData(id, std::move(record));
    }
}

int GameManager::GetItemCount(int itemId) const {
    const auto inventory = FocusedInventory(_currentWorld);
    return inventory ? inventory->GetItemCount(itemId) : 0;
}

void GameManager::GainItemCount(int itemId, int count) {
    const auto item = ConfigMgr::Instance().GetConfig<ItemConfig>(itemId);
    const auto inventory = FocusedInventory(_currentWorld);
    // An id without a config is turned away before the inventory changes, and the log lines below
    // can rely on `item->name`.
    if (!item || !inventory) {
        return;
    }
    inventory->GainItem(itemId, count);
    if (count > 0) {
        Log::Info(fmt::format("增加道具 [{}]{} 数量:{}", itemId, item->name, count));
        EventMgr::Send(EventList::OnItemAdd);
    } else {
        Log::Info(fmt::format("移除道具 [{}]{} 数量{}", itemId, item->name, count));
        EventMgr::Send(EventList::OnItemRemove);
    }
}

engine::Ref<EntityComponent> GameManager::CreateEntity(int entityId, engine::Vec3 position) {
    return _currentWorld ? _currentWorld->GetEntity(entityId, position) : nullptr;
}

engine::Ref<EntityComponent> GameManager::FindEntityInstance(int id) const {
    return _currentWorld ? _currentWorld->FindEntityInstance(id) : nullptr;
}

void GameManager::MoveEntityToTargetScene(int entityId, int targetSceneId, engine::Vec3 position) {
    if (_currentWorld) {
        _currentWorld->MoveEntityToTargetScene(entityId, targetSceneId, position);
    }
}

void GameManager::HideEntity(int id) {
    MoveEntityToTargetScene(id, World::kNoScene, {});
}

void GameManager::ForceDelayInitControl() {
    // Runs as a routine, so the caller goes on at once and the gates open 0.1 seconds later.
    StartRoutine(EnableControlSoon());
}

engine::Routine GameManager::EnableControlSoon() {
    co_await engine::WaitSeconds(0.1f);
    GameState::ForceEnabledControl();
}

}  // namespace game
