/*
 * Hides parts of the HUD through the alpha of their canvas groups, leaving the objects active so
 * that their own updates can bring them back. DialogueHidden goes dark at once and looks again
 * only when its countdown has run out. HideInDialog follows the dialogue manager frame by frame
 * and fades both ways.
 */
#include "game/dialogue/dialogue_hidden.h"

#include <algorithm>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

void SetAlpha(engine::CanvasGroup& group, float alpha) {
    group.SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace

void DialogueHidden::Describe(engine::Type<DialogueHidden>& type) {
    type.Field("_canvasGroup", &DialogueHidden::_canvasGroup)
        .Field("Gradient", &DialogueHidden::Gradient)
        .Field("countdown", &DialogueHidden::countdown)
        .Field("SetOpen", &DialogueHidden::SetOpen)
        .Field("ToAllowLittleGame", &DialogueHidden::ToAllowLittleGame)
        .Field("startTime", &DialogueHidden::startTime)
        .Field("BoxGameRun", &DialogueHidden::BoxGameRun)
        .Field("HiddenDownCount", &DialogueHidden::HiddenDownCount);
}

bool DialogueHidden::ShouldHide() const {
    GameManager& manager = GameManager::Instance();
    if (!manager.IsPlaying()) {
        return false;
    }
    // Inside a level only the count of hushing panels decides, and `BoxGameRun` is not looked at.
    // With `HiddenDownCount` at 1, one such panel is tolerated and the second hides the part.
    if (const auto level = manager.CurrentScene()) {
        return level->DisableDiaUICount() > HiddenDownCount;
    }
    return BoxGameRun &&
           (GameUI::IsShown("DialogueSkins/DialoguePanel") || GameUI::IsShown("FilmMaskPanel"));
}

void DialogueHidden::Start() {
    if (_canvasGroup) {
        // Starts out of sight; the first look comes when the countdown has passed.
        _canvasGroup->SetAlpha(0.0f);
    }
    _countdown = countdown;
}

void DialogueHidden::LateUpdate() {
    constexpr float kFadeInSpeed = 5.0f;
    const float delta = engine::Time::Delta();
    if (_countdown > 0.0f) {
        _countdown -= delta;
        return;
    }
    if (!_canvasGroup) {
        return;
    }
    if (ShouldHide()) {
        _canvasGroup->SetAlpha(0.0f);
        // ShouldHide is not asked again until this has run out. With 3 seconds, a hush that ends
        // one second after the last look is noticed two seconds later.
        _countdown = countdown;
    } else if (!Gradient) {
        _canvasGroup->SetAlpha(1.0f);
    } else if (_canvasGroup->Alpha() < 1.0f) {
        // From 0 to 1 takes a fifth of a second.
        SetAlpha(*_canvasGroup, _canvasGroup->Alpha() + kFadeInSpeed * delta);
    }
}

void HideInDialog::Describe(engine::Type<HideInDialog>& /*type*/) {}

void HideInDialog::Awake() {
    _CG = Owner().GetComponent<engine::CanvasGroup>();
}

void HideInDialog::Update() {
    constexpr float kFadeSpeed = 2.0f;
    if (!_CG) {
        return;
    }
    const float step = kFadeSpeed * engine::Time::Delta();
    const bool dialogue = DialogueManager::Instance().HasDialog();
    if (dialogue && _CG->Alpha() > 0.0f) {
        SetAlpha(*_CG, _CG->Alpha() - step);
    } else if (!dialogue && _CG->Alpha() <= 1.0f) {
        // Also entered at exactly 1, where the clamp in SetAlpha keeps the value. A full fade
        // takes half a second.
        SetAlpha(*_CG, _CG->Alpha() + step);
    }
}

}  // namespace game
