/*
 * Builds the label for a global state from its config row, or from the id alone when the table
 * lacks that row.
 */
#include "game/core/util/odin_util.h"

#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"

namespace game {

std::string OdinUtil::_GetStateName(int stateId) {
    const auto state = ConfigMgr::Instance().GetConfig<GlobalStateDefine>(stateId);
    return state ? fmt::format("ID:{0} {1}", stateId, state->comment)
                 : fmt::format("ID:{0} 空状态", stateId);
}

}  // namespace game
