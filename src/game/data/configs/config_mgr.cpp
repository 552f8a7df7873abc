#include "game/data/configs/config_mgr.h"

#include "engine/assets/resource_store.h"
#include "game/core/log.h"
#include "game/data/records/serializable_util.h"

namespace game {
namespace {

/// Past the store's cache: the records are what is kept, and unloading them must show a new file.
std::optional<std::string> ReadTableFile(const ConfigInfo& info) {
    return engine::Resources().ReadFile(info.Path().append(ConfigTable::kExtension));
}

}  // namespace

void ConfigTable::Read(const ConfigInfo& info, std::string_view bytes) try {
    ByteReader stream(bytes);
    // Nothing is set aside for the count, so a table that ends early still gives its first records.
    const int count = SerializableUtil::ReadInt(stream);
    if (count < 0) {
        stream.Fail(fmt::format("there cannot be {} records", count));
    }
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<BaseConfig> record = info.NewRecord();
        record->Serialize(stream);
        if (_recordsById.emplace(record->id, record).second) {
            _records.push_back(record);
        } else {
            Log::Waring("存在重复配置:" + record->ToString());
        }
    }
} catch (const ReadFailure& failure) {
    throw ReadFailure(fmt::format("{}: {}", info.Path(), failure.what()));
}

ConfigTable::Record ConfigTable::Find(int id) const {
    const auto found = _recordsById.find(id);
    return found == _recordsById.end() ? nullptr : found->second;
}

const ConfigTable& ConfigMgr::LoadConfig(const ConfigInfo& info) {
    const auto [entry, isNew] = _allConfig.try_emplace(&info);
    ConfigTable& table = entry->second;
    if (isNew) {
        if (const std::optional<std::string> bytes = ReadTableFile(info)) {
            table.Read(info, *bytes);
        } else {
            Log::Error("加载失败:" + info.Path());
        }
    }
    return table;
}

ConfigTable ConfigMgr::LoadConfigNoCache(const ConfigInfo& info) {
    ConfigTable table;
    if (const std::optional<std::string> bytes = ReadTableFile(info)) {
        table.Read(info, *bytes);
    }
    return table;
}

}  // namespace game
