/*
 * Loads a level's template at once but leaves the change of scene to a requested swap, in which
 * the current name changes too.
 */
#include "engine/assets/levels.h"

#include "engine/assets/template.h"
#include "engine/object/log.h"

namespace engine {
namespace {

struct LoadedLevel {
    std::string name;
};

}  // namespace

bool LoadLevel(std::string_view name) {
    const auto level = Resources().Load<Template>(fmt::format("{}{}", kLevelFolder, name));
    if (!level) {
        LogError("the level '{}' cannot be loaded", name);
        return false;
    }
    // Holds the template and its own copy of the name, so that the swap does not depend on the
    // caller's string.
    Service<Scene>().RequestSwap([level, name = std::string(name)] {
        Service<LoadedLevel>().name = name;
        Service<Scene>().Adopt(Scene::Copy(level->Root()), nullptr);
    });
    return true;
}

const std::string& CurrentLevel() {
    return Service<LoadedLevel>().name;
}

}  // namespace engine
