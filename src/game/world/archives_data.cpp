/*
 * Keeps what the player has unlocked in the archives: entries, portraits, biographies,
 * achievements and photos, with marks for what has not been looked at yet. The first unlock of an
 * entry marks it as new, announces a toast and rechecks the achievements that depend on entries;
 * CheckItem and CheckItem2 clear the marks. Calls to the store go through ActiveStore, so they do
 * nothing outside WeGame. Save and Load move the collections to and from CommonData under fixed
 * keys.
 */
#include "game/world/archives_data.h"

#include "game/boot/main_game.h"
#include "game/data/configs/archive_configs.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/records/common_data.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/toasts/archives_tips.h"

namespace game {
namespace {

/// An achievement for having every entry of one type.
struct CompleteSet {
    int type;
    int achievement;
};
// Having every entry of type 1 earns 20002, every entry of type 4 earns 20003, and so on.
constexpr CompleteSet kCompleteSets[] = {{1, 20002}, {4, 20003}, {5, 20004}, {6, 20005}};

/// An achievement whose progress is how many of some entries are unlocked.
struct Tally {
    int achievement;
    // Views one of the arrays below, which must live as long as the table.
    std::span<const int> entries;
};
constexpr int kEntriesOf30001[] = {4017, 4018, 4019};
constexpr int kEntriesOf30004[] = {5001, 5002, 5003, 5012, 5013, 5015, 5021};
constexpr int kEntriesOf30003[] = {5017, 5018, 5019, 5020};
constexpr Tally kTallies[] = {
    {30001, kEntriesOf30001}, {30004, kEntriesOf30004}, {30003, kEntriesOf30003}};

constexpr int kBestPhotosAchievement = 30002;
// UpdatePhoto does not replace a stored photo of this level, and only this level counts for the
// achievement.
constexpr PhotoLevelEnum kBestPhoto = PhotoLevelEnum::Middle;

/// The entry object, if achievements are to be reported.
engine::Ref<MainGame> ActiveStore() {
    MainGame& entry = MainGame::Instance();
    return entry.IsWeGame() ? &entry : nullptr;
}

void ReportUnlocked(int achievement) {
    if (const auto store = ActiveStore()) {
        store->Wegame_LocalUnlockAchievement(std::to_string(achievement));
        store->Wegame_OnAsyncStoreAchievementClicked();
    }
}

std::vector<int> BiographiesOf(int archiveId) {
    // An unknown id gives an empty list, so the callers simply find nothing to do.
    const auto config = ConfigMgr::Instance().GetConfig<ArchivesConfig>(archiveId);
    return config ? config->desc_2 : std::vector<int>();
}

}  // namespace

bool ArchivesData::UnlockItem(int id) {
    // Add answers false for an id already held, so a repeat brings no mark, toast or recount.
    if (!_unlockItem.Add(id)) {
        return false;
    }
    _isNewItem.Add(id);
    // Captures the id by value, because the toast may be filled many frames later, once the reader
    // has closed.
    ArchivesTips::Announce([id](ArchivesTips& toast) { toast.Initialize(id); });
    CheckStaemArchives();
    return true;
}

void ArchivesData::CheckItem(int id) {
    // The event goes out only if the mark was there, so looking at an old entry again stays
    // silent.
    if (_isNewItem.Remove(id)) {
        EventMgr::Send(EventList::OnArchivesNewRemoved);
    }
}

bool ArchivesData::UnlockHead(int id) {
    if (!_unlockHead.Add(id)) {
        return false;
    }
    if (const auto config = ConfigMgr::Instance().GetConfig<ArchivesHeadConfig>(id)) {
        // The mark goes to the entry the portrait belongs to, not to the portrait's own id, so
        // CheckItem on that entry clears it.
        _isNewItem.Add(config->archive_id);
    }
    return true;
}

void ArchivesData::UnlockBiography(int id) {
    if (_biography.Add(id)) {
        _isNewItem2.Add(id);
    }
}

// Marks are kept per biography, and an entry counts as new while at least one of its biographies
// has one.
bool ArchivesData::IsNewItem2(int archiveId) const {
    return std::ranges::any_of(BiographiesOf(archiveId),
                               [this](int id) { return _isNewItem2.Contains(id); });
}

void ArchivesData::CheckItem2(int archiveId) {
    for (const int id : BiographiesOf(archiveId)) {
        _isNewItem2.Remove(id);
    }
}

void ArchivesData::AddTureState(const std::string& name, int id) {
    _TureState.Set(name, std::to_string(id));
}

// True only for the first unlock of an id that has a row in GameArchivesConfig.
bool ArchivesData::UnlockTrueArchives(int id) {
    if (IsUnlockTrueArchives(id)) {
        ReportUnlocked(id);
        return false;
    }
    return ConfigMgr::Instance().GetConfig<GameArchivesConfig>(id) && _unlockTrueArchive.Add(id);
}

int ArchivesData::GetTrueArchivesLength() const {
    return ConfigMgr::Instance().GetConfigSize<GameArchivesConfig>();
}

void ArchivesData::UpdateUnlockArchives() const {
    std::ranges::for_each(_unlockTrueArchive, ReportUnlocked);
}

void ArchivesData::SetTrueAchievementNum(int archiveId, int num) const {
    if (const auto store = ActiveStore()) {
        store->Wegame_OnAsyncStoreAchievementProgress(std::to_string(archiveId), num);
        store->Wegame_OnAsyncStoreAchievementClicked();
    }
}

void ArchivesData::CheckStaemArchives() {
    for (const auto [type, achievement] : kCompleteSets) {
        if (HasEveryItemOfType(type)) {
            UnlockTrueArchives(achievement);
        }
    }
    for (const auto [achievement, entries] : kTallies) {
        // With 4017 and 4019 unlocked but not 4018, achievement 30001 is sent a progress of 2.
        const auto count = std::ranges::count_if(entries, [&](int id) { return IsUnlockItem(id); });
        SetTrueAchievementNum(achievement, static_cast<int>(count));
    }
    if (const auto store = ActiveStore()) {
        store->Wegame_OnAsyncStoreAchievementClicked();
    }
}

bool ArchivesData::HasPhoto(int id) const {
    const auto photo = GetPhoto(id);
    // A stored photo of level Invalid counts as no photo.
    return photo && photo->Level() != PhotoLevelEnum::Invalid;
}

void ArchivesData::UpdatePhoto(const PhotoData& data) {
    // A stored photo of any level but the best gives way to the new one.
    if (const auto stored = GetPhoto(data.ID()); !stored || stored->Level() != kBestPhoto) {
        // A copy, so that clearing the new flag does not change the caller's photo.
        const auto copy = std::make_shared<PhotoData>(data);
        copy->SetIsNew(false);
        _photoData.Set(copy->ID(), copy);
    }
    UpdatePhotoLevelArchives();
}

void ArchivesData::UpdatePhotoLevelArchives() const {
    const auto count = std::ranges::count_if(
        _photoData, [](const auto& entry) { return entry.second->Level() == kBestPhoto; });
    SetTrueAchievementNum(kBestPhotosAchievement, static_cast<int>(count));
}

void ArchivesData::Save(CommonData& data) {
    // These keys are part of the saved format: Load must ask for the same strings, or the
    // collection would not be found.
    data.SetValue("_unlockItem", _unlockItem);
    data.SetValue("_unlockHead", _unlockHead);
    data.SetValue("_isNewItem", _isNewItem);
    data.SetValue("_isNewItem2", _isNewItem2);
    data.SetValue("_biography", _biography);
    data.SetValue("_TureState", _TureState);
    data.SetValue("_unlockTrueArchive", _unlockTrueArchive);
    data.SetValue("_photoData", _photoData);
}

void ArchivesData::Load(const CommonData& data) {
    // Each collection passes its present content as the second argument, the fallback value.
    _unlockItem = data.GetValue("_unlockItem", _unlockItem);
    _unlockHead = data.GetValue("_unlockHead", _unlockHead);
    _isNewItem = data.GetValue("_isNewItem", _isNewItem);
    _isNewItem2 = data.GetValue("_isNewItem2", _isNewItem2);
    _biography = data.GetValue("_biography", _biography);
    _TureState = data.GetValue("_TureState", _TureState);
    _unlockTrueArchive = data.GetValue("_unlockTrueArchive", _unlockTrueArchive);
    _photoData = data.GetValue("_photoData", _photoData);
}

bool ArchivesData::HasEveryItemOfType(int type) const {
    // Rows of other types pass at once, so a type without rows counts as complete.
    return std::ranges::all_of(
        ConfigMgr::Instance().GetAllConfig<ArchivesConfig>(),
        [&](const auto& entry) { return entry->type != type || IsUnlockItem(entry->id); });
}

}  // namespace game
