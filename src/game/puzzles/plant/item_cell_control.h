#pragma once

#include <functional>
#include <string>

#include "game/core/base_mono.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class GameBagPanel;
class NavigationButton;
class UINavigationItem;

/// One cell of the plant bag or of its shortcut bar: an item's icon, count and durability.
class ItemCellControl final : public BaseMono {
public:
    /// Item ids from here have texts of their own.
    static constexpr int kFirstDescribedItem = 10000;

    static void Describe(engine::Type<ItemCellControl>& type);

    void init();
    /// Item 0 empties the cell.
    void SetShortcutItem(int itemId, int count, float durable);
    void ShortcutLock();
    void ShortcutUnLock();
    void OnClick();
    std::string GetTitle() const;
    std::string GetIntroduce() const;

    int CurItemId() const { return _curItemId; }
    int CurItemNumber() const { return _curNumber; }
    float CurItemDurable() const { return _curDurable; }
    bool IsEmpty() const { return _curItemId == 0; }
    bool IsEquipMarked() const;
    bool IsShortcut() const { return IsShortcutBar; }

    engine::Ref<NavigationButton> CellButton() const { return Button; }

    int BagCode = 0;
    int TrueBagItemCode = -1;  ///< The bag slot shown, or -1.

private:
    bool IsShortcutBar = false;
    engine::Ref<engine::Text> _Num;
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Animator> _iconAnim;
    engine::Ref<UINavigationItem> _nav;
    engine::Ref<engine::SceneObject> durableLine;
    engine::Ref<engine::UiImage> _durableImage;
    engine::Ref<NavigationButton> Button;
    engine::Ref<engine::SceneObject> EquipIcon;
    engine::Ref<engine::SceneObject> NewIcon;
    float _curDurable = 0.0f;
    int _curNumber = 0;
    int _curItemId = 0;
    engine::Ref<GameBagPanel> GBP;
    bool _isBound = false;
};

/// A tab of the bag, on a navigation button: it calls back when its button is selected.
class BagPanelTab final : public BaseMono {
public:
    static void Describe(engine::Type<BagPanelTab>& type);

    void Initialize(int tabId, std::function<void(int)> callback);
    int TabId() const { return _tabId; }
    bool New() const;
    void SetNew(bool isNew);

private:
    void Awake() override;

    engine::Ref<engine::SceneObject> _new;
    std::function<void(int)> OnSelectedEvt;
    int _tabId = 0;
};

}  // namespace game
