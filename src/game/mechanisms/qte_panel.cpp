/*
 * Drives one on-screen panel through static calls, so that callers need not hold a pointer to it.
 * ShowQTE opens and resets it. The progress, light and cancel calls then look it up through
 * Instance and do nothing when it or the widget they need is missing, and HideQTE closes it.
 */
#include "game/mechanisms/qte_panel.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void QTEPanel::Describe(engine::Type<QTEPanel>& type) {
    type.Base<AdditiveUI>()
        .Field("_light", &QTEPanel::_light)
        .Field("_line", &QTEPanel::_line)
        .Field("_info", &QTEPanel::_info)
        .Field("InfoObject", &QTEPanel::InfoObject)
        .Field("CancelObject", &QTEPanel::CancelObject)
        .Field("_tapAnywhere", &QTEPanel::_tapAnywhere);
}

void QTEPanel::OnCreate() {
    AdditiveUI::OnCreate();
    if (_tapAnywhere) {
        _tapAnywhere->SetActive(GameUtil::IsMobile());
    }
}

engine::Ref<QTEPanel> QTEPanel::Instance() {
    return GameUI::FindUI<QTEPanel>();
}

void QTEPanel::ShowQTE(int infoId) {
    const engine::Ref<QTEPanel> panel = GameUI::Show<QTEPanel>();
    if (!panel) {
        return;
    }
    if (panel->InfoObject) {
        panel->InfoObject->SetActive(infoId != 0);
    }
    // With an id of 0 the old text stays in place; InfoObject is merely switched off above.
    if (infoId != 0 && panel->_info) {
        panel->_info->SetText(LangMgr::GetValue(infoId));
    }
    // HideQteCancel may have switched it off earlier, so each show switches it on again.
    if (panel->CancelObject) {
        panel->CancelObject->SetActive(true);
    }
    UpdateQTEProgress(0.0f);
}

void QTEPanel::UpdateQTEProgress(float progress) {
    if (const auto panel = Instance(); panel && panel->_line) {
        // A progress of 0.25 fills a quarter of the line; the value is passed on unclamped.
        panel->_line->SetFillAmount(progress);
    }
}

void QTEPanel::PlayLight(std::string_view state) {
    if (const auto panel = Instance(); panel && panel->_light) {
        panel->_light->Play(state);
    }
}

void QTEPanel::HighLight() {
    PlayLight("qte");
}

void QTEPanel::HideLight() {
    PlayLight("idle");
}

void QTEPanel::OverLight() {
    PlayLight("end");
}

void QTEPanel::HideQteCancel() {
    if (const auto panel = Instance(); panel && panel->CancelObject) {
        panel->CancelObject->SetActive(false);
    }
}

void QTEPanel::HideQTE() {
    if (const auto panel = Instance()) {
        panel->Close(true);
    }
}

}  // namespace game
