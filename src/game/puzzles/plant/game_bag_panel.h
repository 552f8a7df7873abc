#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/routine.h"
#include "game/ui/panels/pop_ui.h"
#include "game/world/plant_bag.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class BagPanelTab;
class ItemCellControl;
class NavigationButton;
class PlantRightMenu;
class UINavigation;
class UINavigationItem;

/// The bag of the plant game: thirty cells over the world's plant bag, filters, sorting, a
/// discard mode, a menu for each cell, and the ten shortcuts whose selection is the item in hand.
/// It lies over the level without taking the input from the game, and under the menus and boxes
/// that open over the level. While one is out in the scene, Tab opens it rather than the tab menu.
class GameBagPanel final : public PopUI {
public:
    static constexpr int kLayer = 5;

    int Layer() const override { return kLayer; }

    enum class BagState { Close, Normal, SelectEquip, InDiscard, AllDiscard };

    static constexpr int kFilterCount = 7;
    /// The shortcut before or after the focused one, for `SwitchShortcutBar`.
    static constexpr int kRelative = -1;

    static void Describe(engine::Type<GameBagPanel>& type);

    void init();
    void SwitchState(BagState state);
    void ToClose();
    /// Opens the bag from rest, or puts it away from rest, as `Tab` does; the bar's bag button.
    void SwitchOpen();
    void UpdateBagItem();
    void UpdateShortcutBar();
    /// `index` from 1, or `kRelative` to step.
    void SwitchShortcutBar(bool forward, int index);
    void SwitchBagSelect(engine::Ref<ItemCellControl> cell);
    static std::string GetItemName(int itemId);
    static std::string GetItemIntroduce(int itemId);
    void OpenRightMeum(engine::Ref<ItemCellControl> cell);
    void OpenEquipMode();
    void SelectEquipPosition(int shortcut);
    /// Null for the cell of the menu.
    void RemoveEquip(engine::Ref<ItemCellControl> cell);
    void OpenAllDiscardMode();
    void OpenDiscardMode();
    void CloseDiscardMode();
    /// -1 for all of it.
    void ToDiscard(int count);
    void ToSort();
    /// One step back: the count or a cell's menu closes, a mode ends, or the open bag shuts. A
    /// pad's back button, and the menu key while the bag is open.
    void StepBack();
    engine::Ref<BagPanelTab> GetTab(int id) const;

    BagState State() const { return _curState; }
    int DisplayType() const { return _CurDisplayType; }
    int SortKey() const { return NowSort; }
    int FocusedShortcut() const { return _curfocus; }
    engine::Ref<ItemCellControl> RightCell() const { return _curRightCell; }
    const std::vector<engine::Ref<ItemCellControl>>& BagCells() const { return _BagCell; }
    const std::vector<engine::Ref<ItemCellControl>>& ShortcutCells() const {
        return _ShortcutBarCell;
    }

    /// Whether the item of that row is shown under that filter.
    static bool PassesFilter(int filter, int itemId);
    /// The order of a sort by key 1, 2 or 3: filled slots first, then by the key.
    static bool SortsBefore(int key, const PlantItemData& a, const PlantItemData& b);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnKey(const KeyEventData& key);
    // A pad works the open bag through the navigations of its parts.
    void OnPadKey(const KeyEventData& key);
    engine::Ref<UINavigation> CellNavigation() const;
    engine::Ref<UINavigation> PadNavigation() const;
    void StepPadFocus(engine::Vec2 direction);
    void PressPadFocus();
    void HoldGardener(bool hold);
    void ReadShortcutKeys();
    void FetchShortcuts();
    void FollowHand(PlantBag& bag);
    void ShowParts(bool up, bool mask, bool discard);
    engine::Ref<ItemCellControl> CellShowing(int slot) const;
    engine::Routine Closing();
    engine::Routine Opening();

    engine::Ref<engine::Animator> _MainAnim;
    std::vector<engine::Ref<BagPanelTab>> _tab;
    std::vector<engine::Ref<ItemCellControl>> _BagCell;
    int Page = 1;
    engine::Ref<ItemCellControl> _curSelectCell;
    engine::Ref<PlantRightMenu> _plantRightMenu;
    engine::Ref<engine::SceneObject> ShortcutbarMask;
    std::vector<engine::Ref<ItemCellControl>> _ShortcutBarCell;
    std::vector<engine::Ref<NavigationButton>> _ShortcutBarMain;
    PlantBag::Shortcuts _LockShortcutBarNumber;
    engine::Ref<UINavigation> _uINavigation;
    int _curfocus = 0;
    float _NowScrollWheel = 0.0f;
    engine::Ref<engine::Text> NumberTMP;
    engine::Ref<engine::Text> CoinTMP;
    engine::Ref<engine::Text> ItemNameTmp;
    engine::Ref<engine::Text> ItemIntroduceTMP;
    engine::Ref<ItemCellControl> _curRightCell;
    engine::Ref<engine::SceneObject> ItemBag;
    engine::Ref<UINavigation> SortButtonNav;
    std::vector<engine::Ref<NavigationButton>> SortButton;
    int _CurDisplayType = 0;
    engine::Ref<UINavigation> TopButtonNav;
    std::vector<engine::Ref<NavigationButton>> TopButton;
    engine::Ref<NavigationButton> ToSortButton;
    engine::Ref<NavigationButton> ToDiscardButton;
    int NowSort = 0;
    BagState _curState = BagState::Close;
    engine::Ref<engine::SceneObject> Up;
    engine::Ref<engine::SceneObject> Down;
    engine::Ref<engine::SceneObject> DiscardPanel;
    engine::Ref<engine::SceneObject> RightMenuObject;
    engine::RoutineHandle _switching;
    /// The part of the open bag that a pad works in: the cells, the filters above them or the tools
    /// below; a menu, the count to set down or the bar take over while they are out.
    engine::Ref<UINavigation> _padArea;
    engine::Ref<UINavigationItem> _padAreaFocus;  ///< Where the pad was there last.
    bool _holdsGardener = false;
};

}  // namespace game
