/*
 * Drives the plant bag's panel: the grid of backpack cells, the shortcut bar, and the modes for
 * equipping and discarding. The items belong to PlantBag; the cells show them and are redrawn by
 * UpdateBagItem and UpdateShortcutBar on OnPlantItemUpdate. Two numberings meet here: a bar place
 * holds a backpack slot in _LockShortcutBarNumber, and a cell notes the slot it shows in
 * TrueBagItemCode, which under a filter can differ from the cell's own position. Input changes the
 * mode through SwitchState and the place in hand through SwitchShortcutBar.
 */
#include "game/puzzles/plant/game_bag_panel.h"

#include <algorithm>
#include <charconv>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/ui/graphics/text.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/puzzles/plant/item_cell_control.h"
#include "game/puzzles/plant/plant_box_actions.h"
#include "game/puzzles/plant/plant_right_menu.h"
#include "game/puzzles/plant/plant_system_player.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {
namespace {

// Closing waits this long before it hides the parts, so that the animation can be seen.
constexpr float kCloseSeconds = 0.2f;
constexpr float kOpenSeconds = 0.334f;
/// Sorting puts items without a kind after all that have one.
constexpr int kNoSubType = 999999;
/// The kinds of item that filter 4 lists start here.
constexpr int kFilterSubTypeBase = 220500;
// The position in this array is the bar place: Digit1 stands at 0, and Digit0 comes last, at 9, as
// on the keyboard's row.
constexpr std::array kDigits{engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                             engine::Key::Digit4, engine::Key::Digit5, engine::Key::Digit6,
                             engine::Key::Digit7, engine::Key::Digit8, engine::Key::Digit9,
                             engine::Key::Digit0};

// Null when the table has no such item, so callers check before they read it.
std::shared_ptr<const PlantItemConfig> Row(int itemId) {
    return ConfigMgr::Instance().GetConfig<PlantItemConfig>(itemId);
}

/// The item table holds text ids, or a text itself.
std::string ItemText(const std::string& stored) {
    // Only a string that is a number to its last character counts as an id: "1203" is looked up,
    // while "12 seeds" stops at the space and is returned as it stands. A number too large for an
    // int is kept as text too.
    int textId = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), textId);
    return error == std::errc{} && end == stored.data() + stored.size() ? LangMgr::GetValue(textId)
                                                                        : stored;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

// Both ends belong to the range.
bool InRange(int value, int from, int to) {
    return value >= from && value <= to;
}

// In C++ the remainder of a negative number is negative, so the count is added before the second
// remainder: -1 becomes the last place, and the count itself becomes 0.
int Wrap(int shortcut) {
    return (shortcut % PlantBag::kShortcutCount + PlantBag::kShortcutCount) %
           PlantBag::kShortcutCount;
}

}  // namespace

void GameBagPanel::Describe(engine::Type<GameBagPanel>& type) {
    // The strings are separate from the C++ names, so renaming a member leaves its registered name
    // as it was.
    type.Base<PopUI>()
        .Field("_MainAnim", &GameBagPanel::_MainAnim)
        .Field("_tab", &GameBagPanel::_tab)
        .Field("_BagCell", &GameBagPanel::_BagCell)
        .Field("Page", &GameBagPanel::Page)
        .Field("_plantRightMenu", &GameBagPanel::_plantRightMenu)
        .Field("ShortcutbarMask", &GameBagPanel::ShortcutbarMask)
        .Field("_ShortcutBarCell", &GameBagPanel::_ShortcutBarCell)
        .Field("_ShortcutBarMain", &GameBagPanel::_ShortcutBarMain)
        .Field("_uINavigation", &GameBagPanel::_uINavigation)
        .Field("NumberTMP", &GameBagPanel::NumberTMP)
        .Field("CoinTMP", &GameBagPanel::CoinTMP)
        .Field("ItemNameTmp", &GameBagPanel::ItemNameTmp)
        .Field("ItemIntroduceTMP", &GameBagPanel::ItemIntroduceTMP)
        .Field("ItemBag", &GameBagPanel::ItemBag)
        .Field("SortButtonNav", &GameBagPanel::SortButtonNav)
        .Field("SortButton", &GameBagPanel::SortButton)
        .Field("TopButtonNav", &GameBagPanel::TopButtonNav)
        .Field("TopButton", &GameBagPanel::TopButton)
        .Field("ToSortButton", &GameBagPanel::ToSortButton)
        .Field("ToDiscardButton", &GameBagPanel::ToDiscardButton)
        .Field("Up", &GameBagPanel::Up)
        .Field("Down", &GameBagPanel::Down)
        .Field("DiscardPanel", &GameBagPanel::DiscardPanel)
        .Field("RightMenuObject", &GameBagPanel::RightMenuObject)
        .Method("ToClose", &GameBagPanel::ToClose)
        .Method("SwitchOpen", &GameBagPanel::SwitchOpen)
        .Method("ToSort", &GameBagPanel::ToSort)
        .Method("OpenAllDiscardMode", &GameBagPanel::OpenAllDiscardMode)
        .Method("OpenEquipMode", &GameBagPanel::OpenEquipMode)
        .Method("OpenDiscardMode", &GameBagPanel::OpenDiscardMode)
        .Method("CloseDiscardMode", &GameBagPanel::CloseDiscardMode)
        .Method("UpdateBagItem", &GameBagPanel::UpdateBagItem)
        .Method("UpdateShortcutBar", &GameBagPanel::UpdateShortcutBar)
        .Method("SelectEquipPosition", &GameBagPanel::SelectEquipPosition)
        .Method("ToDiscard", &GameBagPanel::ToDiscard);
}

// Life

void GameBagPanel::Awake() {
    // Slot 0 is a real slot, so a place without an item needs kNowhere. Without a bag
    // FetchShortcuts leaves this array as it is, and the bar is then drawn from these values.
    _LockShortcutBarNumber.fill(PlantBag::kNowhere);
    for (std::size_t i = 0; i < _BagCell.size(); ++i) {
        if (_BagCell[i]) {
            // The cell's fixed position in the grid; the slot it shows is kept apart in
            // TrueBagItemCode and changes with the filter.
            _BagCell[i]->BagCode = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < _ShortcutBarCell.size(); ++i) {
        if (_ShortcutBarCell[i]) {
            _ShortcutBarCell[i]->BagCode = static_cast<int>(i);
        }
    }
    // The first buttons are selected before the click handlers below are connected, so this does
    // not run the filter's refresh; init fills the cells.
    if (SortButtonNav && !SortButton.empty()) {
        SortButtonNav->SelectItem(SortButton.front());
    }
    if (TopButtonNav && !TopButton.empty()) {
        TopButtonNav->SelectItem(TopButton.front());
    }
    for (std::size_t k = 0; k < SortButton.size(); ++k) {
        if (SortButton[k]) {
            SortButton[k]->OnClickEvt.Connect(*this, [this, k] {
                // The button's position is the filter number that PassesFilter takes, with 0 for
                // everything.
                _CurDisplayType = static_cast<int>(k);
                UpdateBagItem();
            });
        }
    }
    if (ToSortButton) {
        ToSortButton->OnClickEvt.Connect(*this, [this] { ToSort(); });
    }
    if (ToDiscardButton) {
        ToDiscardButton->OnClickEvt.Connect(*this, [this] { OpenAllDiscardMode(); });
    }
    // Comes before the bar's handlers are connected, so selecting the place in hand inside init
    // does not come back through them.
    init();
    // On a phone the bar stands between the HUD's stick and its buttons at the foot of the screen.
    constexpr float kPhoneBarScale = 0.75f;
    if (GameUtil::IsMobile() && _uINavigation) {
        _uINavigation->GetTransform().SetLocalScale(engine::Vec2(kPhoneBarScale));
    }
    for (std::size_t i = 0; i < _ShortcutBarMain.size(); ++i) {
        if (_ShortcutBarMain[i]) {
            // Choosing a place for an item, or else, for a pointer or a finger, taking its item in
            // hand as its digit key does.
            _ShortcutBarMain[i]->OnClickEvt.Connect(*this, [this, i] {
                if (_curState == BagState::SelectEquip) {
                    SelectEquipPosition(static_cast<int>(i));
                } else if (static_cast<int>(i) != _curfocus) {
                    // Selecting the place in hand by a key or the wheel comes here too.
                    _NowScrollWheel = static_cast<float>(i);
                    SwitchShortcutBar(true, static_cast<int>(i) + 1);
                }
            });
        }
    }
    for (const engine::Ref<ItemCellControl>& cell : _BagCell) {
        if (cell && cell->CellButton()) {
            cell->CellButton()->OnClickEvt.Connect(*this, [this, cell] {
                if (cell) {
                    SetText(ItemNameTmp, ItemText(cell->GetTitle()));
                    SetText(ItemIntroduceTMP, ItemText(cell->GetIntroduce()));
                }
            });
        }
    }
}

void GameBagPanel::OnDisable() {
    // Update is what lets go of the player otherwise, so the hold is given back here rather than
    // left standing while the panel is disabled.
    HoldGardener(false);
    PopUI::OnDisable();
}

void GameBagPanel::OnEnable() {
    // Cells first, then the bar, then the hand. Without a bag UpdateBagItem returns early, and the
    // separate call still blanks the bar.
    AddGlobalEvent(EventList::OnPlantItemUpdate, EventCallback([this] {
                       UpdateBagItem();
                       UpdateShortcutBar();
                       // A slot emptied, or a gap closed, under the place in hand.
                       if (PlantBag* bag = CurrentPlantBag()) {
                           FollowHand(*bag);
                       }
                   }));
    AddGlobalEvent(EventList::GameKeyEvent, EventCallback::Of<KeyEventData>(
                                                [this](const KeyEventData& key) { OnKey(key); }));
}

void GameBagPanel::OnKey(const KeyEventData& key) {
    // While a pad works the open bag, the bag holds the gardener still, and only it hears keys.
    const bool player = GameState::IsEnabledPlayer() || _holdsGardener;
    if (!GameState::IsEnabledInput() || !player) {
        return;
    }
    // Every mode other than keyboard and mouse is treated as a pad here, and then Tab is not
    // looked at.
    const bool pad = GameInputManager::Instance().InputMode() != InputModeEnum::KeyboardMouse;
    if (pad) {
        OnPadKey(key);
    } else if (key.IsDown(KeyType::Tab)) {
        SwitchOpen();
    }
}

// A pad opens and shuts the bag by its menu button, as the keyboard does by Tab, steps along the
// bar by its left shoulder while the bag is shut, and works the open bag by the stick, its confirm
// button and its back button.
void GameBagPanel::OnPadKey(const KeyEventData& key) {
    if (key.IsDown(KeyType::ShowQuest)) {
        SwitchOpen();
        // Only the first opening by a pad picks the grid and its first cell; later ones keep the
        // area the pad was last in. CellNavigation gives null when the front cell is missing, so a
        // set area means that cell can be read.
        if (_curState == BagState::Normal && !_padArea) {
            _padArea = CellNavigation();
            if (_padArea && _BagCell.front()->CellButton()) {
                _padArea->FocusItem(_BagCell.front()->CellButton());
            }
        }
    } else if (_curState == BagState::Close) {
        if (key.IsDown(KeyType::SwitchRole)) {
            // False steps to the next higher place, and from the last one back to 0.
            SwitchShortcutBar(false, kRelative);
        }
    } else if (key.KeyId == KeyType::Move &&
               (key.KeyState == KeyState::Down || key.KeyState == KeyState::Press)) {
        StepPadFocus(key.Value2);
    } else if (key.IsDown(KeyType::Trigger)) {
        PressPadFocus();
    } else if (key.IsDown(KeyType::CloseRead)) {
        StepBack();
    }
}

engine::Ref<UINavigation> GameBagPanel::CellNavigation() const {
    if (_BagCell.empty() || !_BagCell.front()) {
        return nullptr;
    }
    // The grid's navigation is found through the parent of the first cell, so the cells must be
    // direct children of the object that carries it.
    const engine::Ref<engine::SceneObject> grid = _BagCell.front()->Owner().Parent();
    return grid ? grid->GetComponent<UINavigation>() : nullptr;
}

// Tells which area the pad works now, with the innermost first: the discard count, then the menu,
// then the bar while a place is chosen, and last the area kept in _padArea. Both stepping and
// pressing ask here, so they agree.
engine::Ref<UINavigation> GameBagPanel::PadNavigation() const {
    if (DiscardPanel && DiscardPanel->IsActiveSelf()) {
        return DiscardPanel->GetComponentInChildren<UINavigation>();
    }
    if (_plantRightMenu) {
        if (const engine::Ref<UINavigation> menu = _plantRightMenu->ShownNavigation()) {
            return menu;
        }
    }
    if (_curState == BagState::SelectEquip) {
        return _uINavigation;
    }
    return _padArea;
}

void GameBagPanel::StepPadFocus(engine::Vec2 direction) {
    const engine::Ref<UINavigation> navigation = PadNavigation();
    if (!navigation) {
        return;
    }
    const bool counting = DiscardPanel && DiscardPanel->IsActiveSelf();
    // While counting, a mostly vertical push changes the count and a mostly horizontal one moves
    // the focus: (0.5, -0.8) takes one off, and (0.8, 0.5) goes on to the navigation below.
    if (counting && std::abs(direction.y) > std::abs(direction.x)) {
        if (_plantRightMenu) {
            _plantRightMenu->StepDiscard(direction.y > 0.0f ? 1 : -1);
        }
        return;
    }
    // The first push only brings out the focus; moving in the same step would skip the first item.
    const bool wasFocused = static_cast<bool>(navigation->CurrentFocusItem());
    if (!wasFocused) {
        navigation->FocusFirst();
        return;
    }
    // Only the kept area can be left by its edge, and only by a mostly vertical push. The menu,
    // the count and the bar hold the focus until they are done.
    if (navigation->UseDirectionFocus(direction) || navigation != _padArea ||
        std::abs(direction.y) <= std::abs(direction.x)) {
        return;
    }
    // Off the edge of an area, up or down, into the next one.
    const engine::Ref<UINavigation> grid = CellNavigation();
    engine::Ref<UINavigation> next;
    if (direction.y > 0.0f) {
        // From top to bottom the areas are the sort buttons, the grid and the top buttons. Up from
        // the grid leads to SortButtonNav, down from it to TopButtonNav, and an outer edge leads
        // nowhere.
        next = navigation == TopButtonNav ? grid : navigation == grid ? SortButtonNav : nullptr;
    } else {
        next = navigation == SortButtonNav ? grid : navigation == grid ? TopButtonNav : nullptr;
    }
    if (next) {
        // The old area gives up its focus before the switch, so that two areas do not show one at
        // once.
        navigation->UnFocusItem();
        _padArea = next;
        _padArea->FocusFirst();
    }
}

void GameBagPanel::PressPadFocus() {
    const engine::Ref<UINavigation> navigation = PadNavigation();
    if (!navigation) {
        return;
    }
    if (!navigation->CurrentFocusItem()) {
        navigation->FocusFirst();
    }
    // Noted before the press, because the press may open the menu or the count and PadNavigation
    // would then name another area.
    if (navigation == _padArea) {
        _padAreaFocus = navigation->CurrentFocusItem();
    }
    navigation->SelectFocus(true);
    // The menu or the count that the press brought out takes the focus; back among the cells, it
    // is where it was.
    const engine::Ref<UINavigation> now = PadNavigation();
    if (!now || now == navigation || now->CurrentFocusItem()) {
        return;
    }
    if (now == _padArea && _padAreaFocus) {
        now->FocusItem(_padAreaFocus);
    } else {
        now->FocusFirst();
    }
}

// Undoes one layer at a time, from the inside out: the count, the menu, then the mode, and from
// the plain bag the bag itself. OnPadKey does not come here in the Close state, where the last
// branch would open the bag.
void GameBagPanel::StepBack() {
    if (DiscardPanel && DiscardPanel->IsActiveSelf()) {
        if (_plantRightMenu) {
            _plantRightMenu->RightMenuClick(PlantRightMenu::kDiscardCancel);
        }
    } else if (_plantRightMenu && _plantRightMenu->IsOpen()) {
        _plantRightMenu->Close();
    } else if (_curState == BagState::Normal) {
        SwitchState(BagState::Close);
    } else {
        SwitchState(BagState::Normal);
    }
}

void GameBagPanel::HoldGardener(bool hold) {
    // Update calls this on every pass, so the flag keeps the calls in pairs: one DisabledPlayer
    // when the hold begins and one EnabledPlayer when it ends.
    if (hold == _holdsGardener) {
        return;
    }
    _holdsGardener = hold;
    if (hold) {
        GameState::DisabledPlayer(*this);
    } else {
        GameState::EnabledPlayer(*this);
    }
}

// Only opens and shuts. While a place is being chosen or items are being discarded it does
// nothing, so those modes must be left first.
void GameBagPanel::SwitchOpen() {
    if (_curState == BagState::Normal) {
        SwitchState(BagState::Close);
    } else if (_curState == BagState::Close) {
        SwitchState(BagState::Normal);
    }
}

void GameBagPanel::Update() {
    const bool keyboard = GameInputManager::Instance().InputMode() == InputModeEnum::KeyboardMouse;
    if (keyboard) {
        ReadShortcutKeys();
    }
    // Worked out anew each time, so the hold ends by itself when the bag shuts or the player goes
    // back to the keyboard.
    HoldGardener(!keyboard && _curState != BagState::Close);
}

void GameBagPanel::ReadShortcutKeys() {
    const engine::Input& input = engine::Devices();
    for (std::size_t d = 0; d < kDigits.size(); ++d) {
        // The first digit found wins, and the wheel is not read in that update. Digit3 is at 2, so
        // the wheel's position becomes 2 and the bar gets index 3, as it counts from 1.
        if (input.Keys().WentDown(kDigits[d])) {
            _NowScrollWheel = static_cast<float>(d);
            SwitchShortcutBar(true, static_cast<int>(d) + 1);
            return;
        }
    }
    const float wheel = input.Wheel().y;
    if (wheel == 0.0f) {
        return;
    }
    // Turning the wheel up goes to a lower place. From 0 that gives -1, which becomes the last
    // place; one past the last becomes 0.
    _NowScrollWheel += wheel > 0.0f ? -1.0f : 1.0f;
    if (_NowScrollWheel < 0.0f) {
        _NowScrollWheel = PlantBag::kShortcutCount - 1;
    } else if (_NowScrollWheel >= PlantBag::kShortcutCount) {
        _NowScrollWheel = 0.0f;
    }
    SwitchShortcutBar(true, static_cast<int>(_NowScrollWheel) + 1);
}

void GameBagPanel::init() {
    _curSelectCell = nullptr;
    for (const auto* cells : {&_ShortcutBarCell, &_BagCell}) {
        for (const engine::Ref<ItemCellControl>& cell : *cells) {
            if (cell) {
                cell->init();
            }
        }
    }
    UpdateBagItem();
    UpdateShortcutBar();
    // The bar shows from the first the place whose item is in hand.
    if (const PlantBag* bag = CurrentPlantBag()) {
        // The bag keeps its shortcut over the panel's life, so the panel takes the place from it
        // and does not set it.
        _curfocus = Wrap(bag->CurShortcutCode());
        _NowScrollWheel = static_cast<float>(_curfocus);
        if (_uINavigation && static_cast<std::size_t>(_curfocus) < _ShortcutBarMain.size()) {
            _uINavigation->SelectItem(_ShortcutBarMain[static_cast<std::size_t>(_curfocus)]);
        }
    }
}

// The cells

void GameBagPanel::FetchShortcuts() {
    if (const PlantBag* bag = CurrentPlantBag()) {
        _LockShortcutBarNumber = bag->GetLockShortcutBarNumber();
    }
}

bool GameBagPanel::PassesFilter(int filter, int itemId) {
    const auto row = Row(itemId);
    // An item missing from the table passes no filter, not even 0; UpdateBagItem does not ask for
    // filter 0, so such an item still shows there.
    if (!row) {
        return false;
    }
    const int type = row->type;
    switch (filter) {
        case 0:
            return true;
        case 1:
            return InRange(type, 2100, 2199);
        case 2:
            return InRange(type, 2200, 2299);
        case 3:
            return InRange(type, 2300, 2399);
        case 4:
            // Goes by the kind and not the type: 220512 less the base is 12 and passes, while
            // 220600 gives 100 and does not.
            return InRange(row->subType - kFilterSubTypeBase, 0, 99);
        case 5:
            return InRange(type, 2500, 2599);
        case 6:
            // Whatever the type ranges of filters 1, 2, 3 and 5 leave over: type 2400 passes, 2250
            // does not.
            return !InRange(type, 2100, 2399) && !InRange(type, 2500, 2599);
        default:
            return false;
    }
}

void GameBagPanel::UpdateBagItem() {
    // Cleared first, so that a cell which gets no item below does not still answer for its former
    // slot in CellShowing.
    for (const engine::Ref<ItemCellControl>& cell : _BagCell) {
        if (cell) {
            cell->TrueBagItemCode = PlantBag::kNowhere;
        }
    }
    const PlantBag* bag = CurrentPlantBag();
    if (!bag) {
        return;
    }
    const PlantBag::Items& items = bag->BackpackItem();
    const std::size_t cells = std::min(_BagCell.size(), items.size());
    std::size_t next = 0;
    for (std::size_t slot = 0; slot < cells; ++slot) {
        const PlantItemData& item = items[slot];
        // Without a filter empty slots are kept and each cell shows the slot of its own number.
        // With one the matches close up: items in slots 3 and 8 go to cells 0 and 1, whose
        // TrueBagItemCode becomes 3 and 8.
        if (_CurDisplayType != 0 &&
            (item.IsEmpty() || !PassesFilter(_CurDisplayType, item.ItemId))) {
            continue;
        }
        if (const engine::Ref<ItemCellControl>& cell = _BagCell[next++]) {
            cell->SetShortcutItem(item.ItemId, item.Count, item.Durable);
            cell->TrueBagItemCode = static_cast<int>(slot);
        }
    }
    // The cells past the last match still show older items and are blanked.
    for (; next < _BagCell.size(); ++next) {
        if (_BagCell[next]) {
            _BagCell[next]->SetShortcutItem(0, 0, 0.0f);
        }
    }
    // Must follow the loop above, since the shortcut marks are placed by looking up the slots just
    // noted in the cells.
    UpdateShortcutBar();
    SetText(NumberTMP, fmt::format(":{}/{}", bag->BackpackItemNumber(), PlantBag::kSize));
    SetText(CoinTMP, fmt::format(":{}", bag->CoinsNumber()));
}

engine::Ref<ItemCellControl> GameBagPanel::CellShowing(int slot) const {
    const auto cell = std::ranges::find_if(
        _BagCell, [slot](const auto& it) { return it && it->TrueBagItemCode == slot; });
    // Null when the filter hides the slot, or when the slot lies beyond the cells.
    return cell == _BagCell.end() ? nullptr : *cell;
}

void GameBagPanel::UpdateShortcutBar() {
    FetchShortcuts();
    const PlantBag* bag = CurrentPlantBag();
    // A cell may show another item than before: no mark stays from what it showed.
    for (const engine::Ref<ItemCellControl>& cell : _BagCell) {
        if (cell) {
            cell->ShortcutUnLock();
        }
    }
    const std::size_t count = std::min(_ShortcutBarCell.size(), _LockShortcutBarNumber.size());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Ref<ItemCellControl>& cell = _ShortcutBarCell[i];
        const int slot = _LockShortcutBarNumber[i];
        if (!cell) {
            continue;
        }
        // A place without an item is drawn as item 0, and so is every place while there is no bag.
        if (slot == PlantBag::kNowhere || !bag) {
            cell->SetShortcutItem(0, 0, 0.0f);
            continue;
        }
        // Anything but kNowhere must be a valid slot number, as it is used as an index directly.
        const PlantItemData& item = bag->BackpackItem()[static_cast<std::size_t>(slot)];
        cell->SetShortcutItem(item.ItemId, item.Count, item.Durable);
        if (const auto shown = CellShowing(slot)) {
            shown->ShortcutLock();
        }
    }
}

// An index from 1 up names a place, so 3 means place 2. A lower one steps from the place in hand:
// forward goes to the lower number, otherwise to the higher.
void GameBagPanel::SwitchShortcutBar(bool forward, int index) {
    if (index >= 1) {
        _curfocus = Wrap(index - 1);
    } else {
        _curfocus = Wrap(forward ? _curfocus - 1 : _curfocus + 1);
        _NowScrollWheel = static_cast<float>(_curfocus);
    }
    // _curfocus is already set here. Selecting the button raises its click, and the click handler
    // skips the place in hand, so this does not call itself again.
    if (_uINavigation && static_cast<std::size_t>(_curfocus) < _ShortcutBarMain.size()) {
        _uINavigation->SelectItem(_ShortcutBarMain[static_cast<std::size_t>(_curfocus)]);
    }
    if (PlantBag* bag = CurrentPlantBag()) {
        bag->SwitchHandheld(_curfocus);
    }
}

void GameBagPanel::SwitchBagSelect(engine::Ref<ItemCellControl> cell) {
    if (cell && !cell->IsShortcut()) {
        SetText(ItemNameTmp, GetItemName(cell->CurItemId()));
        SetText(ItemIntroduceTMP, GetItemIntroduce(cell->CurItemId()));
    }
}

std::string GameBagPanel::GetItemName(int itemId) {
    const auto row = Row(itemId);
    return row ? ItemText(row->name) : "";
}

std::string GameBagPanel::GetItemIntroduce(int itemId) {
    const auto row = Row(itemId);
    return row ? ItemText(row->content) : "";
}

engine::Ref<BagPanelTab> GameBagPanel::GetTab(int id) const {
    const auto tab =
        std::ranges::find_if(_tab, [id](const auto& it) { return it && it->TabId() == id; });
    return tab == _tab.end() ? nullptr : *tab;
}

// The menu, equipping and discarding

void GameBagPanel::OpenRightMeum(engine::Ref<ItemCellControl> cell) {
    // Kept even when the cell is empty or no menu opens: equipping and discarding act on this cell
    // later.
    _curRightCell = cell;
    if (!_plantRightMenu || !cell) {
        return;
    }
    if (_curState == BagState::AllDiscard) {
        // There is nothing to discard from an empty cell.
        if (!cell->IsEmpty()) {
            // In this mode the menu is passed over and its discard entry is taken at once.
            _plantRightMenu->RightMenuClick(PlantRightMenu::kFoodDiscard);
        }
        return;
    }
    if (cell->IsEmpty()) {
        _plantRightMenu->Close();
        return;
    }
    _plantRightMenu->GetTransform().SetPosition(cell->GetTransform().Position());
    const auto row = Row(cell->CurItemId());
    // The bar holds slots, so the cell's slot is compared and not its position; under a filter the
    // two differ.
    const bool equipped = std::ranges::find(_LockShortcutBarNumber, cell->TrueBagItemCode) !=
                          _LockShortcutBarNumber.end();
    _plantRightMenu->Open(row && row->food == 1, equipped);
}

void GameBagPanel::OpenEquipMode() {
    if (_curRightCell) {
        SwitchState(BagState::SelectEquip);
    }
}

// Puts the chosen item on a bar place, freeing the place first and then taking the item off any
// other place, so that a slot stands on the bar once at most. With places 0 and 1 holding slots 4
// and 7, putting slot 7 on place 0 leaves 7 on place 0 and nothing on place 1.
void GameBagPanel::SelectEquipPosition(int shortcut) {
    if (_curState != BagState::SelectEquip || !_curRightCell || shortcut < 0 ||
        shortcut >= PlantBag::kShortcutCount) {
        return;
    }
    FetchShortcuts();
    const int taken = _LockShortcutBarNumber[static_cast<std::size_t>(shortcut)];
    if (taken != PlantBag::kNowhere) {
        // A visible cell also loses its mark through RemoveEquip, which stores the numbers too. A
        // slot hidden by the filter has no cell, so only the number is cleared here and stored
        // below.
        if (const auto shown = CellShowing(taken)) {
            RemoveEquip(shown);
        } else {
            std::ranges::replace(_LockShortcutBarNumber, taken, PlantBag::kNowhere);
        }
    }
    const int slot = _curRightCell->TrueBagItemCode;
    std::ranges::replace(_LockShortcutBarNumber, slot, PlantBag::kNowhere);
    _LockShortcutBarNumber[static_cast<std::size_t>(shortcut)] = slot;
    if (PlantBag* bag = CurrentPlantBag()) {
        bag->SetLockShortcutBarNumber(_LockShortcutBarNumber);
        // The new numbers are stored first, because FollowHand reads them from the bag and not
        // from the panel's copy.
        FollowHand(*bag);
    }
    UpdateShortcutBar();
    // Leaves the mode last: SelectEquipPosition works only in SelectEquip, so one click fills one
    // place.
    SwitchState(BagState::Normal);
}

void GameBagPanel::FollowHand(PlantBag& bag) {
    // The place in hand shows what its slot holds now; the hand holds the same, or it would plant
    // from an empty place and hold nothing under a full one.
    const int slot =
        bag.GetLockShortcutBarNumber()[static_cast<std::size_t>(Wrap(bag.CurShortcutCode()))];
    const int shown =
        slot == PlantBag::kNowhere ? 0 : bag.BackpackItem()[static_cast<std::size_t>(slot)].ItemId;
    // The place is taken in hand again only when the item really differs. If the hand holds item
    // 31 and the slot is now empty, 0 is not 31 and the hand is renewed; a mere change of count
    // leaves it alone.
    if (shown != bag.HandheldItem()) {
        bag.SwitchHandheld(bag.CurShortcutCode());
    }
}

void GameBagPanel::RemoveEquip(engine::Ref<ItemCellControl> cell) {
    // Without a cell the one last chosen for the menu is meant.
    const engine::Ref<ItemCellControl> target = cell ? cell : _curRightCell;
    if (!target) {
        return;
    }
    FetchShortcuts();
    std::ranges::replace(_LockShortcutBarNumber, target->TrueBagItemCode, PlantBag::kNowhere);
    if (PlantBag* bag = CurrentPlantBag()) {
        bag->SetLockShortcutBarNumber(_LockShortcutBarNumber);
        FollowHand(*bag);
    }
    target->ShortcutUnLock();
    UpdateShortcutBar();
}

void GameBagPanel::OpenAllDiscardMode() {
    SwitchState(_curState == BagState::AllDiscard ? BagState::Normal : BagState::AllDiscard);
}

void GameBagPanel::OpenDiscardMode() {
    if (!_curRightCell) {
        return;
    }
    // Discarding many keeps its state and only brings out the count, so the next item can follow.
    // From another state the count gets a mode of its own, which ends after one discard.
    if (_curState == BagState::AllDiscard) {
        SetShown(DiscardPanel, true);
    } else {
        SwitchState(BagState::InDiscard);
    }
}

// Leaves AllDiscard alone; OpenAllDiscardMode, called again, ends that one.
void GameBagPanel::CloseDiscardMode() {
    if (_curState == BagState::InDiscard) {
        SwitchState(BagState::Normal);
    }
}

void GameBagPanel::ToDiscard(int count) {
    if ((_curState != BagState::InDiscard && _curState != BagState::AllDiscard) || !_curRightCell ||
        _curRightCell->IsEmpty()) {
        return;
    }
    const ItemCellControl& cell = *_curRightCell;
    const int slot = cell.TrueBagItemCode;
    // A count of -1 means the whole stack. For a stack of 12 the dropped bag gets 12, while the
    // bag itself is passed the -1.
    const int dropped = count == -1 ? cell.CurItemNumber() : count;
    if (const auto player = engine::FindComponent<PlantSystemPlayer>()) {
        // The cell is read before the bag changes, since a redraw would replace the id and
        // durability that the dropped bag needs.
        player->GenerateDiscardBag(cell.CurItemId(), dropped, cell.CurItemDurable());
    }
    if (PlantBag* bag = CurrentPlantBag()) {
        bag->DiscardAppointItem(slot, count, PlantBag::kNoDurable);
    }
    if (_curState == BagState::InDiscard) {
        SwitchState(BagState::Normal);
    }
}

// Sorting

bool GameBagPanel::SortsBefore(int key, const PlantItemData& a, const PlantItemData& b) {
    // Empty slots stay behind the filled ones whatever their values, or a gain would land on an
    // item.
    if (a.IsEmpty() != b.IsEmpty()) {
        // A filled slot comes before an empty one, whichever side it is on.
        return b.IsEmpty();
    }
    // Grade and price run from high to low, the kind from low to high. The comparisons must stay
    // strict, as std::sort does not allow an item to come before its equal.
    switch (key) {
        case 2:
            return a.Grade > b.Grade;
        case 3:
            return a.Price > b.Price;
        default:
            return a.subTypeId < b.subTypeId;
    }
}

void GameBagPanel::ToSort() {
    PlantBag* bag = CurrentPlantBag();
    if (!bag) {
        return;
    }
    // Each call takes the next order: 1 by kind, 2 by grade, 3 by price, then 1 again.
    NowSort = NowSort >= 3 ? 1 : NowSort + 1;
    FetchShortcuts();
    // Sorted as a copy; the bag keeps its old order until SetBackpackData.
    PlantBag::Items items = bag->GetBackpackData();
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        PlantItemData& item = items[slot];
        if (item.subTypeId == 0) {
            item.subTypeId = kNoSubType;
        }
        const auto shortcut = std::ranges::find(_LockShortcutBarNumber, static_cast<int>(slot));
        // Sorting moves the items, so each carries its bar place along. All of them are written,
        // with kNowhere for those not on the bar, so no older tag can be found below. If place 2
        // holds slot 5, item 5 gets 2.
        item.QuickLock = shortcut == _LockShortcutBarNumber.end()
                             ? PlantBag::kNowhere
                             : static_cast<int>(shortcut - _LockShortcutBarNumber.begin());
    }
    const int key = NowSort;
    // The sort is not stable, so equal items may change places among themselves.
    std::ranges::sort(items, [key](const PlantItemData& a, const PlantItemData& b) {
        return SortsBefore(key, a, b);
    });
    // Finds each tag again: if the item tagged 2 now lies in slot 0, place 2 gets 0. A place whose
    // tag is nowhere stays empty.
    for (std::size_t i = 0; i < _LockShortcutBarNumber.size(); ++i) {
        const auto slot = std::ranges::find(items, static_cast<int>(i), &PlantItemData::QuickLock);
        _LockShortcutBarNumber[i] =
            slot == items.end() ? PlantBag::kNowhere : static_cast<int>(slot - items.begin());
    }
    // The numbers refer to the new order, so they and the items must be stored together; either
    // one alone would link places to the wrong items.
    bag->SetLockShortcutBarNumber(_LockShortcutBarNumber);
    bag->SetBackpackData(items);
}

// States

void GameBagPanel::ShowParts(bool up, bool mask, bool discard) {
    SetShown(Up, up);
    SetShown(Down, up);
    SetShown(ShortcutbarMask, mask);
    SetShown(DiscardPanel, discard);
}

void GameBagPanel::SwitchState(BagState state) {
    if (state == _curState) {
        return;
    }
    // Changed before anything else runs. The SelectItem below raises a click, and in the old
    // SelectEquip state its handler would take it for the choice of a place.
    const BagState from = std::exchange(_curState, state);
    // A switch that is still animating would undo this one at its end.
    _switching.Stop();
    // While a place is chosen every place takes a click, the one in hand too; after, the bar shows
    // the place in hand again, not the one just filled.
    if (_uINavigation && (state == BagState::SelectEquip || from == BagState::SelectEquip)) {
        _uINavigation->UnselectItem();
        if (from == BagState::SelectEquip &&
            static_cast<std::size_t>(_curfocus) < _ShortcutBarMain.size()) {
            _uINavigation->SelectItem(_ShortcutBarMain[static_cast<std::size_t>(_curfocus)]);
        }
    }
    switch (state) {
        case BagState::Close:
            // The state is Close from here on, not from the animation's end, so Tab can open the
            // bag again at once.
            _switching = StartRoutine(Closing());
            break;
        case BagState::Normal:
            // Only a shut bag plays the opening; coming back from another mode just resets the
            // parts and the menu.
            if (from == BagState::Close) {
                _switching = StartRoutine(Opening());
            } else {
                SetShown(Up, true);
                SetShown(Down, true);
                SetShown(ShortcutbarMask, false);
                if (_plantRightMenu) {
                    _plantRightMenu->Close();
                }
            }
            break;
        case BagState::SelectEquip:
            SetShown(Up, true);
            SetShown(Down, true);
            // The mask is shown in this state alone; the others that touch it hide it.
            SetShown(ShortcutbarMask, true);
            break;
        case BagState::InDiscard:
            ShowParts(true, false, true);
            break;
        case BagState::AllDiscard:
            ShowParts(true, false, false);
            if (_plantRightMenu) {
                _plantRightMenu->Close();
            }
            break;
    }
}

// Unlike SwitchOpen this never opens the bag, and outside the Normal state it does nothing.
void GameBagPanel::ToClose() {
    if (_curState == BagState::Normal) {
        SwitchState(BagState::Close);
    }
}

engine::Routine GameBagPanel::Closing() {
    if (_MainAnim) {
        _MainAnim->Play("close");
    }
    // The parts stay active until the clip has run. Opening the bag within these 0.2 seconds stops
    // the routine here, so the parts are not hidden afterwards.
    co_await GameUtil::WaitForSeconds(kCloseSeconds);
    ShowParts(false, false, false);
    if (_plantRightMenu) {
        _plantRightMenu->Close();
    }
}

engine::Routine GameBagPanel::Opening() {
    // Closing left these inactive, so they are shown before the clip plays.
    SetShown(Up, true);
    SetShown(Down, true);
    SetShown(ShortcutbarMask, false);
    if (_plantRightMenu) {
        _plantRightMenu->Close();
    }
    if (_MainAnim) {
        _MainAnim->Play("open");
    }
    co_await GameUtil::WaitForSeconds(kOpenSeconds);
}

}  // namespace game
