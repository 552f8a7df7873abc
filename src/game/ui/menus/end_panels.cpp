/*
 * Holds the panels that end the story and small components that work on their own. The staff roll
 * covers the hints, closes itself when its showing is over, and gives the hints back when it is
 * hidden or disabled. The thanks panel returns to the start menu by its button. The other
 * components play a named animation, hide an object by language, or feed values to a material.
 */
#include "game/ui/menus/end_panels.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/graphic.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/language/lang_mgr.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"

namespace game {

void StaffPanel::OnShow() {
    AdditiveUI::OnShow();
    CursorManager::Instance().RestUntilMouseMoves();
    if (!std::exchange(_coversHints, true)) {
        GameUI::CoverHints(true);
    }
}

void StaffPanel::OnShown() {
    AdditiveUI::OnShown();
    // The showing animation is the whole performance, so its end starts the closing.
    Close(true);
}

void StaffPanel::OnHidden() {
    StopCoveringHints();
    AdditiveUI::OnHidden();
}

void StaffPanel::OnDisable() {
    StopCoveringHints();
    AdditiveUI::OnDisable();
}

// Both `OnHidden` and `OnDisable` come here, in whatever order. The flag lets just the first of
// them release the hints, so `GameUI` gets one release for each covering.
void StaffPanel::StopCoveringHints() {
    if (std::exchange(_coversHints, false)) {
        GameUI::CoverHints(false);
    }
}

void ThanksPanel::Describe(engine::Type<ThanksPanel>& type) {
    type.Base<PopUI>().Field("_backBtn", &ThanksPanel::_backBtn);
}

void ThanksPanel::OnCreate() {
    PopUI::OnCreate();
    _backBtn->OnClickEvt.Connect(*this,
                                 [] { GameManager::Instance().ExitToStartPanel(false, false); });
}

void NameAnimPlay::Describe(engine::Type<NameAnimPlay>& type) {
    type.Field("AnimatorName", &NameAnimPlay::AnimatorName)
        .Field("AnimName", &NameAnimPlay::AnimName)
        .Method("PlayAnim", &NameAnimPlay::PlayAnim);
}

// The object is searched for at each call, so it may appear after this component. If it or its
// animator is absent, nothing happens.
void NameAnimPlay::PlayAnim() {
    if (const auto found = engine::FindObject(AnimatorName)) {
        if (const auto animator = found->GetComponent<engine::Animator>()) {
            animator->Play(AnimName);
        }
    }
}

void HideEng::Awake() {
    // Tested once, in `Awake`; a later change of language doesn't bring the object back.
    if (LangMgr::GetCurrentLanguage() == "en") {
        Owner().SetActive(false);
    }
}

void ShadowMaskMatOp::Describe(engine::Type<ShadowMaskMatOp>& type) {
    type.Field("_renderer", &ShadowMaskMatOp::_renderer)
        .Field("_image", &ShadowMaskMatOp::_image)
        .Field("_range", &ShadowMaskMatOp::_range)
        .Field("_hard", &ShadowMaskMatOp::_hard);
}

// Writes both values in every late update, so a change made during the same frame's `Update` still
// reaches the material.
void ShadowMaskMatOp::LateUpdate() {
    // The lookup runs only if neither reference was assigned. When both are present, the renderer
    // wins.
    if (!_renderer && !_image) {
        _renderer = Owner().GetComponent<engine::Renderer>();
        _image = Owner().GetComponent<engine::Graphic>();
    }
    const bool hasMaterial = _renderer ? _renderer->GetMaterial() != nullptr
                                       : _image && _image->GetMaterial() != nullptr;
    if (!hasMaterial) {
        // Without a material the component switches itself off rather than searching again each
        // frame.
        SetEnabled(false);
        return;
    }
    // `hasMaterial` has proved that the reference chosen here is not null.
    engine::Material& material = _renderer ? _renderer->OwnMaterial() : _image->OwnMaterial();
    material.SetFloat("_Hard", _hard);
    material.SetFloat("_Range", _range);
}

}  // namespace game
