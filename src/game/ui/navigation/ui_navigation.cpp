/*
 * Keeps one focused and one selected item for a panel. Keys enter through OnKey and go on to
 * Steer, which looks for a neighbour by links and then by position, or by DirNavigation alone.
 * Focus changes end in MoveFocus, while `_restingFocus` remembers where the focus returns once the
 * pointer leaves. Searches by position run over `_items`, and the steps to the next or last item
 * over the fixed order of `_navigationItems`. `_disableFlag` holds off most changes.
 */
#include "game/ui/navigation/ui_navigation.h"

#include "engine/object/describe.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/ui/navigation/navigation_links.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game/ui/panels/focus_ui.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

using Item = UINavigation::Item;

bool IsSelectable(const Item& item) {
    return item && item->CanSelect();
}

bool IsEnabledAndSelectable(const Item& item) {
    return IsSelectable(item) && item->IsActiveAndEnabled();
}

Item FirstSelectable(const std::vector<Item>& items) {
    const auto found = std::ranges::find_if(items, IsSelectable);
    return found == items.end() ? nullptr : *found;
}

engine::Vec2 PlaceOf(const Item& item) {
    return item->GetTransform().Position();
}

engine::Vec2 PointAbove(const std::vector<Item>& items) {
    constexpr engine::Vec2 kHeadroom(0.0f, 10.0f);
    const auto height = [](const Item& item) { return PlaceOf(item).y; };
    // The list must not be empty. If the highest item is at y = 300, the search starts at 310, so
    // a first move down finds that item straight ahead at a distance of 10.
    return PlaceOf(std::ranges::max(items, {}, height)) + kHeadroom;
}

/// The first item that can be selected along the manual links. They may run in a circle.
Item GetItemFromDir(engine::Vec2 dir, Item item) {
    std::vector<Item> visited;
    while (item) {
        visited.push_back(item);
        const engine::Ref<ManualNavigation> links = item->Owner().GetComponent<ManualNavigation>();
        item = links ? links->Toward(GameUtil::ConvertVectorToDir(dir)) : nullptr;
        // If A leads to B, B cannot be selected and B leads back to A, the walk ends here with no
        // result. So the item it starts from is never the answer.
        if (std::ranges::find(visited, item) != visited.end()) {
            break;
        }
        if (IsSelectable(item)) {
            return item;
        }
    }
    return nullptr;
}

/// Any lean up or down counts, however slight.
std::optional<DirectionEnum> GetDirCode(engine::Vec2 dir) {
    // A direction of (0.9, -0.1) gives Down, though it points mostly to the right.
    if (dir.y != 0.0f) {
        return dir.y > 0.0f ? DirectionEnum::Up : DirectionEnum::Down;
    }
    if (dir.x != 0.0f) {
        return dir.x > 0.0f ? DirectionEnum::Right : DirectionEnum::Left;
    }
    return std::nullopt;
}

}  // namespace

void UINavigation::Describe(engine::Type<UINavigation>& type) {
    type.Field("_navigationItems", &UINavigation::_navigationItems)
        .Field("_uiTarget", &UINavigation::_uiTarget)
        .Field("_startItem", &UINavigation::_startItem)
        .Field("_manualControl", &UINavigation::_manualControl)
        .Field("_isLoop", &UINavigation::_isLoop)
        .Field("_disableDuration", &UINavigation::_disableDuration)
        .Field("_limit", &UINavigation::_limit)
        .Field("_focusFirst", &UINavigation::_focusFirst)
        .Field("_useTabSwitch", &UINavigation::_useTabSwitch)
        .Field("_unAutoFocus", &UINavigation::_unAutoFocus)
        .Field("_UseDirSet", &UINavigation::_UseDirSet)
        .Field("UseRight", &UINavigation::UseRight)
        .Field("_DisableE", &UINavigation::_DisableE)
        .Field("UseChangeOperation", &UINavigation::UseChangeOperation)
        .Field("not_Operation", &UINavigation::not_Operation)
        .Field("select_Operation", &UINavigation::select_Operation)
        .Method("FocusFirst", &UINavigation::FocusFirst);
}

int UINavigation::GetFocusCode() const {
    return IndexOf(_currentFocusItem);
}

void UINavigation::FocusItem(Item item) {
    if (!_disableFlag && (!item || item->CanSelect())) {
        // Set even if the item already has the focus, so an item first focused by the pointer
        // becomes the one the focus rests on. An empty item clears both.
        _restingFocus = item;
        if (item != _currentFocusItem) {
            MoveFocus(item);
        }
    }
}

void UINavigation::SelectItem(Item item) {
    if (_disableFlag || (item && (!item->CanSelect() || item->DisableSelect()))) {
        return;
    }
    if (item != _currentSelectItem) {
        ClearSelection();
        // Stored before SetSelected(true), because a push button calls UnselectItem from inside
        // that call, and it clears the selection only if the item is already the current one.
        _currentSelectItem = item;
    } else if (!item || !item->RepeatTriggerSelected()) {
        // Selecting the current item again does nothing unless the item asks for repeats.
        return;
    }
    if (item) {
        item->SetSelected(true);
    }
}

void UINavigation::UnFocusItem() {
    // This form works even while `_disableFlag` is set; the one that takes an item does not.
    _restingFocus = nullptr;
    MoveFocus(nullptr);
}

void UINavigation::UnFocusItem(Item item) {
    if (!_disableFlag && item == _currentFocusItem) {
        UnFocusItem();
    }
}

void UINavigation::UnselectItem() {
    ClearSelection();
    UnFocusItem();
}

void UINavigation::UnselectItem(Item item, bool andUnFocus) {
    if (_disableFlag) {
        return;
    }
    if (item == _currentSelectItem) {
        ClearSelection();
    }
    if (andUnFocus) {
        UnFocusItem(item);
    }
}

void UINavigation::SelectFocus(bool direct) {
    if (!direct) {
        // The selection waits for the next Update, and several requests before it count as one.
        _selectFlag = true;
    } else if (_currentFocusItem) {
        SelectItem(_currentFocusItem);
    }
}

void UINavigation::FocusSelect() {
    if (_currentSelectItem) {
        FocusItem(_currentSelectItem);
    }
}

void UINavigation::FocusFirst() {
    // The start item has to be active and enabled, while the fallback need only be selectable. If
    // there is neither, the empty result takes the focus away.
    FocusItem(IsEnabledAndSelectable(_startItem) ? _startItem : FirstSelectable(_items));
}

void UINavigation::SelectFirst() {
    SelectItem(FirstSelectable(_items));
}

void UINavigation::SwitchNextFocus(Item item) {
    FocusItem(FindNext(item ? item : _currentFocusItem));
}

void UINavigation::SwitchLastFocus(Item item) {
    FocusItem(FindLast(item ? item : _currentFocusItem));
}

void UINavigation::DisableFocusSelect(bool autoClear) {
    if (autoClear) {
        UnselectItem();
    }
    // From here on FocusItem, SelectItem and the pointer's calls change nothing, but UnFocusItem
    // and UnselectItem without an item still do.
    _disableFlag = true;
}

Item UINavigation::UseDirectionFocus(engine::Vec2 dir) {
    if (_items.empty()) {
        return nullptr;
    }
    dir = GameUtil::ConvertVectorToHardDir(dir);
    // The focus comes before the selection as the place to start; DirSetFocus has it the other way
    // round.
    const Item from = _currentFocusItem ? _currentFocusItem : _currentSelectItem;
    Item found = from ? FollowLinks(dir) : FindEntry(dir);
    if (!found) {
        // Only reached when the links gave nothing. If this finds nothing either, the focus stays
        // where it is.
        found = FindToward(dir, from ? PlaceOf(from) : PointAbove(_items), _currentFocusItem);
    }
    if (found) {
        FocusItem(found);
    }
    return found;
}

Item UINavigation::UseDirectionSelect(engine::Vec2 dir) {
    if (_items.empty()) {
        return nullptr;
    }
    dir = GameUtil::ConvertVectorToHardDir(dir);
    Item found = FollowLinks(dir);
    if (!found) {
        // With nothing selected, the search starts at the first registered item, which may then be
        // found itself, as only the selection is excluded.
        const Item from = _currentSelectItem ? _currentSelectItem : _items.front();
        found = FindToward(dir, PlaceOf(from), _currentSelectItem);
    }
    if (found) {
        SelectItem(found);
    }
    return found;
}

void UINavigation::DirSetFocus(engine::Vec2 dir) {
    const Item from = _currentSelectItem ? _currentSelectItem : _currentFocusItem;
    if (!from) {
        FocusFirst();
        return;
    }
    const engine::Ref<DirNavigation> links = from->Owner().GetComponent<DirNavigation>();
    if (!links) {
        Log::Error("缺失方向控制对象", from.Get());
        return;
    }
    const std::optional<DirectionEnum> code = GetDirCode(dir);
    if (const Item linked = code ? links->Toward(*code) : nullptr) {
        // A direction without a link leaves the focus alone, with no search by position.
        FocusItem(linked);
    }
}

void UINavigation::FocusByPointer(Item item) {
    if (!_disableFlag && IsSelectable(item) && item != _currentFocusItem) {
        // `_restingFocus` is left alone here, unlike in FocusItem, so that PointerLeft can return
        // to it.
        MoveFocus(item);
    }
}

void UINavigation::PointerLeft(Item item) {
    if (_disableFlag || !item || item != _currentFocusItem) {
        return;
    }
    // If the focus rests on A and the pointer goes over B, leaving B gives the focus back to A. If
    // A can no longer be selected, or this panel does not hear the keys, nothing has the focus
    // afterwards.
    const bool comesBack = IsEnabledAndSelectable(_restingFocus) && HearsKeys();
    if (comesBack && _restingFocus == item) {
        return;  // It keeps the focus, and plays no sound of a new one.
    }
    MoveFocus(nullptr);
    if (comesBack) {
        MoveFocus(_restingFocus);
    }
}

void UINavigation::RestOn(Item item) {
    if (!_disableFlag && IsSelectable(item)) {
        // Moves no focus now; it only names the item that PointerLeft returns to.
        _restingFocus = item;
    }
}

void UINavigation::UnRegisterItem(Item item) {
    std::erase(_items, item);
}

void UINavigation::UpdateCurrentItem(Item item) {
    // Only the focus moves on when the selected item stops being selectable; the selection is not
    // cleared here.
    if (item && item == _currentSelectItem && !item->CanSelect() && !_unAutoFocus) {
        FocusFirst();
    }
}

void UINavigation::Awake() {
    if (!_uiTarget) {
        _uiTarget = Owner().GetComponentInParent<FocusUI>();
    }
}

void UINavigation::OnEnable() {
    // Whatever was subscribed before is dropped first, so enabling this again cannot leave two
    // subscriptions and move the focus twice for one key.
    RemoveGlobalEvent();
    if (!_manualControl) {
        AddGlobalEvent(EventList::UIKeyEvent,
                       EventCallback::Of<KeyEventData>([this](const auto& key) { OnKey(key); }));
    }
}

void UINavigation::Start() {
    if (_focusFirst) {
        FocusFirst();
    }
}

void UINavigation::FixedUpdate() {
    if (!UseChangeOperation) {
        return;
    }
    if (select_Operation) {
        select_Operation->SetActive(!_currentSelectItem);
    }
    if (not_Operation) {
        not_Operation->SetActive(bool(_currentSelectItem));
    }
}

void UINavigation::Update() {
    // The flag is cleared before the selection runs, so a request made by a click handler is kept
    // for the next update. If the focus has gone in the meantime, the request lapses.
    if (std::exchange(_selectFlag, false)) {
        SelectFocus(true);
    }
    if (_currentFocusItem) {
        // Without a focus, `NowCode` keeps its last value; a focused item outside the fixed order
        // makes it -1.
        NowCode = GetFocusCode();
    }
}

bool UINavigation::HearsKeys() const {
    // Under manual control there is no subscription of its own, so the keys count as heard only
    // while `_keysRouted` is set.
    return (!_manualControl || _keysRouted) && (!_uiTarget || _uiTarget->Focus()) &&
           !GameUI::IsCovered(Owner());
}

void UINavigation::OnKey(const KeyEventData& key) {
    if (!GameState::IsEnabledInput() || (_uiTarget && !_uiTarget->Focus()) ||
        GameUI::IsCovered(Owner())) {
        return;
    }
    if (key.KeyId == KeyType::Move || (key.KeyId == KeyType::RightDir && UseRight)) {
        Steer(key);
    } else if (key.IsDown(KeyType::Tab) && _useTabSwitch) {
        // With neither a focus nor a selection, this takes the first selectable item of the fixed
        // order.
        FocusItem(FindNext(_currentFocusItem ? _currentFocusItem : _currentSelectItem));
    } else if (key.IsDown(KeyType::Trigger) && _currentFocusItem && !_DisableE) {
        SelectFocus(false);
    }
}

void UINavigation::Steer(const KeyEventData& key) {
    // A held key moves the focus again with each Press event unless `_disableDuration` is set; a
    // release never does.
    const bool repeats = key.KeyState == KeyState::Press && !_disableDuration;
    if (key.KeyState != KeyState::Down && !repeats) {
        return;
    }
    if (_UseDirSet) {
        DirSetFocus(key.Value2);
        return;
    }
    if (key.KeyId == KeyType::RightDir) {
        Log::Info("切换方向");
    }
    UseDirectionFocus(key.Value2);
}

void UINavigation::MoveFocus(Item item) {
    if (_currentFocusItem) {
        _currentFocusItem->SetFocused(false);
    }
    // Changed between the two calls: while the old item loses its focus it is still the current
    // one, and the new item is current by the time it hears of its own.
    _currentFocusItem = item;
    if (item) {
        item->SetFocused(true);
    }
}

void UINavigation::ClearSelection() {
    if (_currentSelectItem) {
        _currentSelectItem->SetSelected(false);
    }
    _currentSelectItem = nullptr;
}

Item UINavigation::FollowLinks(engine::Vec2 dir) const {
    const Item linked = GetItemFromDir(dir, _currentFocusItem);
    // The selection's links serve only where those of the focus lead to nothing selectable.
    return linked ? linked : GetItemFromDir(dir, _currentSelectItem);
}

/// Where a first move lands.
Item UINavigation::FindEntry(engine::Vec2 dir) const {
    if (!_startItem) {
        return FirstSelectable(_items);
    }
    // A start item that cannot be selected still helps, as its links may lead to one that can.
    return _startItem->CanSelect() ? _startItem : GetItemFromDir(dir, _startItem);
}

Item UINavigation::FindToward(engine::Vec2 dir, engine::Vec2 origin, Item excluded) const {
    // In a row at x = 0, 100, 200 and 300, Right from 300 finds nothing ahead. With `_isLoop` the
    // search turns round and takes the farthest item, the one at 0, so the focus wraps.
    const Item ahead = GetMinOrMaxDistanceItem(CalcItems(dir, origin, excluded), true);
    return ahead || !_isLoop ? ahead
                             : GetMinOrMaxDistanceItem(CalcItems(-dir, origin, excluded), false);
}

std::vector<UINavigation::ResultItem> UINavigation::CalcItems(engine::Vec2 dir, engine::Vec2 origin,
                                                              Item excluded) const {
    std::vector<ResultItem> candidates;
    for (const Item& item : _items) {
        if (IsSelectable(item) && item != excluded) {
            const engine::Vec2 offset = PlaceOf(item) - origin;
            // The weight is the cosine of the angle to the direction: 1 straight ahead, 0 to the
            // side, -1 behind. For Right and an offset of (30, 40) it is 0.6, at a distance of 50.
            candidates.push_back(
                {item, glm::dot(dir, engine::Normalized(offset)), engine::Length(offset)});
        }
    }
    return candidates;
}

Item UINavigation::GetMinOrMaxDistanceItem(std::vector<ResultItem> candidates, bool nearest) const {
    // With a limit of 0.7, an item of weight 0.6 is dropped however near it is. Among those left
    // only the distance counts.
    std::erase_if(candidates, [this](const ResultItem& it) { return it.Weight < _limit; });
    if (candidates.empty()) {
        return nullptr;
    }
    const auto [least, most] = std::ranges::minmax(candidates, {}, &ResultItem::Distance);
    return nearest ? least.Item : most.Item;
}

Item UINavigation::FindNext(Item item) const {
    if (!item || _navigationItems.empty()) {
        return FirstSelectable(_navigationItems);
    }
    // An item outside the fixed order is treated as if it stood at index 0, so the search begins
    // at index 1.
    const Item next = FindInOrder(std::max(IndexOf(item), 0), 1);
    return next ? next : item;
}

Item UINavigation::FindLast(Item item) const {
    if (!item || _navigationItems.empty()) {
        return FirstSelectable(_navigationItems);
    }
    const int index = std::max(IndexOf(item), 0);
    const Item previous = FindInOrder(index, -1);
    // Falls back on the entry at the index, which is the item itself only if the item is in the
    // fixed order.
    return previous ? previous : _navigationItems[index];
}

int UINavigation::IndexOf(Item item) const {
    const auto found = std::ranges::find(_navigationItems, item);
    // An empty item gives -1 even if the list has an empty entry that would match it.
    return item && found != _navigationItems.end() ? found - _navigationItems.begin() : -1;
}

/// Goes once round the fixed order, and ends on `from`.
Item UINavigation::FindInOrder(int from, int step) const {
    const int count = std::ssize(_navigationItems);
    for (int steps = 1; steps <= count; ++steps) {
        // Adding the count keeps the sum from going below zero: of 4 entries, one step back from 0
        // gives (0 + 4 - 1) % 4 = 3. The last step comes back to `from`, so a lone usable entry
        // finds itself.
        const Item& entry = _navigationItems[(from + count + steps * step) % count];
        if (IsEnabledAndSelectable(entry)) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace game
