/*
 * Moves the selected profile's state between this manager's fields, the profile's record and the
 * files. Choosing a profile clears the fields and reads them from its record. A save request only
 * sets a field, which `Update` turns into a routine once the player is in control; the routine
 * takes a snapshot of the live world and puts it among the saves. `StoreInProfile` then carries
 * the fields back into the record, and `SaveAndWrite` goes on to the files.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/core/main_context.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/game_data_manager.h"
#include "game/data/saves/profile_data.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/toasts/save_failed_tips.h"
#include "game/world/game_manager.h"
#include "game/world/try_load.h"
#include "game/world/world.h"

namespace game {
namespace {

constexpr std::size_t kMostAutoSaves = 6;
constexpr int kSceneGameChapter = 604;
constexpr engine::Vec2i kThumbnailSize{340, 191};

// The entry must not be null. `ReadProfileRecord` removes null entries from the list, so searches
// may call this on each one.
int SavePointOf(const CommonDataPtr& entry) {
    return entry->GetInt(save_entry::kSavePoint);
}

CommonDataPtr TakeSnapshot(World& world) {
    // Must come before the record is made, so that the record holds the world's present state.
    world.Save();
    return CommonData::Save(world);
}

/// What a profile keeps beyond its worlds. Each keeps its value where the record lacks it.
void ReadProfileRecord(const CommonData& data, std::vector<CommonDataPtr>& autoSaves,
                       OrderedSet<int>& usedSavePoints, CommonDataPtr& manualSave,
                       ArchivesData& archives, OrderedSet<int>& unlockedChapters) {
    autoSaves = data.GetValue("_autoSaveWorldData", autoSaves);
    std::erase(autoSaves, nullptr);
    usedSavePoints = data.GetValue("_usedSavePoint", usedSavePoints);
    manualSave = data.GetValue("_manualSaveWorldData", manualSave);
    archives = data.GetValue("_archivesData", archives);
    unlockedChapters = data.GetValue("_chapterUnlock", unlockedChapters);
}

void AddThumbnail(CommonData& entry) {
    std::string png = GameManager::Capture(kThumbnailSize.x, kThumbnailSize.y);
    entry.SetValue(save_entry::kPhoto, std::make_shared<std::string>(std::move(png)));
    entry.SetValue(save_entry::kPhotoWidth, kThumbnailSize.x);
    entry.SetValue(save_entry::kPhotoHeight, kThumbnailSize.y);
}

}  // namespace

void GameManager::LoadOrCreateWorldData() {
    ProfileData& profiles = ProfileData::Instance();
    Data = profiles.GetData(WORLD_DATA);
    // A new profile gets an empty record at once, so that `StoreInProfile` has somewhere to put
    // the saves.
    if (!Data) {
        Data = CommonData::Create();
        profiles.SetData(WORLD_DATA, Data);
    }
    // Loading keeps whatever the record lacks, and that must not be another profile's.
    ResetProfileState();
    TryLoad(Data->GetObject(GAME_WORLD_DATA), *this, GAME_WORLD_DATA);
    // Sent last, so that listeners find the fields already holding the new profile's state.
    EventMgr::Send(EventList::OnWorldDataChanged);
}

void GameManager::CheckProfile(const CommonData& profile) {
    const CommonDataPtr worldData = profile.GetObject(WORLD_DATA);
    const CommonDataPtr record = worldData ? worldData->GetObject(GAME_WORLD_DATA) : nullptr;
    // A profile that lacks either record passes, as there is nothing in it to read.
    if (!record) {
        return;
    }
    // Reading into locals leaves the selected profile's state untouched, even when the read throws
    // halfway. `Load` uses the same reader, so both accept the same records.
    std::vector<CommonDataPtr> autoSaves;
    OrderedSet<int> usedSavePoints;
    CommonDataPtr manualSave;
    ArchivesData archives;
    OrderedSet<int> unlockedChapters;
    try {
        ReadProfileRecord(*record, autoSaves, usedSavePoints, manualSave, archives,
                          unlockedChapters);
    } catch (const ReadFailure& failure) {
        // Puts the key in front, so the message tells which record failed.
        throw ReadFailure(fmt::format("{}: {}", GAME_WORLD_DATA, failure.what()));
    }
}

// Has to cover each field that `ReadProfileRecord` fills. One that is left out would keep the
// former profile's value whenever the new record lacks its key. The current world is not touched.
void GameManager::ResetProfileState() {
    _autoSaveWorldData.clear();
    _usedSavePoint = {};
    _manualSaveWorldData = nullptr;
    _archivesData = {};
    _chapterUnlock = {};
    CancelSaveRequests();
}

void GameManager::CancelSaveRequests() {
    _autoSavePoint = kNoSavePoint;
    _isManualSave = false;
}

bool GameManager::IsUnlockChapter(int id) const {
    const MainGame& main = MainGame::Instance();
    // Any one of the three is enough. The first two come from `MainGame` and hold for every
    // profile; only the last depends on what this one has unlocked.
    return main.OpenAllChapter() ||
           std::ranges::find(main.OpenChapters(), id) != main.OpenChapters().end() ||
           _chapterUnlock.Contains(id);
}

CommonDataPtr GameManager::FindAvailableWorld() const {
    // Searched from the back, since new entries are appended there.
    const auto found = std::find_if(
        _autoSaveWorldData.rbegin(), _autoSaveWorldData.rend(),
        [this](const auto& entry) { return !IsObsoleteSavePoint(SavePointOf(entry)); });
    return found == _autoSaveWorldData.rend() ? nullptr : *found;
}

CommonDataPtr GameManager::FindAvailableWorldBefore(const CommonDataPtr& entry) const {
    const auto newer = std::ranges::find(_autoSaveWorldData, entry);
    if (newer == _autoSaveWorldData.end()) {
        return nullptr;
    }
    // A reverse iterator refers to the element before its base. With entries A, B, C, D and C
    // given, the search starts at B and goes on to A, so neither C nor D can be found. Entries are
    // matched by pointer, so the caller must pass the one from the list and not a copy.
    const auto found = std::find_if(
        std::make_reverse_iterator(newer), _autoSaveWorldData.rend(),
        [this](const auto& older) { return !IsObsoleteSavePoint(SavePointOf(older)); });
    return found == _autoSaveWorldData.rend() ? nullptr : *found;
}

void GameManager::Update() {
    // Requests are kept, not dropped, while the player is not in control.
    if (!GameState::IsEnabledPlayerAndInput()) {
        return;
    }
    // An automatic save goes first. While a pop-up holds it back, a manual request waits as well,
    // since the other branch is not reached. `exchange` clears the request as it is taken, so each
    // starts one routine.
    if (_autoSavePoint > 0) {
        if (!GameUI::HasPopUI()) {
            const int savePoint = std::exchange(_autoSavePoint, kNoSavePoint);
            MainGame::Instance().StartRoutine(RunAutoSave(savePoint, std::nullopt));
        }
    } else if (std::exchange(_isManualSave, false)) {
        MainGame::Instance().StartRoutine(RunManualSave());
    }
}

void GameManager::SetScneGameSaveWorld(int savePoint, int gameSceneID) {
    StartRoutine(RunAutoSave(savePoint, gameSceneID));
}

engine::Routine GameManager::RunAutoSave(int savePoint, std::optional<int> gameSceneID) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Tested after the two frames, because the world may have been dropped during them.
    if (!_currentWorld) {
        co_return;
    }
    const auto config = ConfigMgr::Instance().GetConfig<SavePointConfig>(savePoint);
    if (!config) {
        Log::Waring(fmt::format("存档失败: {} 未找到相关配置!", savePoint));
        co_return;
    }
    // The used points belong to the profile and outlast a play-through. One that may not be
    // overlaid therefore works once per profile, even if its entry has since dropped out of the
    // list.
    if (_usedSavePoint.Contains(savePoint) && !config->can_overlay) {
        Log::Waring(fmt::format("存档失败: [{}]{} 已经使用过!", savePoint, config->name));
        co_return;
    }

    GameUtil::BeginWatch();
    // The profile lists only what is on the disk, so a save that fails to reach it is taken back.
    std::vector<CommonDataPtr> entriesBefore = _autoSaveWorldData;
    OrderedSet<int> usedBefore = _usedSavePoint;
    _usedSavePoint.Add(savePoint);
    if (gameSceneID) {
        // Must precede the snapshot: the stored level id is the one that `TryResume` checks and
        // loads.
        _currentWorld->SetCurrentLoadedSceneId(*gameSceneID);
    }
    const CommonDataPtr entry = TakeSnapshot(*_currentWorld);
    entry->SetValue(save_entry::kSavePoint, savePoint);
    entry->SetValue(save_entry::kVersion, config->version);
    // `EnterSave` starts this chapter anew if the save becomes outdated. For a scene game that is
    // 604, whatever chapter the world is in.
    entry->SetValue(save_entry::kChapter,
                    gameSceneID ? kSceneGameChapter : _currentWorld->CurrentChapter());
    AddThumbnail(*entry);
    AddAutoSave(entry);

    const bool isWritten = SaveAndWrite();
    const double seconds = GameUtil::EndWatch();
    if (isWritten) {
        GameUI::Show("SavePanel");
        Log::Info(fmt::format("自动存档: [{}] {}  用时: {} 秒", savePoint, config->name, seconds));
    } else {
        Log::Info(fmt::format("存档未写入,已撤回: [{}] {}", savePoint, config->name));
        // Restoring the fields is not enough, as `SaveAndWrite` has already put the new entry in
        // the profile. The old state is stored and collected again, or the next successful write
        // would bring the withdrawn entry back.
        _autoSaveWorldData = std::move(entriesBefore);
        _usedSavePoint = std::move(usedBefore);
        StoreInProfile();
        GameDataManager::Instance().Save(GameDataType::ProfileData);
    }
}

engine::Routine GameManager::RunManualSave() {
    GameUtil::BeginWatch();
    engine::ScopeExit pause = GameState::HoldPause(*this);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (!_currentWorld) {
        // Ends the watch on this way out too, to match the `BeginWatch` above.
        GameUtil::EndWatch();
        co_return;
    }
    _manualSaveWorldData = TakeSnapshot(*_currentWorld);
    // Updates the profile's record only. The manual save reaches the files with the next
    // `SaveAndWrite`.
    StoreInProfile();
    pause.RunNow();
    Log::Info(fmt::format("手动存档  用时: {} 秒", GameUtil::EndWatch()));
}

void GameManager::AddAutoSave(CommonDataPtr entry) {
    auto& entries = _autoSaveWorldData;
    // Keeps one entry per save point, newest last. With points 1 to 6 stored, saving at 4 gives 1,
    // 2, 3, 5, 6, 4; saving at 7 after that makes seven entries, so 1 is dropped from the front.
    if (const auto earlier = std::ranges::find(entries, SavePointOf(entry), SavePointOf);
        earlier != entries.end()) {
        entries.erase(earlier);
    }
    entries.push_back(std::move(entry));
    if (entries.size() > kMostAutoSaves) {
        entries.erase(entries.begin(), entries.end() - kMostAutoSaves);
    }
}

// Loading the copy is what parts a new entry from the records of the live world.
void GameManager::StoreInProfile() {
    const CommonDataPtr copy = CommonData::Save(*this)->CopyData();
    CommonData::Load(copy, *this);
    // Null until a profile has been taken up; the fields are then reloaded from the copy, but
    // nothing is stored.
    if (Data) {
        Data->SetValue(GAME_WORLD_DATA, copy);
    }
}

bool GameManager::SaveAndWrite() {
    StoreInProfile();
    GameDataManager& files = GameDataManager::Instance();
    const bool isCollected = files.Save();
    // Tried even if collecting failed, so that one failure does not keep the rest from the files.
    // The result is true only if both steps succeeded.
    const bool isWritten = files.WriteToFile();
    if (!isWritten) {
        // Relies on at least one failure being listed whenever `WriteToFile` returns false. The
        // other branch has no error text to pass on.
        SaveFailedTips::Tell(files.WriteFailures().front().error);
    } else if (!isCollected) {
        SaveFailedTips::Tell({});
    }
    return isCollected && isWritten;
}

std::string GameManager::Capture(int width, int height) {
    engine::LogInfo("{} x {}", width, height);
    // The camera draws anew into a target of the requested size, so the picture does not depend on
    // the size of the window.
    const engine::RenderTarget target({width, height});
    MainContext::Instance().GameCamera()->RenderInto(target);
    return engine::Service<engine::Graphics>().Read(target).ToOpaquePng();
}

void GameManager::Save(CommonData& data) {
    // Keys and types must match those in `ReadProfileRecord`. As `StoreInProfile` loads back what
    // is saved here, a mismatch shows at the next save and not only after a restart.
    data.SetValue("_autoSaveWorldData", _autoSaveWorldData);
    data.SetValue("_usedSavePoint", _usedSavePoint);
    data.SetValue("_manualSaveWorldData", _manualSaveWorldData);
    data.SetValue("_archivesData", _archivesData);
    data.SetValue("_chapterUnlock", _chapterUnlock);
}

void GameManager::Load(const CommonData& data) {
    ReadProfileRecord(data, _autoSaveWorldData, _usedSavePoint, _manualSaveWorldData, _archivesData,
                      _chapterUnlock);
}

}  // namespace game
