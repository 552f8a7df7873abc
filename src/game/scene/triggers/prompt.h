#pragma once

#include "game/scene/props/scene_item.h"

namespace game {

class IPlayerSceneTrigger;

/// How a selected trigger presents itself. The item of each of these may be null.
struct Prompt {
    /// In place of the item's first bubble and its outline.
    void Show(engine::Ref<SceneItem> item, SceneItem::TapAction onTap) const;
    /// As the second bubble, beside the first.
    void ShowSecond(engine::Ref<SceneItem> item, SceneItem::TapAction onTap) const;
    /// Both bubbles and the outline.
    static void Hide(engine::Ref<SceneItem> item);

    /// Has the focused role operate the trigger, as the interact key does.
    static SceneItem::TapAction OperateOnTap(engine::Ref<IPlayerSceneTrigger> trigger);

    bool useTips = true;
    int tipsId = 0;  ///< A row of `SceneTipsConfig`.
    int title = 0;   ///< A text id.
    bool useOutline = true;
};

}  // namespace game
