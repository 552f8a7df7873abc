/*
 * Keeps the plant bag as a fixed array whose used entries are packed at the front, with their
 * number in _backpackItemNumber. GainPlantItem and DiscardAppointItem go through AddEntry and
 * RemoveEntry, which keep array and count in step; entries from a save or from SetBackpackData are
 * counted and packed afresh by CountEntries. Shortcut slots hold places in the array, not item
 * ids, and SelectedPlace turns the chosen slot into a place for the durability methods. Changes in
 * play are announced by events, while Load sends none.
 */
#include "game/world/plant_bag.h"

#include "engine/math/scalar.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "game/core/events/event_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/data/records/common_data.h"

namespace game {
namespace {

bool IsPlace(int place) {
    return place >= 0 && place < PlantBag::kSize;
}

// Makes each shortcut a valid index unless it is kNowhere: places 3, 30 and -7 become 3, -1 and
// -1.
void Bound(PlantBag::Shortcuts& shortcuts) {
    std::ranges::replace_if(shortcuts, std::not_fn(IsPlace), PlantBag::kNowhere);
}

/// A saved array of another length is cut, or filled up with `blank`.
template <class T, std::size_t Size>
void LoadArray(const CommonData& data, std::string_view key, std::array<T, Size>& array,
               const T& blank = {}) {
    std::vector<T> items = data.GetArray<T>(key, {array.begin(), array.end()});
    items.resize(Size, blank);
    std::ranges::copy(items, array.begin());
}

}  // namespace

void PlantItemData::Describe(engine::Type<PlantItemData>& type) {
    type.Field("ItemId", &PlantItemData::ItemId)
        .Field("Count", &PlantItemData::Count)
        .Field("Durable", &PlantItemData::Durable)
        .Field("subTypeId", &PlantItemData::subTypeId)
        .Field("Grade", &PlantItemData::Grade)
        .Field("Price", &PlantItemData::Price)
        .Field("QuickLock", &PlantItemData::QuickLock);
}

void PlantItemData::Save(CommonData& data) {
    data.SetValue("ItemId", ItemId);
    data.SetValue("Count", Count);
    data.SetValue("Durable", Durable);
    data.SetValue("subTypeId", subTypeId);
    data.SetValue("Grade", Grade);
    data.SetValue("Price", Price);
    data.SetValue("QuickLock", QuickLock);
}

void PlantItemData::Load(const CommonData& data) {
    ItemId = data.GetValue("ItemId", ItemId);
    Count = data.GetValue("Count", Count);
    Durable = data.GetValue("Durable", Durable);
    subTypeId = data.GetValue("subTypeId", subTypeId);
    Grade = data.GetValue("Grade", Grade);
    Price = data.GetValue("Price", Price);
    QuickLock = data.GetValue("QuickLock", QuickLock);
}

bool PlantBag::GainPlantItem(int itemId, int number, float durable) {
    const auto used = std::span(_backpackItem).first(_backpackItemNumber);
    // Taking away an item that is not in the bag reaches neither branch below: nothing changes,
    // but the result is true and the update is still sent.
    bool taken = true;
    if (const auto entry = std::ranges::find(used, itemId, &PlantItemData::ItemId);
        entry != used.end()) {
        // Summed in 64 bits, since two ints could overflow before the clamp. A stack of 5 with -8
        // comes to -3, and the entry is removed.
        entry->Count = engine::ClampToInt(std::int64_t{entry->Count} + number);
        if (entry->Count < 1) {
            RemoveEntry(static_cast<int>(entry - used.begin()));
        }
    } else if (number > 0) {
        taken = AddEntry(itemId, number, durable);
    }
    UpdatePlantMessage();
    return taken;
}

bool PlantBag::Holds(int itemId) const {
    const auto used = std::span(_backpackItem).first(_backpackItemNumber);
    return itemId != 0 && std::ranges::any_of(used, [itemId](const PlantItemData& entry) {
               return entry.ItemId == itemId && entry.Count > 0;
           });
}

void PlantBag::DiscardAppointItem(int bagCode, int number, float durable) {
    if (!IsPlace(bagCode) || _backpackItem[bagCode].IsEmpty()) {
        return;
    }
    PlantItemData& entry = _backpackItem[bagCode];
    // With a stack of 10, taking 4 leaves 6, while 10, 12 or -1 removes the entry, so none stays
    // behind with a count of 0.
    if (number < 0 || number >= entry.Count) {
        RemoveEntry(bagCode);
    } else {
        entry.Count -= number;
    }
    if (durable != kNoDurable) {
        entry.Durable = std::max(entry.Durable - durable, 0.0f);
    }
    UpdatePlantMessage();
}

void PlantBag::ArrangeGap() {
    // Finds an empty place directly followed by a used one. Empty places at the end do not match,
    // so a packed bag is left alone.
    const auto gap = std::ranges::adjacent_find(
        _backpackItem, [](const auto& a, const auto& b) { return a.IsEmpty() && !b.IsEmpty(); });
    if (gap == _backpackItem.end()) {
        return;
    }
    // The shortcuts keep their slots: one that pointed below the gap now points at the item that
    // moved up into its slot.
    std::move(gap + 1, _backpackItem.end(), gap);
    // The shift copies the last entry down by one place; without this line a full bag would hold
    // it twice.
    _backpackItem.back() = {};
}

void PlantBag::SwitchHandheld(int shortcutCode) {
    // Stored even when out of range: SelectedPlace treats such a code as no selection, which
    // leaves the hand empty.
    _CurShortcutCode = shortcutCode;
    const int place = SelectedPlace();
    _handheldItemId = place == kNowhere ? 0 : _backpackItem[place].ItemId;
    EventMgr::Send(EventList::OnHandheldUpdate);
}

float PlantBag::GetItemDurable() const {
    const int place = SelectedPlace();
    return place == kNowhere ? 0.0f : _backpackItem[place].Durable;
}

bool PlantBag::ConsumeDurable(float consume) {
    const int place = SelectedPlace();
    // Using up exactly what is left succeeds: 5 from 5 leaves 0, and the entry stays in the bag.
    if (place == kNowhere || consume > _backpackItem[place].Durable) {
        return false;
    }
    _backpackItem[place].Durable -= consume;
    UpdatePlantMessage();
    return true;
}

void PlantBag::RestoreDurable() {
    const int place = SelectedPlace();
    if (place == kNowhere) {
        return;
    }
    PlantItemData& entry = _backpackItem[place];
    // Without a config row the durability stays as it is.
    if (const auto config = ConfigMgr::Instance().GetConfig<PlantItemConfig>(entry.ItemId)) {
        entry.Durable = config->durable;
    }
    UpdatePlantMessage();
}

void PlantBag::SetBackpackData(const Items& news) {
    _backpackItem = news;
    // The given entries may have gaps, so they are packed before listeners are told.
    CountEntries();
    UpdatePlantMessage();
}

void PlantBag::SetLockShortcutBarNumber(const Shortcuts& shortcutBarCode) {
    LockShortcutBarNumber = shortcutBarCode;
    Bound(LockShortcutBarNumber);
    for (const int place : LockShortcutBarNumber) {
        engine::LogInfo("{}", place);
    }
}

void PlantBag::UpdatePlantMessage() {
    EventMgr::Send(EventList::OnPlantItemUpdate);
}

void PlantBag::Save(CommonData& data) {
    data.SetValue("_handheldItemId", _handheldItemId);
    data.SetArray("LockShortcutBarNumber", LockShortcutBarNumber);
    data.SetArray("_shortcutBarItem", _shortcutBarItem);
    data.SetArray("_backpackItem", _backpackItem);
    data.SetValue("_backpackItemNumber", _backpackItemNumber);
    data.SetValue("_coinsNumber", _coinsNumber);
}

void PlantBag::Load(const CommonData& data) {
    _handheldItemId = data.GetValue("_handheldItemId", _handheldItemId);
    // Slots beyond a shorter saved array get kNowhere; the default blank of 0 would point them at
    // the first place.
    LoadArray(data, "LockShortcutBarNumber", LockShortcutBarNumber, kNowhere);
    Bound(LockShortcutBarNumber);
    LoadArray(data, "_shortcutBarItem", _shortcutBarItem);
    LoadArray(data, "_backpackItem", _backpackItem);
    // The saved number of entries only repeats what the entries say, and might not agree.
    CountEntries();
    _coinsNumber = data.GetValue("_coinsNumber", _coinsNumber);
}

int PlantBag::SelectedPlace() const {
    if (_CurShortcutCode < 0 || _CurShortcutCode >= kShortcutCount) {
        return kNowhere;
    }
    // Needs no range check, because the constructor fills in kNowhere, and
    // SetLockShortcutBarNumber and Load both apply Bound.
    const int place = LockShortcutBarNumber[_CurShortcutCode];
    return place == kNowhere || _backpackItem[place].IsEmpty() ? kNowhere : place;
}

bool PlantBag::AddEntry(int itemId, int number, float durable) {
    const auto config = ConfigMgr::Instance().GetConfig<PlantItemConfig>(itemId);
    if (!config) {
        Log::Waring(fmt::format("无法添加种植道具,无效道具ID:{}", itemId));
        return false;
    }
    if (_backpackItemNumber == kSize) {
        Log::Info(fmt::format("背包已满,无法添加种植道具:{}", itemId));
        return false;
    }
    // Since the used entries are packed, their number is also the index of the first free place.
    // Both refusals above return before it changes.
    PlantItemData& entry = _backpackItem[_backpackItemNumber++] = {};
    entry.ItemId = itemId;
    entry.Count = number;
    entry.Durable = durable == kNoDurable ? config->durable : durable;
    entry.subTypeId = config->subType;
    entry.Grade = config->grade;
    entry.Price = config->price;
    return true;
}

void PlantBag::RemoveEntry(int place) {
    // Read before the entry is wiped, as its id is gone afterwards.
    const bool wasHeld = _backpackItem[place].ItemId == _handheldItemId;
    _backpackItem[place] = {};
    --_backpackItemNumber;
    // The bag was packed before, so there is one gap at most and one call closes it.
    ArrangeGap();
    if (wasHeld) {
        _handheldItemId = 0;
        EventMgr::Send(EventList::OnHandheldUpdate);
    }
}

void PlantBag::CountEntries() {
    _backpackItemNumber =
        kSize - static_cast<int>(std::ranges::count_if(_backpackItem, &PlantItemData::IsEmpty));
    // Each pass closes one place: A, empty, empty, B becomes A, empty, B, empty and then A, B,
    // empty, empty. The count above does not depend on the order.
    while (!std::ranges::is_partitioned(_backpackItem, std::not_fn(&PlantItemData::IsEmpty))) {
        ArrangeGap();
    }
}

}  // namespace game
