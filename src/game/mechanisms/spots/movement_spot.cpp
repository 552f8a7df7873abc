/*
 * Gives the derived spots a prompt and outline that appear and vanish together, and tap actions
 * bound to the focused role.
 */
#include "game/mechanisms/spots/movement_spot.h"

#include "engine/object/describe.h"
#include "game/entities/role_controller.h"

namespace game {

void MovementSpot::Describe(engine::Type<MovementSpot>& type) {
    type.Base<SceneItem>().Field("_priority", &MovementSpot::_priority);
}

void MovementSpot::ShowPrompt(int tipsId, int title, TapAction onTap) {
    ShowTips(tipsId, title, std::move(onTap));
    ShowOutline();
}

void MovementSpot::HidePrompt() {
    HideTips();
    HideOutline();
}

SceneItem::TapAction MovementSpot::ForFocusedRole(std::function<void(RoleController&)> deed) {
    // The role is looked up at the tap, not when the prompt is shown, so a switch in between makes
    // the new role act.
    return [deed = std::move(deed)] {
        if (const auto role = RoleController::Instance()) {
            deed(*role);
        }
    };
}

void MovementSpot::SetMarker(engine::Ref<engine::SceneObject> marker, bool shown) {
    if (marker) {
        marker->SetActive(shown);
    }
}

}  // namespace game
