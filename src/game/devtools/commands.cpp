/*
 * Carries out the console's commands by handing them on to the game's managers, panels and
 * settings, and builds the table that describes them to the console. An entry of that table pairs
 * a name with a function and its parameters; `CommandData::Run` turns the typed words into
 * arguments and calls the function. The tips functions list what a parameter may be, from the
 * configs or from a scene's doors. No state is kept here: the current world, scene or role is
 * looked up anew on each call and tested before use.
 */
#include "game/devtools/commands.h"

#include <charconv>

#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/object/scene_object.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/core/role_ids.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/data/saves/setting_data.h"
#include "game/devtools/console/tev_console.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/puzzles/little_game_panel.h"
#include "game/scene/doors/scene_door.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/photos/view_photo_panel.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

/// Where a character that a command makes appears: beside the focused role.
std::optional<engine::Vec3> FocusedRolePosition() {
    const engine::Ref<RoleController> role = RoleController::Instance();
    if (!role) {
        return std::nullopt;
    }
    return role->GetTransform().Position();
}

/// The live character of that id, or one made beside the focused role; null if it cannot be.
engine::Ref<EntityComponent> LiveOrCreated(int id) {
    // A live character is returned where it stands; only a missing one needs the focused role's
    // position. Without a focused role the result is null, so callers must test it.
    GameManager& game = GameManager::Instance();
    if (const auto live = game.FindEntityInstance(id)) {
        return live;
    }
    const std::optional<engine::Vec3> position = FocusedRolePosition();
    return position ? game.CreateEntity(id, *position) : nullptr;
}

// Works for any config with an id and a name. An entry with id 7 and name Key is listed as "[7]
// Key" and inserts "7", which the command then parses as its int.
template <class Config>
ParameterTipsData NamedIds() {
    ParameterTipsData tips;
    for (const auto& config : ConfigMgr::Instance().GetAllConfig<Config>()) {
        tips.AddData(fmt::format("[{0}] {1}", config->id, config->name), config->id);
    }
    return tips;
}

// Accepts null and gives an empty list for it, so callers can pass on a failed lookup. Empty door
// references are skipped.
ParameterTipsData DoorsOf(const SceneInfo* scene) {
    ParameterTipsData tips;
    if (!scene) {
        return tips;
    }
    for (const engine::Ref<SceneDoor>& door : scene->Doors()) {
        if (door) {
            tips.AddData(door->Owner().Name());
        }
    }
    return tips;
}

// The whole word must be a number: "12" gives 12, while "12a", "+5" and an empty word give
// nothing. `from_chars` stops at the first foreign character without an error, hence the test of
// `end`.
std::optional<int> ParseInt(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value)
                                                                    : std::nullopt;
}

}  // namespace

// Reaches only a character that is already live; unlike `FollowFocus` it does not make one. An
// entity without a `RoleController` is left alone.
void CommonCommand::SetSkin(const std::string& skin) {
    const auto role = GameManager::Instance().FindEntityInstance(kVelmorId);
    if (const auto controller = role ? role->Owner().GetComponent<RoleController>() : nullptr) {
        controller->SetSkin(skin);
    }
}

void CommonCommand::CreateRole(int id) {
    if (const std::optional<engine::Vec3> position = FocusedRolePosition()) {
        GameManager::Instance().CreateEntity(id, *position);
    }
}

void CommonCommand::ActiveSwitchRole() {
    if (World* world = GameManager::Instance().CurrentWorld().get()) {
        world->SetActiveSwitchRole(!world->ActiveSwitchRole());
    }
}

// The focused character is left out, as it would be told to follow itself. The target is whoever
// has the focus at the time of the call.
void CommonCommand::FollowFocus(int id) {
    const auto entity = LiveOrCreated(id);
    const auto controller = entity ? entity->Owner().GetComponent<RoleController>() : nullptr;
    World* world = GameManager::Instance().CurrentWorld().get();
    if (controller && world && world->FocusPlayerId() != id) {
        controller->FollowTarget(world->FocusPlayerId());
    }
}

// Refuses the character in focus; to hide that one, move the focus with `FocusRole` first.
void CommonCommand::HideRole(int id) {
    const World* world = GameManager::Instance().CurrentWorld().get();
    if (world && world->FocusPlayerId() != id) {
        GameManager::Instance().HideEntity(id);
    }
}

// The world is tested first, so that without one no character is made.
void CommonCommand::FocusRole(int id) {
    World* world = GameManager::Instance().CurrentWorld().get();
    // A character that cannot be made must not take the focus.
    if (world && LiveOrCreated(id)) {
        world->SetFocusPlayer(id, /*sendEvt=*/true);
    }
}

// Lets only a plain relative name through: "../x", "/x", "a\b" and an empty name are logged and
// show nothing. The search for ".." is literal, so "a..b" is turned down too.
void CommonCommand::UIShow(const std::string& name) {
    // The name becomes a resource path, which must stay among the panels.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/' ||
        name.find('\\') != std::string::npos ||
        !engine::ResourceStore::IsInside(fmt::format("{}/{}", GameUI::DefaultPath, name))) {
        Log::Error(fmt::format("'{}' is no panel's name", name));
        return;
    }
    GameUI::Show(name);
}

void CommonCommand::ChapterUnlock(int id) {
    GameManager::Instance().UnlockChapter(id);
}

void CommonCommand::ArchivesUnlock(int id) {
    GameManager::Instance().GetArchivesData().UnlockItem(id);
}

void CommonCommand::ArchivesUnlockHead(int id) {
    GameManager::Instance().GetArchivesData().UnlockHead(id);
}

void CommonCommand::UnlockDialog(int id) {
    if (World* world = GameManager::Instance().CurrentWorld().get()) {
        world->UnlockDialog(id);
    }
}

void CommonCommand::Dialogue(int id) {
    DialogueManager::Instance().StartDialogue(id);
}

void CommonCommand::PhotoView(int config, int level) {
    ViewPhotoPanel::ShowPhoto([] { Log::Info("重洗"); }, [] { Log::Info("洗完"); }, config,
                              static_cast<PhotoLevelEnum>(level));
}

// Passes 0 as the scene id; the entry in `AllCommands` describes this form as travel within the
// current scene.
void CommonCommand::Teleport(const std::string& doorName) {
    GameManager::Instance().TeleportScene(0, doorName);
}

void CommonCommand::Teleport(int sceneId, const std::string& doorName) {
    GameManager::Instance().TeleportScene(sceneId, doorName);
}

void CommonCommand::SnookerOpen(int /*id*/) {
    // TODO: hand the table its layout (`SnookerGameController.LoadGame`) once the snooker game is
    // built; until then this only opens its panel.
    LittleGamePanel::Open(LittleGamePanel::kSnookerLittleGame, {}, LittleGamePanel::kLayer);
}

void CommonCommand::OpenSceneGame(int id) {
    GameManager::Instance().OpenSceneGame(id);
}

void CommonCommand::ExitSceneGame() {
    GameManager::Instance().ExitSceneGame();
}

void CommonCommand::OpenLittleGame(int id) {
    LittleGamePanel::Open(id, {}, LittleGamePanel::kLayer);
}

void CommonCommand::GainItem(int id, int count) {
    GameManager::Instance().GainItemCount(id, count);
}

// The words go unused, as this list does not depend on what was typed; the parameter is there
// because `CommandParameter::tips` has one signature for all.
ParameterTipsData CommonCommand::_GetRoleId(CommandWords /*words*/) {
    return NamedIds<EntityConfig>();
}

// Lists the comment but inserts `skin_name`, the text that `SetSkin` hands to the controller.
ParameterTipsData CommonCommand::_GetSkin1(CommandWords /*words*/) {
    ParameterTipsData tips;
    for (const auto& skin : ConfigMgr::Instance().GetAllConfig<PlayerSkinConfig>()) {
        tips.AddData(skin->comment, skin->skin_name);
    }
    return tips;
}

// Reads the doors of the current scene, whereas `_GetDoorName2` reads those of a template.
ParameterTipsData CommonCommand::_GetDoorName(CommandWords /*words*/) {
    return DoorsOf(GameManager::Instance().CurrentScene().Get());
}

ParameterTipsData CommonCommand::_GetSceneID(CommandWords /*words*/) {
    ParameterTipsData tips;
    for (const auto& scene : ConfigMgr::Instance().GetAllConfig<SceneConfig>()) {
        tips.AddData(fmt::format("[{0}] {1}", scene->id, scene->comment), scene->id);
    }
    return tips;
}

// The first word is the scene id, typed before the door's name. A missing word, one such as "3x"
// or an unknown id gives an empty list and no error, since the line may still be half typed.
ParameterTipsData CommonCommand::_GetDoorName2(CommandWords words) {
    const std::optional<int> id = words.empty() ? std::nullopt : ParseInt(words.front());
    const auto scene = id ? ConfigMgr::Instance().GetConfig<SceneConfig>(*id) : nullptr;
    if (!scene) {
        return {};
    }
    // `level` must outlive the call of `DoorsOf`, which gets a raw pointer into the template. The
    // tips hold copies of the names.
    const auto level = engine::Resources().Load<engine::Template>(scene->path);
    return DoorsOf(level ? level->Root().GetComponent<SceneInfo>().Get() : nullptr);
}

ParameterTipsData CommonCommand::_GetSceneGame(CommandWords /*words*/) {
    return NamedIds<SceneGameConfig>();
}

ParameterTipsData CommonCommand::_GetLittleGame(CommandWords /*words*/) {
    return NamedIds<LittleGameConfig>();
}

ParameterTipsData CommonCommand::_GetItemId(CommandWords /*words*/) {
    return NamedIds<ItemConfig>();
}

// A word that is no number is logged and arrives here as 0, so "loud" ends in
// `SetEffectVolume(0)`.
void SettingCommand::EffectVolume(float value) {
    SettingData::Instance().SetEffectVolume(value);
}

void SettingCommand::BackgroundVolume(float value) {
    SettingData::Instance().SetBackgroundVolume(value);
}

// `CommandData` takes the argument types from the function pointer, and the descriptions are
// matched to them by position. One description too many does not compile; one too few leaves a
// parameter without name or tips.
std::vector<CommandData> AllCommands() {
    using C = CommonCommand;
    const auto roleId = [](std::string desc = {}) {
        return CommandParameter{.name = "id", .desc = std::move(desc), .tips = C::_GetRoleId};
    };
    const CommandParameter id{.name = "id"};
    // `Teleport` is overloaded, so its bare name would not tell the constructor which argument
    // types to deduce. These typed pointers choose.
    void (*teleportHere)(const std::string&) = C::Teleport;
    void (*teleportThere)(int, const std::string&) = C::Teleport;
    // Words fill the parameters from the left. `item.gain` with the single word "5" calls
    // `GainItem(5, 1)` through its default, while `photo.view` with "3" calls `PhotoView(3, 0)`,
    // as a parameter without a default falls to zero.
    return {
        {"role.skin",
         "设置主角维尔莫的皮肤",
         C::SetSkin,
         {{{.name = "skin", .desc = "皮肤", .tips = C::_GetSkin1}}}},
        {"role.create", "创建角色", C::CreateRole, {{roleId()}}},
        {"role.active_switch", "设置切换角色开关", C::ActiveSwitchRole},
        {"role.follow_focus", "设置目标跟随当前角色", C::FollowFocus, {{roleId("设置目标")}}},
        {"role.hide", "隐藏角色", C::HideRole, {{roleId()}}},
        {"role.focus", "控制角色", C::FocusRole, {{roleId()}}},
        {"ui.show", "显示UI", C::UIShow, {{{.name = "name"}}}},
        {"chapter.unlock", "解锁章节", C::ChapterUnlock, {{id}}},
        {"archives.unlock_item", "解锁成就", C::ArchivesUnlock, {{id}}},
        {"archives.unlock_head", "解锁成就头像", C::ArchivesUnlockHead, {{id}}},
        {"dialogue.unlock", "解锁对话", C::UnlockDialog, {{id}}},
        {"dialogue", "开始对话", C::Dialogue, {{id}}},
        {"photo.view", "显示洗照片", C::PhotoView, {{{.name = "config"}, {.name = "level"}}}},
        {"teleport",
         "传送到当前场景",
         teleportHere,
         {{{.name = "doorName", .desc = "目标门名字", .tips = C::_GetDoorName}}}},
        // The console names this one "teleport_1".
        {"teleport",
         "传送到其他场景",
         teleportThere,
         {{{.name = "sceneId", .desc = "目标场景ID", .tips = C::_GetSceneID},
           {.name = "doorName",
            .desc = "目标门名字",
            .tips = C::_GetDoorName2,
            .buildInRealTime = true}}}},
        {"snooker.open", "台球小游戏", C::SnookerOpen, {{id}}},
        {"scenegame.open",
         "打开场景游戏",
         C::OpenSceneGame,
         {{{.name = "id", .tips = C::_GetSceneGame}}}},
        {"scenegame.exit", "退出场景游戏", C::ExitSceneGame},
        {"littlegame.open",
         "打开小游戏",
         C::OpenLittleGame,
         {{{.name = "id", .tips = C::_GetLittleGame}}}},
        {"item.gain",
         "添加道具",
         C::GainItem,
         {{{.name = "id", .tips = C::_GetItemId}, {.name = "count", .defaultWord = "1"}}}},
        {"setting.volume.effect",
         "设置音效音量",
         SettingCommand::EffectVolume,
         {{{.name = "value"}}}},
        {"setting.volume.background",
         "设置背景音量",
         SettingCommand::BackgroundVolume,
         {{{.name = "value"}}}},
        {"Help", "命令帮助", TevConsole::Help},
        {"show-ui-list", "显示当前显示的所有UI名字", GameUI::ShowUIList},
    };
}

}  // namespace game
