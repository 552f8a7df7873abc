/*
 * Fades a hint in and out as switching roles becomes possible or impossible. Awake sets the
 * opacity outright, so the hint does not fade at the start; from then on LateUpdate asks MaySwitch
 * each frame and moves the opacity toward the answer.
 */
#include "game/ui/keys/switch_role_hint.h"

#include <algorithm>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "game/core/game_state.h"
#include "game/entities/role_controller.h"

namespace game {

void SwitchRoleHint::Describe(engine::Type<SwitchRoleHint>& type) {
    type.Field("_fadeSeconds", &SwitchRoleHint::_fadeSeconds);
}

bool SwitchRoleHint::MaySwitch() {
    if (GameState::Flags().ForceShowSwitchUI) {
        return true;  // A switch under way.
    }
    const engine::Ref<RoleController> role = RoleController::Instance();
    return role && role->CanSwitchRole() && GameState::IsEnabledPlayer();
}

void SwitchRoleHint::Awake() {
    _group = Owner().AddComponent<engine::CanvasGroup>();
    _group->SetAlpha(MaySwitch() ? 1.0f : 0.0f);
}

void SwitchRoleHint::LateUpdate() {
    const float goal = MaySwitch() ? 1.0f : 0.0f;
    // Unscaled time keeps the fade going while game time is slowed or stopped. With 0.2 seconds
    // and a frame of 0.05 the step is 0.25, so a full fade takes four frames; a duration of 0
    // takes one.
    const float step = _fadeSeconds > 0.0f ? engine::Time::UnscaledDelta() / _fadeSeconds : 1.0f;
    const float alpha = _group->Alpha();
    if (alpha != goal) {
        // The clamp lands exactly on the goal, which is what lets the comparison above end the
        // fade.
        _group->SetAlpha(alpha < goal ? std::min(goal, alpha + step)
                                      : std::max(goal, alpha - step));
    }
}

}  // namespace game
