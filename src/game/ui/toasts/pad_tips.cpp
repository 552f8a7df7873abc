/*
 * Shows a one-line toast whose text id depends on whether the pad was connected, and hides it once
 * shown.
 */
#include "game/ui/toasts/pad_tips.h"

#include "engine/object/describe.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

constexpr int kUnpluggedText = 1001120;
constexpr int kPluggedText = 1001121;

}  // namespace

void PadTips::Describe(engine::Type<PadTips>& type) {
    type.Base<AdditiveUI>().Field("_line", &PadTips::_line);
}

void PadTips::Tell(bool connected) {
    // Nothing is written if the panel did not open or has no line set.
    if (const auto toast = GameUI::Show<PadTips>(); toast && toast->_line) {
        toast->_line->SetLangId(connected ? kPluggedText : kUnpluggedText);
    }
}

void PadTips::OnShown() {
    AdditiveUI::OnShown();
    Hide();
}

}  // namespace game
