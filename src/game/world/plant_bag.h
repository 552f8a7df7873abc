#pragma once

#include <array>

#include "game/data/records/save_hooks.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// An entry of the plant bag. It is empty while `ItemId` is 0.
struct PlantItemData final : ICustomSave {
    static void Describe(engine::Type<PlantItemData>& type);

    bool IsEmpty() const { return ItemId == 0; }

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    int ItemId = 0;
    int Count = 0;
    float Durable = 0.0f;  ///< What is left of it.
    int subTypeId = 0;
    int Grade = 0;
    float Price = 0.0f;
    int QuickLock = -1;  ///< The bag panel's.
};

/// The bag of the plant-growing game, with shortcut slots that point into it and the item in hand.
/// Its used entries are at the front, without gaps. It is saved among the world's own keys.
class PlantBag final : public ICustomSave {
public:
    static constexpr int kSize = 30;
    static constexpr int kShortcutCount = 10;
    static constexpr int kNowhere = -1;
    /// In place of a durability: that of a new item when gaining, and none when discarding.
    static constexpr float kNoDurable = -1.0f;

    using Items = std::array<PlantItemData, kSize>;
    /// For each slot a place in the bag, or `kNowhere`.
    using Shortcuts = std::array<int, kShortcutCount>;
    using ShortcutItems = std::array<PlantItemData, kShortcutCount>;

    PlantBag() { LockShortcutBarNumber.fill(kNowhere); }

    /// A negative number takes away. A new kind of item is refused when the bag is full, or
    /// without its row, and then this gives false.
    bool GainPlantItem(int itemId, int number, float durable = kNoDurable);
    /// Whether an entry holds at least one of it.
    bool Holds(int itemId) const;
    /// A negative number discards the whole entry.
    void DiscardAppointItem(int bagCode, int number, float durable = kNoDurable);
    /// Closes the first gap. Shortcuts keep pointing at their items.
    void ArrangeGap();

    void SwitchHandheld(int shortcutCode);
    int CurShortcutCode() const { return _CurShortcutCode; }
    /// An item id; 0 for none.
    int HandheldItem() const { return _handheldItemId; }
    void SetHandheldItem(int itemId) { _handheldItemId = itemId; }

    // These three are about the entry that the selected slot points to.
    float GetItemDurable() const;
    /// False, and no change, if less than that is left.
    bool ConsumeDurable(float consume);
    void RestoreDurable();

    const Items& GetBackpackData() const { return _backpackItem; }
    void SetBackpackData(const Items& news);
    const Shortcuts& GetLockShortcutBarNumber() const { return LockShortcutBarNumber; }
    void SetLockShortcutBarNumber(const Shortcuts& shortcutBarCode);

    const Items& BackpackItem() const { return _backpackItem; }
    int BackpackItemNumber() const { return _backpackItemNumber; }
    const ShortcutItems& ShortcutBarItem() const { return _shortcutBarItem; }
    int CoinsNumber() const { return _coinsNumber; }

    static void UpdatePlantMessage();

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    /// `kNowhere` unless the selected slot points to an item.
    int SelectedPlace() const;
    bool AddEntry(int itemId, int number, float durable);
    void RemoveEntry(int place);
    /// For entries that come from outside. Closes all gaps.
    void CountEntries();

    int _handheldItemId = 0;
    Shortcuts LockShortcutBarNumber;
    ShortcutItems _shortcutBarItem;
    Items _backpackItem;
    int _backpackItemNumber = 0;
    int _coinsNumber = 0;
    int _CurShortcutCode = 0;  ///< Not saved.
};

}  // namespace game
