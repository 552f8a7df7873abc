/*
 * Two components that meet in `GameUI`: `CoversFootHints` reports a card across the foot of the
 * screen, and `CoveredHints` hides its group while that or an upper panel covers it. The first
 * compares the pop-up state every frame; the second looks only when `SetCovered` is called.
 */
#include "game/ui/keys/covered_hints.h"

#include <utility>

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void CoveredHints::Describe(engine::Type<CoveredHints>& type) {
    type.Field("_group", &CoveredHints::_group).Field("_atFoot", &CoveredHints::_atFoot);
}

void CoveredHints::Awake() {
    if (!_group) {
        _group = Owner().AddComponent<engine::CanvasGroup>();
    }
    // Hints made while their panel is covered, such as a puzzle's new close button, start hidden.
    const engine::Ref<BaseUI> panel = Owner().GetComponentInParent<BaseUI>();
    SetCovered(panel && GameUI::AreHintsCovered(*panel));
}

void CoveredHints::SetCovered(bool covered) {
    _covered = covered;
    // Read anew on each call, whatever `covered` is; a change at the foot reaches this object only
    // through another call.
    _footCovered = GameUI::AreFootHintsCovered();
    Apply();
}

void CoveredHints::Apply() {
    const bool covered = IsCovered();
    if (_group) {
        _group->SetAlpha(covered ? 0.0f : 1.0f);
        // Alpha only makes the hints unseen, so the pointer is shut off as well.
        _group->SetTakesPointer(!covered);
    }
}

void CoversFootHints::Describe(engine::Type<CoversFootHints>& /*type*/) {}

void CoversFootHints::Awake() {
    _group = Owner().AddComponent<engine::CanvasGroup>();
}

void CoversFootHints::OnEnable() {
    Follow(GameUI::HasPopUI());
}

void CoversFootHints::OnDisable() {
    Cover(false);
}

void CoversFootHints::Update() {
    if (const bool under = GameUI::HasPopUI(); under != _underPopUp) {
        Follow(under);
    }
}

void CoversFootHints::Follow(bool underPopUp) {
    _underPopUp = underPopUp;
    if (_group) {
        _group->SetAlpha(underPopUp ? 0.0f : 1.0f);
    }
    Cover(!underPopUp);
}

void CoversFootHints::Cover(bool covering) {
    // Reports changes only, so each true is followed by one false. A card disabled under a pop-up
    // has already sent its false in `Follow`, and `OnDisable` sends no second one.
    if (std::exchange(_covering, covering) != covering) {
        GameUI::CoverFootHints(covering);
    }
}

}  // namespace game
