/*
 * Holds a character's items as a list of ids with counts, searched from the front. GainItem is the
 * one way to change it apart from Load, and it keeps one entry for each id.
 */
#include "game/entities/components/inventory_component.h"

#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"

namespace game {

void ItemData::Save(CommonData& data) {
    data.SetValue("Id", Id);
    data.SetValue("Count", Count);
}

void ItemData::Load(const CommonData& data) {
    Id = data.GetValue("Id", Id);
    Count = data.GetValue("Count", Count);
}

void InventoryComponent::GainItem(int id, int count) {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    const auto item = std::ranges::find(_itemDatas, id, &ItemData::Id);
    if (item == _itemDatas.end()) {
        // Taking from an item that is not held does nothing.
        if (count > 0) {
            _itemDatas.emplace_back(id, count);
        }
    } else if (const std::int64_t sum = std::int64_t{item->Count} + count; sum > 0) {
        // The sum is made in 64 bits, so that it cannot overflow before it is capped at the
        // largest int. Holding 3 and gaining -5 gives -2, which erases the entry: taking too much
        // is not refused, so a caller that must know has to ask GetItemCount first.
        item->Count = static_cast<int>(std::min(sum, kMost));
    } else {
        _itemDatas.erase(item);
    }
}

int InventoryComponent::GetItemCount(int id) const {
    const auto item = std::ranges::find(_itemDatas, id, &ItemData::Id);
    return item == _itemDatas.end() ? 0 : item->Count;
}

bool InventoryComponent::ExistItem(int id) const {
    return std::ranges::find(_itemDatas, id, &ItemData::Id) != _itemDatas.end();
}

void InventoryComponent::Save(CommonData& data) {
    data.SetValue("_itemDatas", _itemDatas);
}

void InventoryComponent::Load(const CommonData& data) {
    _itemDatas = data.GetValue("_itemDatas", _itemDatas);
    // An item that the content no longer has stays held, so that a later build can give it back.
    for (const ItemData& item : _itemDatas) {
        if (!ConfigMgr::Instance().GetConfig<ItemConfig>(item.Id)) {
            Log::Waring(fmt::format("道具 {} 未找到相关配置!", item.Id));
        }
    }
}

}  // namespace game
