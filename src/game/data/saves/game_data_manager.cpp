/*
 * Moves saves between three places: the live objects, a cache of one record for each, and
 * compressed files with a backup beside them. On waking it registers the classes and fills the
 * cache from disk, turning to the backup where the main file does not load; `Load` then hands the
 * cached records to the objects. On the way back `Save` has to run before `WriteToFile`, which
 * writes what the cache holds, not what the objects hold by then. Once damage has been flagged,
 * the flag stays set and the backups are no longer replaced.
 */
#include "game/data/saves/game_data_manager.h"

#include "engine/host/atomic_file.h"
#include "engine/host/platform.h"
#include "engine/object/log.h"
#include "game/core/game_state.h"
#include "game/core/log.h"
#include "game/data/records/common_data.h"
#include "game/data/records/read_warnings.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/setting_data.h"
#include "game/data/saves/zip_helper.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Kept as a service and not as a member, so that it can be set before the manager exists.
struct PlayerFolders {
    std::function<std::uint64_t()> playerId;  ///< Empty while all players share one folder.
};

// Appends to the file name without a separator: the backup of "ProfileData" is "ProfileData2" in
// the same folder.
fs::path BackupOf(const fs::path& file) {
    return fs::path(file) += "2";
}

/// What cannot even be looked at counts as there, so that using it reports why.
bool IsThere(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error) || error;
}

/// Such a file could not be held in memory, and `Compress` never makes one.
bool IsTooLongForASave(const fs::path& file) {
    // A size that cannot be determined counts as short enough, which leaves it to the read to
    // fail.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return !error && size > ZipHelper::kMaxStreamSize;
}

std::string ReadBytes(const fs::path& file) {
    if (IsTooLongForASave(file)) {
        throw ReadFailure(
            fmt::format("it holds {} bytes, more than any save", fs::file_size(file)));
    }
    std::optional<std::string> bytes = engine::ReadWholeFile(file);
    if (!bytes) {
        throw ReadFailure("it cannot be read");
    }
    return std::move(*bytes);
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    if (const std::error_code error = engine::WriteFileAtomically(file, bytes)) {
        throw std::system_error(error, file.string());
    }
}

CommonDataPtr ParseRecord(std::string_view bytes) {
    const CommonDataPtr record = CommonData::Create();
    ByteReader stream(bytes);
    record->ReadStreamData(stream);
    return record;
}

/// Runs a step that concerns one file or one data. Its failure is logged and goes no further.
bool Attempt(std::string_view subject, const std::function<void()>& step) {
    // What the step changed before it threw is not undone, so steps put their lasting change last.
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Log::Info(fmt::format("{}: {}", subject, failure.what()));
        return false;
    }
}

}  // namespace

void GameDataManager::UsePlayerFolders(std::function<std::uint64_t()> playerId) {
    // `Awake` already reads from the paths this decides. Set later, the cache would hold data from
    // the shared folder while writes could go to the player's.
    engine::Service<PlayerFolders>().playerId = std::move(playerId);
}

void GameDataManager::Awake() {
    // Registration comes first because `LoadFileToCache` walks `_dataInstances` and would find
    // nothing to load.
    Register<ProfileData>();
    Register<SettingData>();
    LoadFileToCache();
}

template <class T>
void GameDataManager::Register() {
    Log::Info(fmt::format("[初始化数据 {0}] 数据类型:{0}", NameOf(T::kDataType)));
    // Captures nothing, so that it converts to the plain function pointer in `Registration`. It
    // carries the concrete class to code that otherwise sees only an `IGameData`.
    const auto tryOut = [](const CommonDataPtr& record) {
        // What the load itself will log, it logs once.
        const ReadWarnings::Silence silence;
        // A scratch object leaves the live one untouched while the record is still in doubt.
        // `OnLoadData` is avoided on purpose: its `OnDataLoadFinish` repairs a lost profile
        // selection, which would hide the very damage that `CheckLoaded` looks for.
        T scratch;
        CommonData::Load(record, scratch);
        scratch.CheckLoaded();
    };
    _dataInstances.push_back({T::kDataType, &T::Instance(), tryOut});
}

std::vector<GameDataManager::Registration> GameDataManager::Registered(
    std::optional<GameDataType> type) const {
    std::vector<Registration> matches = _dataInstances;
    // Without a type the condition is false for each item, so all registrations remain.
    std::erase_if(matches, [&](const Registration& data) { return type && data.type != *type; });
    return matches;
}

const GameDataManager::Registration* GameDataManager::FindRegistration(
    std::string_view name) const {
    // The result points into `_dataInstances`, so it must not be held across a `Register`, which
    // can move the items.
    const auto found = std::ranges::find(_dataInstances, name, &Registration::Name);
    return found == _dataInstances.end() ? nullptr : &*found;
}

void GameDataManager::CreateOrLoad(GameDataType type) {
    if (ExistData(type)) {
        Load(type);
    } else {
        Create(type);
    }
}

void GameDataManager::Create(std::optional<GameDataType> type, bool force) {
    for (const Registration& data : Registered(type)) {
        if (force || !ExistData(data.type)) {
            data.instance->CreateData();
            // Caching the new data at once makes `ExistData` true, so a second unforced call does
            // not reset it. The disk is untouched until `WriteToFile`.
            UpdateDataCache(data.Name(), data.instance->OnSaveData());
        }
    }
}

void GameDataManager::Load(std::optional<GameDataType> type) {
    for (const Registration& data : Registered(type)) {
        // A name without a cached record yields null, which the object logs and otherwise ignores.
        data.instance->OnLoadData(FindData(data.Name()));
    }
}

bool GameDataManager::Save(std::optional<GameDataType> type) {
    bool savedAll = true;
    for (const Registration& data : Registered(type)) {
        // If `OnSaveData` throws, the cache keeps the record from before and the loop goes on with
        // the remaining data. A `WriteToFile` after that writes the older record.
        if (!Attempt(data.Name(),
                     [&] { UpdateDataCache(data.Name(), data.instance->OnSaveData()); })) {
            Log::Waring(fmt::format("存储数据失败:{}", data.Name()));
            savedAll = false;
        }
    }
    return savedAll;
}

void GameDataManager::Clear(std::optional<GameDataType> type) {
    for (const Registration& data : Registered(type)) {
        Clear(data.Name());
    }
}

void GameDataManager::Clear(std::string_view name) {
    // Forgets the record only. The object and the file stay, and `WriteToFile` passes over the
    // name until it is cached again.
    if (std::erase_if(_dataCache, [&](const CachedData& data) { return data.name == name; }) > 0) {
        Log::Info(fmt::format("清除缓存数据:{}", name));
    }
}

CommonDataPtr GameDataManager::FindData(std::string_view name) const {
    const auto found = std::ranges::find(_dataCache, name, &CachedData::name);
    return found == _dataCache.end() ? nullptr : found->record;
}

IGameData* GameDataManager::FindDataInstance(std::string_view name) const {
    const Registration* data = FindRegistration(name);
    return data ? data->instance : nullptr;
}

void GameDataManager::UpdateDataCache(std::string_view name, CommonDataPtr data) {
    if (!data) {
        return;
    }
    const auto found = std::ranges::find(_dataCache, name, &CachedData::name);
    if (found == _dataCache.end()) {
        _dataCache.push_back({std::string(name), std::move(data)});
    } else {
        found->record = std::move(data);
    }
}

const fs::path& GameDataManager::DataPath() const {
    return engine::Service<engine::Platform>().DataFolder();
}

fs::path GameDataManager::GetDataPath(std::string_view name) const {
    const auto& playerId = engine::Service<PlayerFolders>().playerId;
    if (GameState::Flags().IsEnableSteam || !playerId) {
        return DataPath() / name;
    }
    // For player id 42 the profiles are in "42/ProfileData" under the data folder. Asking for a
    // path also creates that folder.
    const fs::path folder = DataPath() / std::to_string(playerId());
    // True only if a folder was made just now. The error is dropped here, since a folder that
    // could not be made shows up when a file is written into it.
    if (std::error_code ignored; fs::create_directories(folder, ignored)) {
        engine::LogInfo("不存在路径,自动创建");
    }
    return folder / name;
}

void GameDataManager::LoadFileToCache() {
    Log::Info("加载数据文件目录:" + DataPath().string());
    DeleteOldLog("Player.log");
    DeleteOldLog("Player-prev.log");
    for (const Registration& data : _dataInstances) {
        const fs::path file = GetDataPath(data.Name());
        RemoveDrafts(file);
        RemoveDrafts(BackupOf(file));
        // A missing main file counts as not loaded too, so a backup alone brings the data back,
        // also after `DeleteDataFile`. With neither, nothing is cached and `CreateOrLoad` creates
        // the data.
        if (!LoadFile(data, file)) {
            LoadFile(data, BackupOf(file));
        }
    }
}

bool GameDataManager::HasMetDamage() const {
    return _hasMetDamage || ReadWarnings::Count() > 0;
}

void GameDataManager::MeetDamage(std::string_view what) {
    Log::Info(fmt::format("本次运行遇到损坏的存档:{}", what));
    _hasMetDamage = true;
}

// A save that was killed leaves its draft, which nothing else would ever remove.
void GameDataManager::RemoveDrafts(const fs::path& file) const {
    for (const fs::path& draft : engine::RemoveDrafts(file)) {
        Log::Info("删除中断的存档草稿:" + draft.string());
    }
}

void GameDataManager::DeleteOldLog(std::string_view name) const {
    // Removing a file that does not exist is no error, so the warning is for a log that is there
    // and cannot be deleted.
    if (!Attempt(name, [&] { fs::remove(DataPath() / name); })) {
        Log::Waring("数据损坏,需要重新创建数据!");
    }
}

bool GameDataManager::LoadFile(const Registration& data, const fs::path& file) {
    // Leaves before the damage flag can be set: a first start without files is not damage and must
    // not stop the backups.
    if (!IsThere(file)) {
        return false;
    }
    const bool loaded = Attempt(file.string(), [&] {
        const std::string bytes = ZipHelper::Decompress(ReadBytes(file), file.string());
        const CommonDataPtr record = ParseRecord(bytes);
        // Runs before the cache is touched. A record that its class cannot take up throws here,
        // which gives the backup its turn.
        data.tryOut(record);
        Log::Info(fmt::format("加载数据文件到缓存:{} Size:{}", data.Name(), bytes.size()));
        UpdateDataCache(data.Name(), record);
    });
    if (!loaded) {
        Log::Waring(fmt::format("加载存储数据失败:{}", data.Name()));
        _hasMetDamage = true;
    }
    return loaded;
}

bool GameDataManager::WriteToFile(std::optional<GameDataType> type) {
    _writeFailures.clear();
    for (const CachedData& data : _dataCache) {
        if (type && data.name != NameOf(*type)) {
            continue;
        }
        std::error_code error;
        const bool written = Attempt(data.name, [&] {
            // `Attempt` reduces an exception to false, so the error code is picked up on the way
            // through and the exception passed on. Other exceptions leave `error` empty, as
            // `WriteFailure` promises.
            try {
                WriteFile(data, !type);
            } catch (const std::system_error& failure) {
                error = failure.code();
                throw;
            }
        });
        if (!written) {
            Log::Error("存档写入错误!");
            _writeFailures.push_back({data.name, error});
        }
    }
    if (_writeFailures.empty()) {
        Log::Info("写入数据目录完毕:" + DataPath().string());
    }
    return _writeFailures.empty();
}

void GameDataManager::WriteFile(const CachedData& data, bool refreshBackup) const {
    std::string bytes;
    data.record->WriteStreamData(bytes);
    const std::string compressed = ZipHelper::Compress(bytes);
    // With 1000 bytes compressed to 250 the ratio is 0.25, and the log shows the share saved,
    // 0.75.
    const float ratio = static_cast<float>(compressed.size()) / static_cast<float>(bytes.size());
    Log::Info(fmt::format("数据压缩率:{}", 1.0f - ratio));

    const fs::path file = GetDataPath(data.name);
    if (refreshBackup && HasMetDamage()) {
        Log::Info(fmt::format("存档曾有损坏,本次运行保留备份:{}", data.name));
    } else if (refreshBackup) {
        // A damaged file must never replace the backup, which may be the last good copy.
        const std::optional<std::string> previous =
            IsTooLongForASave(file) ? std::nullopt : engine::ReadWholeFile(file);
        if (previous && IsReadable(data.name, *previous)) {
            // Takes the old bytes of the main file as they are, still compressed, and so has to
            // happen before that file is overwritten. If this write throws, the main file keeps
            // its previous content.
            WriteBytes(BackupOf(file), *previous);
        }
    }
    WriteBytes(file, compressed);
    Log::Info(fmt::format("写入数据:{} Size:{}", data.name, compressed.size()));
}

bool GameDataManager::IsReadable(std::string_view name, std::string_view fileBytes) const {
    const ReadWarnings::Silence silence;
    return Attempt(name, [&] {
        const CommonDataPtr record = ParseRecord(ZipHelper::Decompress(fileBytes));
        // Names reach the cache through the public `UpdateDataCache` as well, without being
        // registered. For those, decompressing and parsing alone decide.
        if (const Registration* data = FindRegistration(name)) {
            data->tryOut(record);
        }
    });
}

bool GameDataManager::DeleteDataFile() {
    bool deletedAll = true;
    for (const Registration& data : _dataInstances) {
        const bool deleted = Attempt(data.Name(), [&] {
            // For an absent file `remove` returns false without throwing, so it counts as deleted.
            // The cache is not cleared, and a later `WriteToFile` makes the file again.
            if (fs::remove(GetDataPath(data.Name()))) {
                Log::Waring(fmt::format("删除存储数据:{}", data.Name()));
            }
        });
        if (!deleted) {
            Log::Waring(fmt::format("删除存储数据失败:{}", data.Name()));
            deletedAll = false;
        }
    }
    return deletedAll;
}

}  // namespace game
