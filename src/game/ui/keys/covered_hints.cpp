#include "game/ui/keys/covered_hints.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void CoveredHints::Describe(engine::Type<CoveredHints>& type) {
    type.Field("_group", &CoveredHints::_group);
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
    if (_group) {
        _group->SetAlpha(covered ? 0.0f : 1.0f);
        _group->SetTakesPointer(!covered);
    }
}

}  // namespace game
