#pragma once

#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/base_mono.h"

namespace game {

class FocusUI;
class UINavigationItem;
struct KeyEventData;

/// Steers through the items below its object. One of them may be focused (highlighted) and one
/// selected (chosen); the two are independent.
///
/// While it is frozen, only the two clearing operations that take no item have any effect.
class UINavigation final : public BaseMono {
public:
    using Item = engine::Ref<UINavigationItem>;

    static void Describe(engine::Type<UINavigation>& type);

    Item CurrentFocusItem() const { return _currentFocusItem; }
    Item CurrentSelectItem() const { return _currentSelectItem; }

    /// The fixed order that Tab and the `Switch` operations follow.
    const std::vector<Item>& NavigationItems() const { return _navigationItems; }
    /// A new order for them, as when the controls have been moved about.
    void SetNavigationItems(std::vector<Item> items) { _navigationItems = std::move(items); }
    /// The focused item's place in that order, or -1.
    int GetFocusCode() const;

    /// Both refuse an item that cannot be selected, and clear for null.
    void FocusItem(Item item);
    void SelectItem(Item item);

    void UnFocusItem();
    void UnFocusItem(Item item);
    /// Clears the focus too.
    void UnselectItem();
    void UnselectItem(Item item, bool andUnFocus);

    /// Selects the focused item, at once or in the next update.
    void SelectFocus(bool direct);
    /// Focuses the selected item.
    void FocusSelect();
    /// Prefers the start item.
    void FocusFirst();
    void SelectFirst();

    /// From that item, or from the focused one.
    void SwitchNextFocus(Item item = nullptr);
    void SwitchLastFocus(Item item = nullptr);

    /// Freeze and thaw.
    void DisableFocusSelect(bool autoClear);
    void EnableFocusSelect() { _disableFlag = false; }

    /// Both go by `ManualNavigation` links, or else to the nearest item that lies that way, and
    /// return what they found.
    Item UseDirectionFocus(engine::Vec2 dir);
    Item UseDirectionSelect(engine::Vec2 dir);
    /// Goes by `DirNavigation` links alone.
    void DirSetFocus(engine::Vec2 dir);

    // For the items.
    /// The pointer has come over an item, or left the focused one. Leaving hands the focus back to
    /// the item that the keys, a click or the panel gave it last, so that the keys go on from
    /// there.
    void FocusByPointer(Item item);
    void PointerLeft(Item item);
    /// A click on an item makes it the one that the focus comes back to.
    void RestOn(Item item);
    void RegisterItem(Item item) { _items.push_back(item); }
    void UnRegisterItem(Item item);
    void UpdateCurrentItem(Item item);

    /// A navigation that hears no keys of its own is steered by its panel's (`RouteKeys`): the
    /// focus comes back to where those keys left it, as it does for one that hears them.
    void SetKeysRouted(bool routed) { _keysRouted = routed; }

    bool UseRight = false;  ///< The right stick steers too.
    bool UseChangeOperation = false;
    engine::Ref<engine::SceneObject> not_Operation;     ///< Shown while an item is selected.
    engine::Ref<engine::SceneObject> select_Operation;  ///< Shown while none is.
    int NowCode = 0;  ///< `GetFocusCode`, as it was when an item last had the focus.

private:
    struct ResultItem {
        engine::Ref<UINavigationItem> Item;
        float Weight = 0.0f;  ///< The cosine of its angle off the move's direction.
        float Distance = 0.0f;
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void OnKey(const KeyEventData& key);
    void Steer(const KeyEventData& key);
    void MoveFocus(Item item);
    void ClearSelection();
    bool HearsKeys() const;

    Item FollowLinks(engine::Vec2 dir) const;
    Item FindEntry(engine::Vec2 dir) const;
    Item FindToward(engine::Vec2 dir, engine::Vec2 origin, Item excluded) const;
    std::vector<ResultItem> CalcItems(engine::Vec2 dir, engine::Vec2 origin, Item excluded) const;
    Item GetMinOrMaxDistanceItem(std::vector<ResultItem> candidates, bool nearest) const;

    Item FindNext(Item item) const;
    Item FindLast(Item item) const;
    int IndexOf(Item item) const;
    Item FindInOrder(int from, int step) const;

    std::vector<Item> _items;  ///< In the order in which they woke.
    std::vector<Item> _navigationItems;
    Item _currentFocusItem;
    Item _currentSelectItem;
    Item
        _restingFocus;  ///< Focused by the keys, a click or the panel, not by the hovering pointer.
    engine::Ref<FocusUI> _uiTarget;  ///< Keys count only while it has the focus.
    Item _startItem;
    bool _manualControl = false;    ///< It hears no keys.
    bool _keysRouted = false;       ///< Its panel gives it keys, though it hears none itself.
    bool _isLoop = true;            ///< With nothing ahead, go to the farthest item behind.
    bool _disableDuration = false;  ///< A held key does not repeat.
    float _limit = 0.5f;            ///< The least `Weight`.
    bool _focusFirst = false;
    bool _useTabSwitch = false;
    bool _unAutoFocus = false;  ///< Leave the focus alone when the selected item goes away.
    bool _UseDirSet = false;
    bool _DisableE = false;  ///< The confirm key does not select.
    bool _selectFlag = false;
    bool _disableFlag = false;
};

}  // namespace game
