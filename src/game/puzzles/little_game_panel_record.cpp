/*
 * Loads and saves the puzzle's record. PreloadData fetches it by id and fills the panel, or marks
 * a first creation if there is none, then calls OnInitState; the Save without arguments builds a
 * new record, adds the page and the tem quest progress, and stores it under _configId. The Save
 * and Load that take a CommonData walk the same two tables, BaseFields and the derived puzzle's
 * SavedFields, so a field listed there is both written and read.
 */
#include "game/core/log.h"
#include "game/data/records/common_data.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/puzzles/little_game_panel.h"
#include "game/puzzles/pages/base_page_controller.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

// The keys of the common part of a puzzle's record.
constexpr std::string_view kHideCheckKey = "_hideCheck";
constexpr std::string_view kCopyCheckKey = "_copyCheck";
constexpr std::string_view kHasShowGuideKey = "_hasShowGuide";
constexpr std::string_view kDisableCloseKey = "_disableClose";
constexpr std::string_view kHideCloseKey = "_hideClose";
constexpr std::string_view kNeedOpenCloseButtonKey = "_NeedOpenCloseButton";
constexpr std::string_view kCommonStateKey = "_commonState";
constexpr std::string_view kCurTemQuestPerKey = "_curTemQuestPer";
constexpr std::string_view kIsCreatingKey = "_isCreating";

constexpr float kSharedTemQuestScale = 10000.0f;

}  // namespace

// Cuts off what lies past the fourth decimal: 0.25 becomes 2500 and reads back as 0.25, while
// 0.12345 becomes 1234.
int LittleGamePanel::ToSharedTemQuest(float progress) {
    return static_cast<int>(progress * kSharedTemQuestScale);
}

float LittleGamePanel::SharedTemQuest() {
    return static_cast<float>(GameManager::Instance().GetGlobalState(kSharedTemQuestState)) /
           kSharedTemQuestScale;
}

void LittleGamePanel::PreloadData(int id) {
    _commonData = GameManager::Instance().GetLittleGameData(id);
    if (_commonData) {
        CommonData::Load(_commonData, static_cast<ICustomSave&>(*this));
        _curTemQuestPer = _commonData->GetFloat(kCurTemQuestPerKey, 0.0f);
        // For types other than Single the global value wins over the recorded one: with 0.2 in the
        // record and 5000 in the state, the panel starts at 0.5.
        if (QuestType != TemQuestType::Single) {
            _curTemQuestPer = SharedTemQuest();
        }
    } else {
        _isCreating = true;
        _doCreateActFlag = true;
        if (OpenQuest) {
            CreateQuestCloseButton();
        }
    }
    // Comes after loading, so that overrides see the recorded fields.
    OnInitState();
}

void LittleGamePanel::Save() {
    const CommonDataPtr record = CommonData::Save(static_cast<ICustomSave&>(*this));
    // SetSavedPage reads this index back under the same key.
    if (_mainPage) {
        record->SetValue(kPageIndexKey, _mainPage->PageIndex());
    }
    if (QuestType != TemQuestType::Single) {
        GameManager::Instance().SetGlobalState(kSharedTemQuestState,
                                               ToSharedTemQuest(_curTemQuestPer));
    }
    if (_curTemQuestPer != 0.0f) {
        Log::Info(fmt::format("保存为{}", _curTemQuestPer), this);
        record->SetValue(kCurTemQuestPerKey, _curTemQuestPer);
    }
    // Handed over last, once the page and the progress are in it.
    GameManager::Instance().SetLittleGameData(_configId, record);
}

void LittleGamePanel::OnSaveBefore(CommonData& /*data*/) {}

void LittleGamePanel::OnSaveAfter(CommonData& data) {
    _registry.Save(data);
}

void LittleGamePanel::OnLoadBefore(const CommonDataPtr& data) {
    if (data) {
        _registry.Load(*data);
    }
}

void LittleGamePanel::OnLoadAfter(const CommonDataPtr& /*data*/) {}

// A puzzle overrides this to list its own fields. Their keys must differ from those of BaseFields,
// as both go into one record.
std::span<const SavedField> LittleGamePanel::SavedFields() const {
    return {};
}

// Values are found by key, so changing one leaves what existing records hold under the old key
// unread.
std::span<const SavedField> LittleGamePanel::BaseFields() {
    static constexpr SavedField kFields[] = {
        SavedField::Of<&LittleGamePanel::_hideCheck>(kHideCheckKey),
        SavedField::Of<&LittleGamePanel::_copyCheck>(kCopyCheckKey),
        SavedField::Of<&LittleGamePanel::_hasShowGuide>(kHasShowGuideKey),
        SavedField::Of<&LittleGamePanel::_disableClose>(kDisableCloseKey),
        SavedField::Of<&LittleGamePanel::_hideClose>(kHideCloseKey),
        SavedField::Of<&LittleGamePanel::_NeedOpenCloseButton>(kNeedOpenCloseButtonKey),
        SavedField::Of<&LittleGamePanel::_commonState>(kCommonStateKey),
        SavedField::Of<&LittleGamePanel::_curTemQuestPer>(kCurTemQuestPerKey),
        SavedField::Of<&LittleGamePanel::_isCreating>(kIsCreatingKey),
    };
    return kFields;
}

void LittleGamePanel::Save(CommonData& data) {
    for (const std::span<const SavedField> fields : {BaseFields(), SavedFields()}) {
        for (const SavedField& field : fields) {
            field.save(*this, field.key, data);
        }
    }
}

void LittleGamePanel::Load(const CommonData& data) {
    for (const std::span<const SavedField> fields : {BaseFields(), SavedFields()}) {
        for (const SavedField& field : fields) {
            field.load(*this, field.key, data);
        }
    }
}

}  // namespace game
