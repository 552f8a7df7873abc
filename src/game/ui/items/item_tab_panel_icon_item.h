#pragma once

#include "engine/object/signal.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace engine {
class UiImage;
}

namespace game {

/// One slot of the item menu: an item's icon, or nothing. An empty slot cannot be chosen.
class ItemTabPanelIconItem final : public UINavigationItem {
public:
    static void Describe(engine::Type<ItemTabPanelIconItem>& type);

    /// An id without a row of the item table empties the slot.
    void SetItem(int itemId);
    void Clear();
    int ItemId() const { return _itemId; }

    engine::Signal<int> OnFocusEvt;
    /// With the item and the slot.
    engine::Signal<int, engine::Ref<ItemTabPanelIconItem>> OnSelectEvt;

private:
    void Awake() override;
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;

    engine::Ref<engine::UiImage> _icon;
    int _itemId = 0;
    engine::Ref<engine::SceneObject> _focusObj;
};

}  // namespace game
