/*
 * Eases a bar's fill towards a target and plays the states of two light animators.
 * UpdateQTEProgress stores the target and Update moves the fill there over the following frames,
 * while the light methods start animator states without touching the fill.
 */
#include "game/mechanisms/progress_bar.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"

namespace game {
namespace {

void PlayOn(const engine::Ref<engine::Animator>& animator, std::string_view state) {
    // A bar that has no such animator skips the light.
    if (animator) {
        animator->Play(state);
    }
}

}  // namespace

void ProgressBar::Describe(engine::Type<ProgressBar>& type) {
    type.Field("_light", &ProgressBar::_light)
        .Field("_light2", &ProgressBar::_light2)
        .Field("_line", &ProgressBar::_line)
        .Field("_info", &ProgressBar::_info)
        .Field("_targetValue", &ProgressBar::_targetValue)
        .Method("UpdateQTEProgress", &ProgressBar::UpdateQTEProgress)
        .Method("HighLight", &ProgressBar::HighLight)
        .Method("HideLight", &ProgressBar::HideLight)
        .Method("OverLight", &ProgressBar::OverLight)
        .Method("Show", &ProgressBar::Show)
        .Method("Hide", &ProgressBar::Hide);
}

void ProgressBar::HighLight() {
    PlayOn(_light, "qte");
}

void ProgressBar::HideLight() {
    PlayOn(_light, "idle");
}

void ProgressBar::OverLight() {
    PlayOn(_light, "end");
}

void ProgressBar::Show() {
    PlayOn(_light2, "open");
}

void ProgressBar::Hide() {
    PlayOn(_light2, "close");
}

void ProgressBar::Update() {
    // A share of the way in every frame, as the bar has always eased.
    constexpr float kEase = 0.2f;
    // With the target at 1 an empty bar shows 0.2, then 0.36, then 0.488: a frame covers a fifth
    // of what is left, so the fill slows down as it gets near.
    if (_line) {
        _line->SetFillAmount(std::lerp(_line->FillAmount(), _targetValue, kEase));
    }
}

}  // namespace game
