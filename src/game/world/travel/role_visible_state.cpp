/*
 * Names the role icons for the engine's enum description; the names must keep the order and number
 * of the enumerators.
 */
#include "game/world/travel/role_visible_state.h"

#include "engine/object/describe.h"

namespace game {

void DescribeEnum(engine::Enum<RoleVisibleState>& type) {
    type.Sequence({"Role_01", "Role_02", "Role_03", "Role_04", "Role_05", "Role_06", "Role_07",
                   "Role_08", "Role_09", "Role_10", "Role_11", "Role_12", "Role_13", "Role_14",
                   "Role_15", "Role_16", "Role_17", "Role_18"});
}

}  // namespace game
