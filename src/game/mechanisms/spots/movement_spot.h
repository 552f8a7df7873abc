#pragma once

#include "game/scene/props/scene_item.h"
#include "game/scene/triggers/blockable_trigger.h"

namespace game {

/// What the spots that take a role off the walking line share: an interactable that presents
/// itself, and that a pushable box standing in it blocks.
class MovementSpot : public SceneItem, public BlockableTrigger {
public:
    static void Describe(engine::Type<MovementSpot>& type);

    bool CanOperation() const override { return !IsBlocked(); }

protected:
    /// The bubble of that row and title, whose tap does `onTap`, and the outline.
    void ShowPrompt(int tipsId, int title, TapAction onTap);
    void HidePrompt();
    /// Has the focused role, if any, do something.
    static TapAction ForFocusedRole(std::function<void(RoleController&)> deed);

    /// Shows or hides a marker, if there is one.
    static void SetMarker(engine::Ref<engine::SceneObject> marker, bool shown);
};

}  // namespace game
