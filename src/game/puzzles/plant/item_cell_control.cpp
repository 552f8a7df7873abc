/*
 * Draws one cell of the bag or of the shortcut bar, and passes clicks and tab selections on to the
 * panel side. `init` finds the panel and connects the click. `SetShortcutItem` stores the item,
 * count and durability it shows, and the equip mark and the text getters work from the stored item
 * id. Titles and descriptions come from the item's config row. A tab hands its id to the callback
 * that `Initialize` gave it.
 */
#include "game/puzzles/plant/item_cell_control.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/puzzles/plant/game_bag_panel.h"
#include "game/ui/navigation/navigation_button.h"

namespace game {
namespace {

std::shared_ptr<const PlantItemConfig> Row(int itemId) {
    return ConfigMgr::Instance().GetConfig<PlantItemConfig>(itemId);
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ItemCellControl::Describe(engine::Type<ItemCellControl>& type) {
    type.Field("IsShortcutBar", &ItemCellControl::IsShortcutBar)
        .Field("_Num", &ItemCellControl::_Num)
        .Field("_icon", &ItemCellControl::_icon)
        .Field("_iconAnim", &ItemCellControl::_iconAnim)
        .Field("_nav", &ItemCellControl::_nav)
        .Field("durableLine", &ItemCellControl::durableLine)
        .Field("_durableImage", &ItemCellControl::_durableImage)
        .Field("Button", &ItemCellControl::Button)
        .Field("EquipIcon", &ItemCellControl::EquipIcon)
        .Field("NewIcon", &ItemCellControl::NewIcon)
        .Field("BagCode", &ItemCellControl::BagCode)
        .Method("OnClick", &ItemCellControl::OnClick)
        .Method("ShortcutLock", &ItemCellControl::ShortcutLock)
        .Method("ShortcutUnLock", &ItemCellControl::ShortcutUnLock);
}

void ItemCellControl::init() {
    if (_Num) {
        _Num->SetText("");
    }
    GBP = engine::FindComponent<GameBagPanel>();
    // Only bag cells listen for clicks. `_isBound` keeps a second `init` from connecting the
    // handler again, which would open the menu twice for one click.
    if (!IsShortcutBar && Button && !_isBound) {
        _isBound = true;
        Button->OnClickEvt.Connect(*this, [this] { OnClick(); });
    }
}

void ItemCellControl::SetShortcutItem(int itemId, int count, float durable) {
    if (itemId == 0) {
        if (_Num) {
            _Num->SetText("");
        }
        // The icon is a component, so its owner is what gets hidden; the test keeps a cell without
        // an icon from being dereferenced.
        SetShown(_icon ? engine::Ref<engine::SceneObject>(_icon->Owner()) : nullptr, false);
        SetShown(durableLine, false);
        SetShown(EquipIcon, false);
        _curItemId = 0;
        _curNumber = 0;
        _curDurable = 0.0f;
        return;
    }
    const auto row = Row(itemId);
    // Must be worked out before `_curItemId` is overwritten below. The sprite is set only for a
    // new item, while a changed count alone still rewrites the number and replays the animation. A
    // change in durability alone does neither.
    const bool anew = _curItemId != itemId;
    if (anew || count != _curNumber) {
        if (_icon) {
            _icon->Owner().SetActive(true);
            if (anew && row) {
                _icon->SetSprite(GameUtil::GetSprite(row->icon));
            }
        }
        if (_Num) {
            _Num->SetText("x" + std::to_string(count));
        }
        if (_iconAnim) {
            _iconAnim->Play("harvest");
        }
    }
    SetShown(durableLine, durable > 0.0f);
    // The fill is the share left of the row's full durability: 5 of 20 fills 0.25 of the line. The
    // test on the row's value also keeps out a division by zero.
    if (durable > 0.0f && _durableImage && row && row->durable > 0.0f) {
        _durableImage->SetFillAmount(durable / row->durable);
    }
    _curItemId = itemId;
    _curNumber = count;
    _curDurable = durable;
}

// An empty cell gets no mark, so the item has to be set before the cell is locked.
void ItemCellControl::ShortcutLock() {
    SetShown(EquipIcon, !IsEmpty());
}

void ItemCellControl::ShortcutUnLock() {
    SetShown(EquipIcon, false);
}

bool ItemCellControl::IsEquipMarked() const {
    return EquipIcon && EquipIcon->IsActiveSelf();
}

void ItemCellControl::OnClick() {
    if (!IsShortcutBar && GBP) {
        GBP->OpenRightMeum(*this);
    }
}

// Ids below `kFirstDescribedItem` give an empty title without a lookup: 9999 stops here, 10000
// reads its row. An id without a row gives an empty title too.
std::string ItemCellControl::GetTitle() const {
    const auto row = _curItemId >= kFirstDescribedItem ? Row(_curItemId) : nullptr;
    return row ? row->title : "";
}

std::string ItemCellControl::GetIntroduce() const {
    const auto row = _curItemId >= kFirstDescribedItem ? Row(_curItemId) : nullptr;
    return row ? row->content : "";
}

// Tabs

void BagPanelTab::Describe(engine::Type<BagPanelTab>& type) {
    type.Field("_new", &BagPanelTab::_new).Field("_tabId", &BagPanelTab::_tabId);
}

void BagPanelTab::Awake() {
    if (const auto button = Owner().GetComponent<NavigationButton>()) {
        button->OnSelectChangedEvt.Connect(*this, [this](bool selected) {
            // The callback and the id are read when the selection happens, so `Initialize` may run
            // after `Awake`. Until then a selection does nothing, and losing the selection is
            // ignored.
            if (selected && OnSelectedEvt) {
                OnSelectedEvt(_tabId);
            }
        });
    }
}

void BagPanelTab::Initialize(int tabId, std::function<void(int)> callback) {
    _tabId = tabId;
    OnSelectedEvt = std::move(callback);
}

bool BagPanelTab::New() const {
    return _new && _new->IsActiveSelf();
}

void BagPanelTab::SetNew(bool isNew) {
    if (_new) {
        _new->SetActive(isNew);
    }
}

}  // namespace game
