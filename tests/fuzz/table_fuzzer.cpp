#include "game/data/configs/config_mgr.h"
#include "game/data/records/byte_reader.h"

/// The input is read as a table of every class in turn.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const engine::Application application;
    for (const game::ConfigInfo* info : game::AllConfigInfos()) {
        game::ConfigTable table;
        try {
            table.Read(*info, {data, size});
        } catch (const game::ReadFailure&) {
            // The records before the failure are served all the same.
        }
        for (const game::ConfigTable::Record& record : table.Records()) {
            table.Find(record->id)->ToString();
        }
    }
    return 0;
}
