/*
 * Loads the template at a resource path and instantiates its root with the given parent, or logs a
 * warning and returns null when nothing loads.
 */
#include "game/core/game_util.h"

#include "engine/assets/template.h"
#include "game/core/log.h"

namespace game {

engine::Ref<engine::SceneObject> GameUtil::CreatePrefab(std::string_view path,
                                                        engine::Ref<engine::SceneObject> parent) {
    const auto prefab = engine::Resources().Load<engine::Template>(path);
    if (!prefab) {
        Log::Waring(fmt::format("创建资源失败:{}", path));
        return nullptr;
    }
    return engine::Instantiate(prefab->Root(), parent);
}

}  // namespace game
