#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/configs/config_info.h"
#include "game/data/single_script.h"

namespace game {

/// The records of one class.
class ConfigTable {
public:
    static constexpr std::string_view kExtension = ".table";

    using Record = std::shared_ptr<const BaseConfig>;

    /// Of a repeated id the first record is kept. Those before a `ReadFailure` stay too.
    void Read(const ConfigInfo& info, std::string_view bytes);

    Record Find(int id) const;
    /// In table order.
    const std::vector<Record>& Records() const { return _records; }

private:
    std::vector<Record> _records;
    std::unordered_map<int, Record> _recordsById;
};

/// Reads each table when it is first asked for, and keeps it. The lookup that meets a damaged
/// table throws a `ReadFailure`; later ones see the records that could be read.
class ConfigMgr final : public SingleScript<ConfigMgr> {
public:
    /// Null, without a word, for an id that the table lacks.
    template <class T>
    std::shared_ptr<const T> GetConfig(int id) {
        return std::static_pointer_cast<const T>(LoadConfig<T>().Find(id));
    }

    /// In table order.
    template <class T>
    std::vector<std::shared_ptr<const T>> GetAllConfig() {
        std::vector<std::shared_ptr<const T>> records;
        for (const ConfigTable::Record& record : LoadConfig<T>().Records()) {
            records.push_back(std::static_pointer_cast<const T>(record));
        }
        return records;
    }

    template <class T>
    int GetConfigSize() {
        return static_cast<int>(LoadConfig<T>().Records().size());
    }

    template <class T>
    const ConfigTable& LoadConfig() {
        return LoadConfig(InfoOf<T>());
    }
    const ConfigTable& LoadConfig(const ConfigInfo& info);

    /// A missing table gives an empty one, without a word.
    template <class T>
    static ConfigTable LoadConfigNoCache() {
        return LoadConfigNoCache(InfoOf<T>());
    }
    static ConfigTable LoadConfigNoCache(const ConfigInfo& info);

    void UnloadAllConfig() { _allConfig.clear(); }

private:
    std::unordered_map<const ConfigInfo*, ConfigTable> _allConfig;
};

}  // namespace game
