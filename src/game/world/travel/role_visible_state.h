#pragma once

namespace engine {
template <class E>
class Enum;
}

namespace game {

/// Which of the role icons the loading screen shows.
// clang-format off
enum class RoleVisibleState {
    Role_01, Role_02, Role_03, Role_04, Role_05, Role_06, Role_07, Role_08, Role_09,
    Role_10, Role_11, Role_12, Role_13, Role_14, Role_15, Role_16, Role_17, Role_18,
};
// clang-format on

void DescribeEnum(engine::Enum<RoleVisibleState>& type);

}  // namespace game
