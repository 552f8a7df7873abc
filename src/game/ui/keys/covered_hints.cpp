#include "game/ui/keys/covered_hints.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"

namespace game {

void CoveredHints::Describe(engine::Type<CoveredHints>& /*type*/) {}

void CoveredHints::Awake() {
    _group = Owner().GetComponent<engine::CanvasGroup>();
    if (!_group) {
        _group = Owner().AddComponent<engine::CanvasGroup>();
    }
}

void CoveredHints::SetCovered(bool covered) {
    _covered = covered;
    if (_group) {
        _group->SetAlpha(covered ? 0.0f : 1.0f);
        _group->SetTakesPointer(!covered);
    }
}

}  // namespace game
