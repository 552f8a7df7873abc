/*
 * Loads assets, creates and destroys scene objects and swaps levels for `GameUtil`. Creation by
 * path or effect id first finds a prefab and ends in one of the two overloads that take one. These
 * return null for a null prefab, so callers have to check the result.
 */
#include "engine/assets/levels.h"
#include "engine/assets/template.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/presentation_configs.h"
#include "game/data/configs/world_configs.h"

namespace game {
namespace {

using ObjectRef = GameUtil::ObjectRef;

/// The two take turns.
struct PlaceholderLevel {
    static constexpr std::string_view kFirst = "ChangeScene_1";
    static constexpr std::string_view kSecond = "ChangeScene_2";

    // It starts out empty, which equals neither constant, so the first swap goes to `kFirst`.
    std::string_view name;
};

}  // namespace

ObjectRef GameUtil::CreatePrefab(std::string_view path, ObjectRef parent) {
    const Prefab prefab = LoadPrefab(path);
    if (!prefab) {
        // The warning does not end the call: the null prefab goes on to the overload below, which
        // returns null.
        Log::Waring(fmt::format("创建资源失败:{}", path));
    }
    return CreatePrefab(prefab, parent);
}

ObjectRef GameUtil::CreatePrefab(std::string_view path, engine::Vec3 position) {
    // Unlike the overload with a parent, this one logs nothing when the prefab is null.
    return CreatePrefab(LoadPrefab(path), position);
}

ObjectRef GameUtil::CreatePrefab(const Prefab& prefab, ObjectRef parent) {
    return prefab ? &engine::Instantiate(prefab->Root(), parent) : nullptr;
}

ObjectRef GameUtil::CreatePrefab(const Prefab& prefab, engine::Vec3 position) {
    return prefab ? &engine::Instantiate(prefab->Root(), position) : nullptr;
}

ObjectRef GameUtil::CreatePrefabFromPathOrObject(const Prefab& prefab, std::string_view path,
                                                 ObjectRef parent) {
    // The prefab takes precedence, and the path is loaded only when there is none.
    return prefab ? CreatePrefab(prefab, parent) : CreatePrefab(path, parent);
}

std::shared_ptr<const engine::Template> GameUtil::LoadPrefab(std::string_view path) {
    return engine::Resources().Load<engine::Template>(path);
}

std::shared_ptr<const engine::Sprite> GameUtil::GetSprite(std::string_view path) {
    return engine::Resources().Load<engine::Sprite>(path);
}

std::string GameUtil::LocalPath(int textId) {
    return LangMgr::GetValue(textId);
}

std::shared_ptr<const engine::Template> GameUtil::LoadEffect(int effectId) {
    const auto config = ConfigMgr::Instance().GetConfig<EffectConfig>(effectId);
    // An id without a config gives null, just as a failed load does, so a caller cannot tell the
    // two apart.
    return config ? LoadPrefab(config->path) : nullptr;
}

ObjectRef GameUtil::CreateEffect(int effectId, ObjectRef parent) {
    const auto config = ConfigMgr::Instance().GetConfig<EffectConfig>(effectId);
    // This goes by the path and not through `LoadEffect`, so a prefab that cannot be loaded is
    // logged.
    return config ? CreatePrefab(config->path, parent) : nullptr;
}

ObjectRef GameUtil::CreateEffect(int effectId, engine::Vec3 position) {
    return CreatePrefab(LoadEffect(effectId), position);
}

void GameUtil::SafeDestroy(engine::Ref<engine::Object> object) {
    // Does the same as `DestroyObject`, but takes a reference to any engine object, not only to a
    // scene object.
    engine::Destroy(object);
}

void GameUtil::DestroyObject(ObjectRef object) {
    engine::Destroy(object);
}

// The list comes in by value and is returned, so what a caller passes in stays at the front and
// the finds are added behind it. `root` must not be null.
std::vector<ObjectRef> GameUtil::GetAllObjectInChild(ObjectRef root, std::vector<ObjectRef> list) {
    root->Search(engine::Inactive::Include, [&](engine::SceneObject& object) {
        list.emplace_back(object);
        // The answer false means that no match was found yet, so the search goes on and collects
        // inactive objects too.
        return false;
    });
    return list;
}

void GameUtil::UnloadCurrentScene() {
    engine::Resources().UnloadUnused();
    engine::Service<engine::Graphics>().FreeIdlePictures();
    // The level change comes last, after unused resources and idle pictures have been freed.
    ChangeScene();
}

void GameUtil::ChangeScene() {
    std::string_view& name = engine::Service<PlaceholderLevel>().name;
    // The name is kept in a service between calls, so the levels run `ChangeScene_1`,
    // `ChangeScene_2`, `ChangeScene_1` and so on. Each call thus loads another level than the call
    // before.
    name = name == PlaceholderLevel::kFirst ? PlaceholderLevel::kSecond : PlaceholderLevel::kFirst;
    engine::LoadLevel(name);
}

void GameUtil::Invoke(engine::Object& target, std::string_view method, const std::any& argument) {
    engine::CallMethod(target, method, argument);
}

}  // namespace game
