/*
 * Shows a toast that names something new in the archives. Announce opens it at once or, while the
 * reader is shown, leaves a routine polling until the reader has gone; the caller's fill function
 * can then write the texts through Initialize or one of its siblings. OnCreate remembers the
 * plate's usual placement, and OnShow chooses between that and the puzzle placement.
 */
#include "game/ui/toasts/archives_tips.h"

#include <utility>

#include "engine/object/describe.h"
#include "engine/object/routine.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/boot/main_game.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/archive_configs.h"
#include "game/data/configs/config_mgr.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

constexpr int kNewEntryText = 1050011;
constexpr int kRoleUpdatedText = 1050094;
constexpr std::string_view kReader = "CheckPanel";

void Present(const std::function<void(ArchivesTips&)>& fill) {
    // Show may yield nothing, and then fill is not called.
    if (const auto toast = GameUI::Show<ArchivesTips>()) {
        fill(*toast);
    }
}

// Takes fill by value because the routine outlives the call that started it; a reference could
// dangle after the first wait.
engine::Routine PresentAfterReader(std::function<void(ArchivesTips&)> fill) {
    while (GameUI::IsShown(kReader)) {
        co_await engine::NextFrame();
    }
    Present(fill);
}

}  // namespace

void ArchivesTips::Announce(std::function<void(ArchivesTips&)> fill) {
    // The routine runs on the game object, as no toast has been shown yet to run it. Without that
    // object the toast is shown at once, even over the reader.
    if (const engine::Ref<MainGame> game = MainGame::Existing(); game && GameUI::IsShown(kReader)) {
        game->StartRoutine(PresentAfterReader(std::move(fill)));
    } else {
        Present(fill);
    }
}

void ArchivesTips::Describe(engine::Type<ArchivesTips>& type) {
    type.Base<AdditiveUI>()
        .Field("_name", &ArchivesTips::_name)
        .Field("_title", &ArchivesTips::_title)
        .Field("_plate", &ArchivesTips::_plate)
        .Field("_puzzleAnchors", &ArchivesTips::_puzzleAnchors)
        .Field("_puzzlePivot", &ArchivesTips::_puzzlePivot)
        .Field("_puzzlePosition", &ArchivesTips::_puzzlePosition);
}

// The member pointer picks the column that holds the name, so one body serves three tables. For a
// missing row 7 the name reads Error:7.
template <class Config>
void ArchivesTips::Fill(int configId, int Config::* nameId, int captionId) {
    if (const auto config = ConfigMgr::Instance().GetConfig<Config>(configId)) {
        _name->SetText(LangMgr::GetValue((*config).*nameId));
        _title->SetText(LangMgr::GetValue(captionId));
    } else {
        _name->SetText(fmt::format("Error:{}", configId));
    }
}

void ArchivesTips::Initialize(int configId) {
    // Checked first so that a missing entry is logged; the texts then stay as they are.
    if (!ConfigMgr::Instance().GetConfig<ArchivesConfig>(configId)) {
        Log::Waring(fmt::format("ArchivesConfig 中没有 {}", configId));
        return;
    }
    Fill(configId, &ArchivesConfig::title, kNewEntryText);
}

void ArchivesTips::InitRoleHead(int configId) {
    Fill(configId, &ArchivesHeadConfig::roleName, kRoleUpdatedText);
}

void ArchivesTips::InitRoleBiography(int configId) {
    Fill(configId, &BiographyConfig::roleName, kRoleUpdatedText);
}

void ArchivesTips::OnCreate() {
    AdditiveUI::OnCreate();
    if (_plate) {
        // Must be read before OnShow first moves the plate, or the puzzle placement could be taken
        // for the usual one.
        _homeAnchors = _plate->GetAnchors();
        _homePivot = _plate->Pivot();
        _homePosition = _plate->AnchoredPosition();
    }
}

void ArchivesTips::OnShow() {
    AdditiveUI::OnShow();
    if (_plate) {
        // Asked again at each show, so a toast used over a puzzle returns to its usual place
        // afterwards.
        const bool overPuzzle = GameUI::HasLittleGame();
        _plate->SetAnchors(overPuzzle ? _puzzleAnchors : _homeAnchors);
        _plate->SetPivot(overPuzzle ? _puzzlePivot : _homePivot);
        _plate->SetAnchoredPosition(overPuzzle ? _puzzlePosition : _homePosition);
    }
}

void ArchivesTips::OnShown() {
    AdditiveUI::OnShown();
    Hide();
}

}  // namespace game
