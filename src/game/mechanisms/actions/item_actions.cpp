/*
 * Asks the player for an item, turns items into another, and stages the picking up of one from a
 * level. The first two do their work in DoAction and leave a member behind that OnUpdate reads, so
 * that a callback from an item panel can end the wait later. The pick-up changes nothing itself:
 * it fills an ActionList with smaller actions, and their order is the order of the scene.
 */
#include "game/mechanisms/actions/item_actions.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/data/configs/world_configs.h"
#include "game/mechanisms/actions/flow_actions.h"
#include "game/mechanisms/actions/object_actions.h"
#include "game/mechanisms/actions/progress_actions.h"
#include "game/mechanisms/actions/staging_actions.h"
#include "game/mechanisms/item_proxy.h"
#include "game/ui/items/item_tab_panel.h"
#include "game/ui/items/item_tips_panel.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

constexpr float kBeforeReach = 0.1f;
constexpr float kAfterReach = 0.5f;

}  // namespace

void UseItemAction::Describe(engine::Type<UseItemAction>& type) {
    type.Base<BaseAction>()
        .Field("_item", &UseItemAction::_item)
        .Field("_notConsume", &UseItemAction::_notConsume)
        .Field("_FailList", &UseItemAction::_FailList);
}

BaseAction::State UseItemAction::DoAction() {
    // Set before the panel is asked, so that an answer given at once is not overwritten. The
    // Success returned below only says that the question was put; OnUpdate gives the answer.
    _resultState = State::Running;
    ItemTabPanel::UseItem(
        {_item},
        [weak = weak_from_this()](bool used, int /*itemId*/) {
            // The answer may come after the action is gone. The weak pointer then yields null and
            // the answer is dropped.
            if (const auto self = std::static_pointer_cast<UseItemAction>(weak.lock())) {
                self->OnAnswer(used);
            }
        },
        !_notConsume);
    return State::Success;
}

void UseItemAction::OnAnswer(bool used) {
    _resultState = used ? State::Success : State::Fail;
    // This only starts the list: OnUpdate reports Fail without waiting for it.
    if (!used) {
        _FailList.DoAction();
    }
}

void ItemCompositionAction::ItemData::Describe(engine::Type<ItemData>& type) {
    type.Field("_itemId", &ItemData::_itemId).Field("_count", &ItemData::_count);
}

void ItemCompositionAction::Describe(engine::Type<ItemCompositionAction>& type) {
    type.Base<BaseAction>()
        .Field("_items", &ItemCompositionAction::_items)
        .Field("_targetItem", &ItemCompositionAction::_targetItem)
        .Field("_showTips", &ItemCompositionAction::_showTips);
}

BaseAction::State ItemCompositionAction::DoAction() {
    _isFinish = true;
    // Tested before anything is taken, so that a missing ingredient leaves the counts untouched.
    // _isFinish is already true here, so a failed run leaves no wait behind.
    if (!HasIngredients()) {
        return State::Fail;
    }
    GameManager& game = GameManager::Instance();
    for (const ItemData& ingredient : _items) {
        game.GainItemCount(ingredient._itemId, -ingredient._count);
    }
    game.GainItemCount(_targetItem._itemId, _targetItem._count);
    if (_showTips) {
        // Lowered before the panel gets the setter; the other way round, a setter run at once
        // would be undone and the wait would not end.
        _isFinish = false;
        ItemTipsPanel::ShowItem(_targetItem._itemId, Setter(_isFinish, true));
    }
    return State::Success;
}

bool ItemCompositionAction::HasIngredients() const {
    const GameManager& game = GameManager::Instance();
    // An empty ingredient list passes.
    return std::ranges::all_of(_items, [&](const ItemData& ingredient) {
        return game.GetItemCount(ingredient._itemId) >= ingredient._count;
    });
}

void PickUpItemAction::Describe(engine::Type<PickUpItemAction>& type) {
    type.Base<BaseAction>().Field("_proxy", &PickUpItemAction::_proxy);
}

void PickUpItemAction::InitActionList(ActionList& list) {
    const auto world = GameManager::Instance().CurrentWorld();
    // Without a target the origin stands in, and the offset is then the item's own position. With
    // the owner at (2, 0, 0) and the item at (5, 1, 0) it is (3, 1, 0).
    const engine::Vec3 owner = Target() ? Target()->GetTransform().Position() : engine::Vec3{};
    const engine::Vec3 offset = _proxy->GetTransform().Position() - owner;
    list.AddAction(
        std::make_shared<SetEntityNavigation>(world ? world->FocusPlayerId() : 0, offset));
    list.AddAction(std::make_shared<DelayAction>(kBeforeReach));
    if (_proxy->GetAnimator()) {
        const auto play =
            std::make_shared<PlayAnimationAction>(_proxy->GetAnimator(), _proxy->AniName());
        // Not waited for, so that the item's animation plays alongside the role's, which is added
        // next.
        play->SetWait(false);
        list.AddAction(play);
    }
    const bool squat = _proxy->Animation() == ItemProxy::AnimationType::Squat;
    list.AddAction(
        std::make_shared<PlayPlayerAnimationAction>(squat ? "squatcheck" : "check", true));
    list.AddAction(std::make_shared<DelayAction>(kAfterReach));
    list.AddAction(std::make_shared<GainItemAction>(_proxy->ItemId(), _proxy->Count()));
}

}  // namespace game
