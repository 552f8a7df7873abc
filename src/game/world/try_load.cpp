/*
 * Turns a `ReadFailure` into a log entry and a false result; any other exception still reaches the
 * caller.
 */
#include "game/world/try_load.h"

#include "game/core/log.h"
#include "game/data/records/common_data.h"

namespace game {

bool TryLoad(const CommonDataPtr& record, ICustomSave& object, std::string_view name) {
    try {
        CommonData::Load(record, object);
        return true;
    } catch (const ReadFailure& failure) {
        Log::Error(fmt::format("加载存储数据失败:{} {}", name, failure.what()));
        return false;
    }
}

}  // namespace game
