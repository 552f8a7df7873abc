/*
 * Shows and clears the bubbles and outline of a scene item. The first prompt wipes whatever the
 * item showed, and the second is added to it, so they must be shown in that order.
 */
#include "game/scene/triggers/prompt.h"

#include "engine/object/transform.h"
#include "game/entities/role_controller.h"
#include "game/scene/props/tips_obj.h"

namespace game {
namespace {

/// How far each of two bubbles makes way, in canvas units.
constexpr float kSideStep = 100.0f;

void SetOutline(SceneItem& item, bool shown) {
    item.HideOutline();
    if (shown) {
        item.ShowOutline();
    }
}

void MoveSideways(engine::Ref<TipsObj> bubble, float x) {
    if (bubble) {
        bubble->GetTransform().SetLocalPosition(engine::Vec3(x, 0.0f, 0.0f));
    }
}

}  // namespace

void Prompt::Show(engine::Ref<SceneItem> item, SceneItem::TapAction onTap) const {
    if (!item) {
        return;
    }
    Hide(item);
    if (useTips) {
        item->ShowTips(tipsId, title, std::move(onTap));
        // Back to the middle, since an earlier `ShowSecond` may have left it at the side.
        MoveSideways(item->CurTips(), 0.0f);
    }
    SetOutline(*item, useOutline);
}

void Prompt::ShowSecond(engine::Ref<SceneItem> item, SceneItem::TapAction onTap) const {
    if (!item) {
        return;
    }
    if (useTips) {
        // The first bubble goes to x = 100 and the second to -100, which puts them 200 apart.
        MoveSideways(item->CurTips(), kSideStep);
        item->ShowTips2(tipsId, title, std::move(onTap));
        MoveSideways(item->CurTips2(), -kSideStep);
    }
    // The item has one outline, so the second prompt's setting replaces the first's.
    SetOutline(*item, useOutline);
}

void Prompt::Hide(engine::Ref<SceneItem> item) {
    if (item) {
        item->HideOutline();
        item->HideTips();
        item->HideTips2();
    }
}

SceneItem::TapAction Prompt::OperateOnTap(engine::Ref<IPlayerSceneTrigger> trigger) {
    return [trigger] {
        // Tested at the tap, because the trigger may be gone by then.
        if (trigger) {
            RoleController::FocusPlayerDoTrigger(trigger);
        }
    };
}

}  // namespace game
