/*
 * Holds one item id and turns the focus and selection changes of the navigation item into signals
 * that carry it. An id of 0 stands for an empty slot; `SetItem` and `Clear` change id, icon and
 * selectability together.
 */
#include "game/ui/items/item_tab_panel_icon_item.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"

namespace game {

void ItemTabPanelIconItem::Describe(engine::Type<ItemTabPanelIconItem>& type) {
    type.Base<UINavigationItem>().Field("_icon", &ItemTabPanelIconItem::_icon);
}

void ItemTabPanelIconItem::SetItem(int itemId) {
    const auto item = ConfigMgr::Instance().GetConfig<ItemConfig>(itemId);
    if (!item) {
        Clear();
        return;
    }
    _icon->SetSprite(GameUtil::GetSprite(item->icon));
    _itemId = itemId;
    _icon->Owner().SetActive(true);
    SetCanSelect(true);
}

void ItemTabPanelIconItem::Clear() {
    _itemId = 0;
    _icon->Owner().SetActive(false);
    SetCanSelect(false);
}

void ItemTabPanelIconItem::Awake() {
    UINavigationItem::Awake();
    // Shuts selection without looking at `_itemId`, so `SetItem` has to come after `Awake` or its
    // slot could not be chosen.
    SetCanSelect(false);
    _focusObj = Owner().Find("Selected");
}

void ItemTabPanelIconItem::OnSelectChanged(bool select) {
    UINavigationItem::OnSelectChanged(select);
    // Losing the selection emits nothing.
    if (select) {
        OnSelectEvt.Emit(_itemId, engine::Ref<ItemTabPanelIconItem>(*this));
    }
}

void ItemTabPanelIconItem::OnFocusChanged(bool focus) {
    UINavigationItem::OnFocusChanged(focus);
    // Without a child named "Selected" the focus is still signalled, only not drawn by this slot.
    if (_focusObj) {
        _focusObj->SetActive(focus);
    }
    if (focus) {
        OnFocusEvt.Emit(_itemId);
    }
}

}  // namespace game
