/*
 * Puts a level's rim lights out and brings them back by turning their objects off and on, and lets
 * a lever follow along. The switch stores no flag: whether it is on is read from the sources it
 * kept. The lever compares that with what it last showed in each `LateUpdate`, so it catches up
 * with a change made anywhere else. Its state, prompt and animation all change in `Show`.
 */
#include "game/effects/rim_light/rim_light_switch.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/object/application.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "game/effects/rim_light/highlight_offset_point.h"
#include "game/scene/scene_state.h"
#include "game/scene/triggers/scene_trigger.h"

namespace game {
namespace {

/// The lever's state while the rim lights are out; 0 while they are lit.
constexpr int kOutState = 1;

}  // namespace

RimLightSwitch& RimLightSwitch::Instance() {
    return engine::Service<RimLightSwitch>();
}

// An empty list counts as on, and a source that is gone is passed over. One kept source still dark
// is enough to make it off.
bool RimLightSwitch::IsOn() const {
    return std::ranges::none_of(_kept, [](const engine::Ref<HighlightOffsetPoint>& source) {
        return source && !source->Owner().IsActiveSelf();
    });
}

bool RimLightSwitch::Switch() {
    if (IsOn()) {
        _kept = engine::FindComponents<HighlightOffsetPoint>();
        // Sources that were already dark are dropped from the list, or lighting up again would
        // turn on lights that the level itself had off.
        std::erase_if(_kept, [](const engine::Ref<HighlightOffsetPoint>& source) {
            return !source->IsActiveAndEnabled();
        });
        for (const engine::Ref<HighlightOffsetPoint>& source : _kept) {
            source->Owner().SetActive(false);
        }
        return false;
    }
    // The list stays as it is: once its sources are active again `IsOn` is true, and the next
    // putting out replaces it.
    for (const engine::Ref<HighlightOffsetPoint>& source : _kept) {
        if (source) {
            source->Owner().SetActive(true);
        }
    }
    return true;
}

void RimLightLever::Describe(engine::Type<RimLightLever>& type) {
    type.Field("_animator", &RimLightLever::_animator)
        .Field("_state", &RimLightLever::_state)
        .Field("_stateId", &RimLightLever::_stateId)
        .Field("_pullAnimation", &RimLightLever::_pullAnimation)
        .Field("_downAnimation", &RimLightLever::_downAnimation)
        .Field("_upAnimation", &RimLightLever::_upAnimation)
        .Method("PutOut", &RimLightLever::PutOut)
        .Method("Light", &RimLightLever::Light);
}

// `Switch` toggles, so the check keeps a second call from lighting them again.
void RimLightLever::PutOut() {
    if (RimLightSwitch::Instance().IsOn()) {
        RimLightSwitch::Instance().Switch();
    }
}

void RimLightLever::Light() {
    if (!RimLightSwitch::Instance().IsOn()) {
        RimLightSwitch::Instance().Switch();
    }
}

void RimLightLever::LateUpdate() {
    RimLightSwitch& rims = RimLightSwitch::Instance();
    // On the first frame the saved state is applied before `Show` runs, since `Show` overwrites
    // that state with what the switch says.
    if (!_shown) {
        // Saved with them out: out again.
        if (_state && _state->GetState(_stateId) == kOutState && rims.IsOn()) {
            rims.Switch();
        }
        Show(rims.IsOn(), /*moving=*/false);
    } else if (rims.IsOn() != _lit) {
        Show(rims.IsOn(), /*moving=*/true);
    }
}

void RimLightLever::Show(bool lit, bool moving) {
    _shown = true;
    _lit = lit;
    if (_state) {
        // Set before the prompt is refreshed, because the prompts read this state.
        _state->SetState(_stateId, lit ? 0 : kOutState);
    }
    // Turned from the developer panel while the player stands at it: its prompt says so.
    if (const auto trigger = Owner().GetComponent<SceneTrigger>()) {
        trigger->RefreshPrompt();
    }
    const engine::Ref<engine::Animator> animator =
        _animator ? _animator : Owner().GetComponent<engine::Animator>();
    if (!animator) {
        return;
    }
    // Pulled by hand, it is there already.
    const bool there =
        lit ? animator->IsInState(_upAnimation)
            : animator->IsInState(_downAnimation) || animator->IsInState(_pullAnimation);
    if (!there) {
        // Going out while the level runs plays the pull; found out on the first frame, the lever
        // simply stands down. Going up has one animation for both.
        animator->Play(lit ? _upAnimation : (moving ? _pullAnimation : _downAnimation));
    }
}

}  // namespace game
