#pragma once

#include <vector>

#include "game/entities/base_component.h"

namespace game {

/// So many of one row of the item table.
struct ItemData final : ICustomSave {
    ItemData() = default;
    ItemData(int id, int count) : Id(id), Count(count) {}

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    int Id = 0;
    int Count = 0;
};

/// The items that a character carries. The game's are those of the focused role.
class InventoryComponent final : public BaseComponent, public ICustomSave {
public:
    /// In the order in which they were first gained.
    const std::vector<ItemData>& ItemDatas() const { return _itemDatas; }

    /// A negative count takes away, and an item of which none is left goes from the list.
    void GainItem(int id, int count);
    int GetItemCount(int id) const;
    bool ExistItem(int id) const;

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    std::vector<ItemData> _itemDatas;
};

}  // namespace game
