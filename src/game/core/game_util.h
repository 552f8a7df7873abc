#pragma once

#include <string_view>

#include "engine/object/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Small helpers that the whole game uses.
class GameUtil {
public:
    /// A copy of the template at that path; null, after a warning, if there is none.
    static engine::Ref<engine::SceneObject> CreatePrefab(std::string_view path,
                                                         engine::Ref<engine::SceneObject> parent);
};

}  // namespace game
