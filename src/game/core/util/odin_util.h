#pragma once

#include <string>

namespace game {

/// Labels for the readable descriptions of actions and conditions.
class OdinUtil {
public:
    /// A global state's id and its comment.
    static std::string _GetStateName(int stateId);
};

}  // namespace game
