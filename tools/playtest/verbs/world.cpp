/*
 * Adds the verbs that choose where a run begins and report on the game's levels, saves, quests and
 * roles. "begin" only sets up a run, while the others start the play before they touch the game's
 * singletons, either directly or through `Manager`. Answers go back as numbers, strings, vectors
 * and records, so a script holds no game objects.
 */
#include "game/world/world.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "game/boot/main_game.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"
#include "playtest/locate.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace game;

namespace {

GameManager& Manager(Play& play) {
    play.Start();
    return GameManager::Instance();
}

// Does not start the play, so the caller must have done that first. An unknown id throws, which
// lets callers use the result without a null test. The reference keeps nothing alive and is meant
// for use within the verb.
engine::SceneObject& RequireEntity(int id) {
    const engine::Ref<EntityComponent> entity = GameManager::Instance().FindEntityInstance(id);
    if (!entity) {
        throw std::invalid_argument(fmt::format("entity {} is not in the level", id));
    }
    return entity->Owner();
}

Record DescribeSave(const CommonData& entry) {
    const ByteArray png = entry.GetBytes(save_entry::kPhoto);
    // A save with no photo and one whose bytes do not decode both end up with a size of 0 by 0, so
    // the record has the same fields in every case.
    const auto thumbnail = png ? engine::Image::FromPng(*png) : std::nullopt;
    const engine::Vec2i size = thumbnail ? thumbnail->Size() : engine::Vec2i(0);
    return {{"save_point", entry.GetInt(save_entry::kSavePoint)},
            {"chapter", entry.GetInt(save_entry::kChapter)},
            {"width", size.x},
            {"height", size.y}};
}

}  // namespace

void DefineWorldVerbs(Script& script, Play& play) {
    script.Define("begin", [&](const NameOrId& level) {
        if (const int* id = std::get_if<int>(&level)) {
            // The number itself is copied into the callback, because `id` points into this call's
            // argument. A level given by name takes the other branch and goes to the play
            // directly.
            play.PrepareNextRun([id = *id] { MainGame::Instance().StartInScene(id); });
        } else {
            play.SetFirstLevel(std::get<std::string>(level));
        }
    });
    script.Define("level", [&] {
        const GameManager& game = Manager(play);
        // The scene is tested before the world is used, and 0 is the answer when there is no
        // current scene.
        return game.CurrentScene() ? game.CurrentWorld()->CurrentLoadedSceneId() : 0;
    });
    script.Define("levels", [&] {
        play.Start();
        std::vector<Record> levels;
        // Built from the scene configs and not from the current world, so the list does not depend
        // on which level is loaded.
        for (const auto& scene : ConfigMgr::Instance().GetAllConfig<SceneConfig>()) {
            levels.push_back({{"id", scene->id}, {"chapter", scene->chapter}});
        }
        return levels;
    });
    script.Define("state", [&](int id) { return Manager(play).GetGlobalState(id); });
    script.Define("items", [&](int id) { return Manager(play).GetItemCount(id); });
    script.Define("saves", [&] {
        std::vector<Record> saves;
        for (const CommonDataPtr& entry : Manager(play).AutoSaveWorldData()) {
            saves.push_back(DescribeSave(*entry));
        }
        return saves;
    });

    script.Define("quests", [&] {
        play.Start();
        std::vector<Record> open;
        for (const auto& quest : QuestMgr::Instance().CurrentQuestData()) {
            const auto& steps = quest->SubQuest();
            // With three sub-quests of which one is finished, "steps" is 3 and "steps_done" is 1.
            // "percent" is not worked out from these: it comes from the quest's own fraction, so
            // 0.25 gives 25.
            const auto done =
                std::ranges::count_if(steps, [](const auto& step) { return step->IsFinish(); });
            open.push_back({{"id", quest->ID()},
                            {"steps", static_cast<int>(steps.size())},
                            {"steps_done", static_cast<int>(done)},
                            {"percent", static_cast<int>(std::lround(quest->Percentage() * 100))}});
        }
        return open;
    });

    script.Define("focus_role", [&] {
        const std::shared_ptr<World> world = Manager(play).CurrentWorld();
        // 0 stands for having no current world.
        return world ? world->FocusPlayerId() : 0;
    });
    // The name of the role that a push-box scene game steers, or "" outside one.
    script.Define("box_role", [&] {
        const auto role = game::PlayerController::Instance();
        return role ? role->Owner().Name() : std::string();
    });
    script.Define("position", [&](const NameOrId& what) {
        play.Start();
        const int* id = std::get_if<int>(&what);
        // A number is looked up as an entity id and a string as an object name.
        const auto& object = id ? RequireEntity(*id) : RequireObject(std::get<std::string>(what));
        return engine::Vec2(object.GetTransform().Position());
    });
    // The screen's rectangle, in pixels from the bottom left, of a role's body.
    script.Define("role_rect", [&](int id) {
        play.Start();
        const engine::SceneObject& object = RequireEntity(id);
        const auto role = object.GetComponent<RoleController>();
        // `body` is null if the entity has no `RoleController`, the role no physics component, or
        // that component no collider. All three give the error below, while an id that is not in
        // the level has already thrown in `RequireEntity`.
        const auto body = role && role->PhysicCom ? role->PhysicCom->Collider() : nullptr;
        if (!body) {
            throw std::invalid_argument(fmt::format("entity {} has no body", id));
        }
        const engine::Rect bounds = body->Bounds();
        // The two corners of the bounds are converted separately: the minimum supplies left and
        // bottom, the maximum right and top. Each is then rounded to the nearest pixel, halves
        // going away from zero, so 10.5 becomes 11.
        const engine::Vec2 low = ScreenPointAt(object, bounds.min);
        const engine::Vec2 high = ScreenPointAt(object, bounds.max);
        const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
        return Record{{"left", round(low.x)},
                      {"bottom", round(low.y)},
                      {"right", round(high.x)},
                      {"top", round(high.y)}};
    });
    script.Define("facing", [&](int id) {
        play.Start();
        return RequireEntity(id).GetComponent<RoleController>()->Face();
    });
}

}  // namespace playtest
