/*
 * Ties a tile to a list of rules, each naming an item key, the box states it applies to, a tip and
 * an action code. MatchRule picks the rule for the item in hand, and both the tips and DoTrigger
 * go through it, so what is offered and what is done follow the same choice. _shownRule remembers
 * which rule's tip is up, which lets RefreshTips redraw only on a change.
 */
#include "game/puzzles/plant/smart_tile.h"

#include <algorithm>

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/puzzles/plant/plant_box_actions.h"
#include "game/scene/props/scene_item.h"

namespace game {

void BoxSaveData::Describe(engine::Type<BoxSaveData>& type) {
    type.Field("BoxFloatData", &BoxSaveData::BoxFloatData)
        .Field("BoxPosition", &BoxSaveData::BoxPosition)
        .Field("MainTile", &BoxSaveData::MainTile);
}

void SmartTile::BoxItemAction::Describe(engine::Type<BoxItemAction>& type) {
    type.Field("boxAction", &BoxItemAction::boxAction)
        .Field("HeldItemid", &BoxItemAction::HeldItemid)
        .Field("boxState", &BoxItemAction::boxState)
        .Field("boxTipsid", &BoxItemAction::boxTipsid)
        .Field("ActionCode", &BoxItemAction::ActionCode);
}

void SmartTile::Describe(engine::Type<SmartTile>& type) {
    type.Field("SceneItem", &SmartTile::_sceneItem)
        .Field("TipsPoint", &SmartTile::TipsPoint)
        .Field("_nowHeldItem", &SmartTile::_nowHeldItem)
        .Field("_boxItemAction", &SmartTile::_boxItemAction)
        .Field("_boxSaveDate", &SmartTile::_boxSaveDate)
        .Method("Lock", &SmartTile::Lock)
        .Method("UnLock", &SmartTile::UnLock)
        .Method("HideTips", &SmartTile::HideTips);
}

void SmartTile::Start() {
    _sceneItem = Owner().GetComponent<SceneItem>();
}

void SmartTile::Lock() {
    if (_sceneItem) {
        _sceneItem->ShowOutline();
    }
}

void SmartTile::UnLock() {
    if (_sceneItem) {
        _sceneItem->HideOutline();
    }
}

void SmartTile::HideTips() {
    _shownRule.reset();
    if (_sceneItem) {
        _sceneItem->HideBoxTips();
    }
}

void SmartTile::RefreshTips(int heldItem) {
    const BoxItemAction* rule = MatchRule(heldItem);
    // The pointer difference is the rule's place in the list, so the third rule gives 2. With no
    // tip up nothing is done here.
    if (_shownRule &&
        (!rule || static_cast<std::size_t>(rule - _boxItemAction.data()) != *_shownRule)) {
        HideTips();
        ShowTips(heldItem);
    }
}

// Keys above kLastSubType name one exact item, and keys from kFirstSubType to kLastSubType name a
// whole subtype, looked up in the item's config. Below that range only kAnyItem matches.
bool SmartTile::MatchesItem(int key, int heldItem) {
    if (key > kLastSubType) {
        return heldItem == key;
    }
    if (key >= kFirstSubType) {
        const auto config = ConfigMgr::Instance().GetConfig<PlantItemConfig>(heldItem);
        return config && config->subType == key;
    }
    return key == kAnyItem;
}

// The first match wins, so a special rule must stand before a general one in the list. Rules
// without an action are passed over before its state is read, which is why callers may use
// boxAction unchecked.
const SmartTile::BoxItemAction* SmartTile::MatchRule(int heldItem) const {
    const auto rule = std::ranges::find_if(_boxItemAction, [heldItem](const BoxItemAction& it) {
        return MatchesItem(it.HeldItemid, heldItem) && it.boxAction &&
               std::ranges::find(it.boxState, it.boxAction->BoxState) != it.boxState.end();
    });
    return rule == _boxItemAction.end() ? nullptr : &*rule;
}

void SmartTile::ShowTips(int heldItem) {
    const BoxItemAction* rule = MatchRule(heldItem);
    if (!rule || !_sceneItem) {
        return;
    }
    const engine::Ref<engine::Transform> point =
        TipsPoint ? TipsPoint : engine::Ref<engine::Transform>(GetTransform());
    _sceneItem->ShowBoxTips(rule->boxTipsid, point->Owner());
    _shownRule = static_cast<std::size_t>(rule - _boxItemAction.data());
}

// ShowTips leaves an old tip up when no rule fits the new item; the next RefreshTips takes it
// down.
void SmartTile::SwitchHeldItem(int heldItem) {
    if (heldItem == kNoHeldItem) {
        HideTips();
    } else if (heldItem != _nowHeldItem) {
        ShowTips(heldItem);
    }
    _nowHeldItem = heldItem;
}

// The rule is matched afresh rather than taken from the shown tip, so the state of the box at this
// moment decides. No match means no action.
void SmartTile::DoTrigger(int heldItem) {
    if (const BoxItemAction* rule = MatchRule(heldItem)) {
        rule->boxAction->ToAction(rule->ActionCode);
    }
}

}  // namespace game
