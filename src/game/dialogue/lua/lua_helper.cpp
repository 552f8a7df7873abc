/*
 * Binds the global names that dialogue scripts call to functions of the game. Initialize registers
 * one small wrapper per name with LuaEnv; the wrapper reads its arguments by position, converts
 * them and calls the static method, which passes the work on to the managers. An argument that is
 * missing or cannot be converted throws, and LuaEnv turns that into an error of the calling
 * script. No state is kept here: whatever a call reads or changes belongs to the managers, the
 * current world, the open panels or the camera.
 */
#include "game/dialogue/lua/lua_helper.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/object/log.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/render/rigs/camera_rig.h"
#include "game/core/camera/camrea_controller.h"
#include "game/core/events/event_mgr.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/core/main_context.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/lua/lua_env.h"
#include "game/entities/role_controller.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"
#include "game/world/world.h"

namespace game {
namespace {

using Arguments = std::span<const LuaValue>;

constexpr float kDialogueCameraPriority = -10.0f;
// Added to what the camera's time curve gives, so even a curve value of 0 asks for 0.2.
constexpr float kBlendMargin = 0.2f;

// Scripts give every number as a double: ids are truncated toward zero.

double NumberAt(Arguments arguments, std::size_t index) {
    // Indices count from 0 here and from 1 in the messages, as a script's author counts them.
    if (index >= arguments.size()) {
        throw std::invalid_argument(fmt::format("argument {} is missing", index + 1));
    }
    if (const double* number = std::get_if<double>(&arguments[index])) {
        return *number;
    }
    // Text passes if the whole of it is a number: "12" and "1e3" do, while "12a", " 12" and "+12"
    // do not. Booleans and nil are refused.
    if (const std::string* text = std::get_if<std::string>(&arguments[index])) {
        double number = 0;
        const auto [end, error] =
            std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size()) {
            return number;
        }
    }
    throw std::invalid_argument(
        fmt::format("argument {} is no number: {}", index + 1, LuaText(arguments[index])));
}

int IntAt(Arguments arguments, std::size_t index) {
    const double number = std::trunc(NumberAt(arguments, index));
    // Written as a negated "in range" so that NaN, which fails both comparisons, is refused too. A
    // plain "below or above" test would let it through to the cast.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) {
        throw std::invalid_argument(fmt::format("argument {} is out of range", index + 1));
    }
    return static_cast<int>(number);
}

std::string TextAt(Arguments arguments, std::size_t index) {
    if (index >= arguments.size()) {
        throw std::invalid_argument(fmt::format("argument {} is missing", index + 1));
    }
    // Any value has a text here, so a door may be named by a number: 7 reads as "7". Even an
    // explicit nil passes, as "nil"; only an absent argument throws.
    return LuaText(arguments[index]);
}

// A number outside the range lands on its nearer end, so -1 is treated as 0 and the cast never
// sees a value past Role_18.
RoleVisibleState RoleStateOf(int state) {
    constexpr int kLast = static_cast<int>(RoleVisibleState::Role_18);
    return static_cast<RoleVisibleState>(std::clamp(state, 0, kLast));
}

void TeleportBy(int sceneId, const std::string& currentDoorName, const std::string& doorName,
                bool useLoading, int state, int config) {
    // The game manager takes the target door first.
    GameManager::Instance().TeleportScene(sceneId, doorName, currentDoorName, useLoading,
                                          RoleStateOf(state), config);
}

using Function = LuaEnv::Function;

/// One that returns nothing.
template <class Body>
Function Effect(Body body) {
    // The empty LuaValue tells LuaEnv to give the script no result. The body is copied into the
    // closure because the wrapper outlives the call that makes it.
    return [body](Arguments arguments) {
        body(arguments);
        return LuaValue();
    };
}

}  // namespace

void LuaHelper::Initialize() {
    // clang-format off
    const std::pair<const char*, Function> functions[] = {
        {"Log", Effect([](Arguments a) { Info(a.empty() ? "nil" : LuaText(a[0])); })},
        {"Lang", [](Arguments a) { return LuaValue(GetLang(IntAt(a, 0))); }},
        {"GetGlobalState", [](Arguments a) { return LuaValue(double(GetStateValue(IntAt(a, 0)))); }},
        {"GetTrueGlobalState",
         [](Arguments a) { return LuaValue(double(GetTrueStateValue(TextAt(a, 0)))); }},
        {"SetGlobalState", Effect([](Arguments a) { SetStateValue(IntAt(a, 0), IntAt(a, 1)); })},
        {"SetTrueGlobalState",
         Effect([](Arguments a) { SetTrueStateValue(IntAt(a, 0), IntAt(a, 1)); })},
        {"GainGlobalState",
         Effect([](Arguments a) { GainGlobalState(IntAt(a, 0), NumberAt(a, 1)); })},
        {"GetPlayerFace", [](Arguments) { return LuaValue(double(GetPlayerFace())); }},
        {"Teleport",
         Effect([](Arguments a) { Teleport(IntAt(a, 0), TextAt(a, 1), TextAt(a, 2)); })},
        {"TeleportLoading", Effect([](Arguments a) {
             // Scripts name the door they leave first and the target door second. Both are
             // strings, so swapping them would still compile; TeleportBy alone turns the order
             // round for the game manager.
             TeleportLoading(IntAt(a, 0), TextAt(a, 1), TextAt(a, 2), IntAt(a, 3));
         })},
        {"TeleportLoading2", Effect([](Arguments a) {
             TeleportLoading2(IntAt(a, 0), TextAt(a, 1), TextAt(a, 2), IntAt(a, 3), IntAt(a, 4));
         })},
        {"FinishQuest", Effect([](Arguments a) { FinishQuest(IntAt(a, 0)); })},
        {"AcceptQuest", Effect([](Arguments a) { AcceptQuest(IntAt(a, 0)); })},
        {"CloseLittleGame", Effect([](Arguments a) { CloseLittleGame(IntAt(a, 0)); })},
        {"TriggerSceneEvent", Effect([](Arguments a) { TriggerSceneEvent(IntAt(a, 0)); })},
        {"UnlockBiography", Effect([](Arguments a) { UnlockBiography(IntAt(a, 0)); })},
        {"UnlockDialog", Effect([](Arguments a) { UnlockDialog(IntAt(a, 0)); })},
        {"UnlockArchive", Effect([](Arguments a) { UnlockArchive(IntAt(a, 0)); })},
        {"UnlockHead", Effect([](Arguments a) { UnlockHead(IntAt(a, 0)); })},
        {"CloseVirCamera",
         Effect([](Arguments a) { CloseVirCamera(static_cast<float>(NumberAt(a, 0))); })},
    };
    // clang-format on
    LuaEnv& lua = LuaEnv::Instance();
    // Register takes its own copies, so the table may end with this function. Surplus arguments of
    // a script's call are ignored, as the wrappers read only the positions they need.
    for (const auto& [name, function] : functions) {
        lua.Register(name, function);
    }
}

void LuaHelper::Info(const std::string& message) {
    Log::Info(message);
}

std::string LuaHelper::GetLang(int id) {
    return LangMgr::GetValue(id);
}

int LuaHelper::GetStateValue(int stateId) {
    return GameManager::Instance().GetGlobalState(stateId);
}

int LuaHelper::GetTrueStateValue(const std::string& stateId) {
    const std::string text = GameManager::Instance().GetArchivesData().GetTureState(stateId);
    int value = 0;
    // The whole text must be an integer that fits: "3.5" stops at the point and is refused, and so
    // is an empty text. The exception ends the calling script unless it uses pcall, so a bad value
    // is not mistaken for 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(
            fmt::format("the state '{}' holds no number: {}", stateId, text));
    }
    return value;
}

void LuaHelper::SetStateValue(int stateId, int value) {
    GameManager::Instance().SetGlobalState(stateId, value);
}

void LuaHelper::SetTrueStateValue(int stateId, int value) {
    engine::LogInfo("修改+{}", stateId);
    // The key is the id in decimal, which is also what GetTrueStateValue receives when a script
    // passes a number: 7 becomes "7" on both sides.
    GameManager::Instance().GetArchivesData().AddTureState(std::to_string(stateId), value);
}

void LuaHelper::GainGlobalState(int stateId, double value) {
    // With a state of 5, an amount of -0.5 gives 4.5 and so 4; truncating the amount first would
    // have left 5. The sum is made in double and clamped before the cast, so a large gain stops at
    // the largest int instead of overflowing.
    const double sum = std::trunc(GetStateValue(stateId) + value);
    SetStateValue(stateId, static_cast<int>(std::clamp<double>(sum, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max())));
}

int LuaHelper::GetPlayerFace() {
    const engine::Ref<RoleController> role = RoleController::Instance();
    const auto skin = role ? role->GetSkinConfig() : nullptr;
    // No role and a role without a skin give the same -1, so a script cannot tell the two apart.
    return skin ? skin->lua_face : -1;
}

void LuaHelper::Teleport(int sceneId, const std::string& currentDoorName,
                         const std::string& doorName) {
    // Scripts cannot choose the role's state here, as they can with the two loading variants;
    // those also pass their own state through the clamp.
    constexpr int kRoleTips = 2;
    TeleportBy(sceneId, currentDoorName, doorName, false, kRoleTips, 0);
}

void LuaHelper::TeleportLoading(int sceneId, const std::string& currentDoorName,
                                const std::string& doorName, int state) {
    TeleportBy(sceneId, currentDoorName, doorName, true, state, 0);
}

void LuaHelper::TeleportLoading2(int sceneId, const std::string& currentDoorName,
                                 const std::string& doorName, int state, int config) {
    TeleportBy(sceneId, currentDoorName, doorName, true, state, config);
}

void LuaHelper::FinishQuest(int questId) {
    QuestMgr::Instance().FinishQuest(questId, /*hideUI=*/false);
}

void LuaHelper::AcceptQuest(int questId) {
    QuestMgr::Instance().AcceptQuest(questId, /*hideUI=*/false, /*haveProgressbar=*/false,
                                     QuestData::questState::Main);
}

void LuaHelper::CloseLittleGame(int gameId) {
    // An unknown id, or a game whose panel is not found, is ignored without an error, so a script
    // may call this whether or not the game is open.
    const auto config = ConfigMgr::Instance().GetConfig<LittleGameConfig>(gameId);
    if (!config) {
        return;
    }
    if (const auto panel = GameUI::FindUI(config->prefab_name).As<LittleGamePanel>()) {
        panel->Close(/*useAnimation=*/true);
    }
}

void LuaHelper::TriggerSceneEvent(int id) {
    // Only sends the event with its id; what follows is up to the listeners.
    EventMgr::Send(EventList::TriggerSceneEvent, id);
}

void LuaHelper::UnlockBiography(int id) {
    GameManager::Instance().GetArchivesData().UnlockBiography(id);
}

void LuaHelper::UnlockDialog(int id) {
    // With no current world the call does nothing and the script goes on.
    if (const auto world = GameManager::Instance().CurrentWorld()) {
        world->UnlockDialog(id);
    }
}

void LuaHelper::UnlockArchive(int id) {
    GameManager::Instance().GetArchivesData().UnlockItem(id);
}

void LuaHelper::UnlockHead(int id) {
    GameManager::Instance().GetArchivesData().UnlockHead(id);
}

void LuaHelper::CloseVirCamera(float x) {
    constexpr std::string_view kName = "DialogueVirtualCamera";
    // The rig is found by its name, so a changed name here would leave the dialogue's own rig
    // untouched and lower a new one instead. Creating it when absent lets the call work before
    // such an object exists.
    engine::Ref<engine::SceneObject> object = engine::FindObject(kName);
    if (!object) {
        object = engine::CreateObject(std::string(kName));
    }
    engine::CameraRig& rig = object->GetOrAddComponent<engine::CameraRig>();
    rig.SetPriority(static_cast<int>(kDialogueCameraPriority));
    const engine::Ref<engine::Camera> camera = MainContext::Instance().GameCamera();
    // Without a game camera or its controller the priority is still lowered, but no blend is
    // started.
    if (const auto controller =
            camera ? camera->Owner().GetComponent<CamreaController>() : nullptr) {
        // The sign of `x` does not matter: -3 and 3 read the curve at the same place. If the curve
        // gives 1.0 there, 1.2 is passed on.
        controller->restoreCut(controller->DialogueCameraTime().Evaluate(std::abs(x)) +
                               kBlendMargin);
    }
}

}  // namespace game
