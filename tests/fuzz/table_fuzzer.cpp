#include "game/data/configs/config_mgr.h"
#include "game/data/records/byte_reader.h"

/// The first byte picks the record class; the rest is its table.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const std::vector<const game::ConfigInfo*> infos = game::AllConfigInfos();
    if (size == 0) {
        return 0;
    }
    const engine::Application application;
    game::ConfigTable table;
    try {
        table.Read(*infos[static_cast<unsigned char>(*data) % infos.size()], {data + 1, size - 1});
    } catch (const game::ReadFailure&) {  // NOLINT(bugprone-empty-catch)
        // The records before the failure are served all the same.
    }
    for (const game::ConfigTable::Record& record : table.Records()) {
        table.Find(record->id)->ToString();
    }
    return 0;
}
