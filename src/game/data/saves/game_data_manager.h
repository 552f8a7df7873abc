#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "game/data/saves/game_data.h"

namespace game {

/// Stands between the data objects and their files, with a cache of one record for each. It reads
/// the files when it wakes; `Save` fills the cache and only `WriteToFile` changes the files.
///
/// Whatever returns a bool has logged its failure. Tell the player of success only on true.
class GameDataManager final : public SingleScript<GameDataManager> {
public:
    /// A file that a write left as it was.
    struct WriteFailure {
        std::string name;
        std::error_code error;  ///< None for a failure that is not the disk's.
    };

    /// Gives each player of the PC store a save folder of their own. The entry object of that
    /// build calls it before the manager is first used.
    static void UsePlayerFolders(std::function<std::uint64_t()> playerId);

    /// Hands the cached record to its object, or creates the data if there is none.
    void CreateOrLoad(GameDataType type);

    // Without a type, each of these is for all data.

    /// Unless forced, data that has a cached record stays as it is.
    void Create(std::optional<GameDataType> type = {}, bool force = false);
    void Load(std::optional<GameDataType> type = {});
    bool Save(std::optional<GameDataType> type = {});
    void Clear(std::optional<GameDataType> type = {});

    /// Only the write of all data refreshes the backups.
    bool WriteToFile(std::optional<GameDataType> type = {});
    /// Those of the last write.
    const std::vector<WriteFailure>& WriteFailures() const { return _writeFailures; }

    /// The backups stay.
    bool DeleteDataFile();

    /// Whether this run has met a save file that could not be loaded, or data that had to be
    /// repaired. Such a run writes no backups: they keep the last copies that were whole.
    bool HasMetDamage() const;
    /// For damage that the game meets in a record after loading it, such as a save that cannot be
    /// taken up: the backups may hold its last whole copy.
    void MeetDamage(std::string_view what);

    bool ExistData(std::string_view name) const { return FindData(name) != nullptr; }
    bool ExistData(GameDataType type) const { return ExistData(NameOf(type)); }
    CommonDataPtr FindData(std::string_view name) const;
    IGameData* FindDataInstance(std::string_view name) const;
    /// An absent record changes nothing.
    void UpdateDataCache(std::string_view name, CommonDataPtr data);
    void Clear(std::string_view name);

    const std::filesystem::path& DataPath() const;
    /// The main file of that data.
    std::filesystem::path GetDataPath(std::string_view name) const;

private:
    struct Registration {
        std::string_view Name() const { return NameOf(type); }

        GameDataType type;
        IGameData* instance;
        /// Throws if the class cannot load that record, or judges what it loads damaged.
        void (*tryOut)(const CommonDataPtr&);
    };
    struct CachedData {
        std::string name;
        CommonDataPtr record;
    };

    void Awake() override;
    template <class T>
    void Register();
    std::vector<Registration> Registered(std::optional<GameDataType> type) const;
    const Registration* FindRegistration(std::string_view name) const;

    void LoadFileToCache();
    void RemoveDrafts(const std::filesystem::path& file) const;
    void DeleteOldLog(std::string_view name) const;
    bool LoadFile(const Registration& data, const std::filesystem::path& file);
    void WriteFile(const CachedData& data, bool refreshBackup) const;
    bool IsReadable(std::string_view name, std::string_view fileBytes) const;

    std::vector<Registration> _dataInstances;
    std::vector<CachedData> _dataCache;
    std::vector<WriteFailure> _writeFailures;
    bool _hasMetDamage = false;
};

}  // namespace game
