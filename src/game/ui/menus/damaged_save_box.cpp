/*
 * Reports a save that could not be taken up, over the start menu. The kind of damage becomes a
 * line of text that is placed into one of two messages: a plain notice, or a question that names
 * an earlier save and loads it on a yes.
 */
#include "game/ui/menus/damaged_save_box.h"

#include "game/core/language/lang_mgr.h"
#include "game/core/sound/sound_mgr.h"
#include "game/data/records/common_data.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/menus/data_select_panel.h"
#include "game/ui/menus/start_panel.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

// Rows of the language table. The first two are the messages of the box; the other three are
// reasons that fill their "{0}".
constexpr int kOfferEarlierSave = 1040110;
constexpr int kNoEarlierSave = 1040111;
constexpr int kUnknownLevelText = 1040112;
constexpr int kLostRoleText = 1040113;
constexpr int kDamagedRecordsText = 1040114;

int ReasonOf(SaveDamage damage) {
    switch (damage) {
        case SaveDamage::UnknownLevel:
            return kUnknownLevelText;
        case SaveDamage::LostRole:
            return kLostRoleText;
        case SaveDamage::DamagedRecords:
            break;
    }
    // Reached for `DamagedRecords` and for a value outside the enumeration.
    return kDamagedRecordsText;
}

/// As the load list names it, or else by its number.
std::string PlaceOf(const CommonData& save) {
    const int savePoint = save.GetInt(save_entry::kSavePoint);
    const std::string title = DataSelectPanelItem::TitleOf(savePoint);
    return title.empty() ? std::to_string(savePoint) : title;
}

void GoOnFrom(const CommonDataPtr& earlier) {
    constexpr float kMusicFadeOut = 1.0f;
    SoundMgr::Instance().ClearBackground(kMusicFadeOut);
    GameManager::Instance().LoadWorldFromData(earlier);
}

}  // namespace

void ShowDamagedSave(SaveDamage damage, CommonDataPtr earlier) {
    if (const auto menu = GameUI::Show<StartPanel>()) {
        menu->OpenMenu();
    }
    const std::string reason = LangMgr::GetValue(ReasonOf(damage));
    if (!earlier) {
        ConfirmPanel::ShowNotice(kNoEarlierSave, {reason});
        return;
    }
    // The reason fills "{0}" and the place "{1}". The lambda holds its own copy of the pointer,
    // since the call returns before the player has answered.
    ConfirmPanel::ShowConfirm(kOfferEarlierSave, {reason, PlaceOf(*earlier)},
                              [earlier] { GoOnFrom(earlier); });
}

}  // namespace game
