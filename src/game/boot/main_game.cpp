/*
 * Boots the game from one lasting object, then serves as its clock, its debug keyboard and its way
 * to the PC store's achievements. Waking does the set-up that comes first and starts `Initialize`,
 * which a frame later makes the lasting panels, then the managers, then loads the settings, and at
 * last leads to a level or to the first panels. Meanwhile `Update` counts how long F9 is held;
 * that turns on `_editMode`, which both the debug keys and the console key check.
 */
#include "game/boot/main_game.h"

#include <ctime>

#include "engine/host/display.h"
#include "engine/host/platform.h"
#include "engine/input/input.h"
#include "engine/object/describe.h"
#include "engine/object/logger.h"
#include "engine/object/scene.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "game/boot/manager_controller.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/core/main_context.h"
#include "game/core/timing/timer.h"
#include "game/data/saves/game_data_manager.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/setting_data.h"
#include "game/dialogue/graph/chat_node_manager.h"
#include "game/dialogue/lua/lua_helper.h"
#include "game/platform/pc_store.h"
#include "game/scene/events/scene_event_define_component.h"
#include "game/ui/panels/base_ui.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/toasts/pad_tips.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

// How much of the desktop's resolution the picture has.
constexpr float kOrdinaryResolution = 0.8f;
constexpr float kHighResolution = 0.95f;

constexpr int kOrdinaryFrameRate = 30;
constexpr int kHighFrameRate = 60;

constexpr std::string_view kConsolePanel = "ConsolePanel";
constexpr std::string_view kFpsPanel = "FPSPanel";
// `Initialize` makes these in this order. The FPS panel is not among them, since it is shown
// directly.
constexpr std::string_view kLastingPanels[] = {
    kConsolePanel,    "TransitionPanel", "TransitionPanel_CG",  "SavePanel",
    "SaveFailedTips", "ArchivesTips",    "DialogueUnlockPanel", "PadTips",
};

/// Keeps the frame's length, which the engine does not tell inside a fixed step.
struct FrameClock {
    FrameClock() {
        engine::Application::Current().AddSystem(engine::Phase::Input,
                                                 [this] { _deltaTime = engine::Time::Delta(); });
    }

    // Starts with the current delta, so the clock has a usable value before its first input phase.
    float _deltaTime = engine::Time::Delta();
};

engine::Display& TheDisplay() {
    return engine::Service<engine::Display>();
}

engine::SystemLanguage TheSystemLanguage() {
    return engine::Service<engine::Platform>().Language();
}

void SetFullScreen(engine::Vec2 resolution) {
    TheDisplay().SetResolution(engine::Vec2i(resolution), engine::WindowMode::FullScreen);
}

void ClearUiRoot() {
    for (const auto& child : MainContext::Instance().UiRoot()->Children()) {
        engine::Destroy(child);
    }
}

void SaveScreenshotToDesktop() {
    const std::time_t now = std::time(nullptr);
    // Copied at once, because `std::localtime` returns a pointer to storage that a later call may
    // overwrite.
    const std::tm time = *std::localtime(&now);
    // Turns hours 0 to 23 into 12, 1 to 11, 12, 1 to 11: hour 0 gives 11 % 12 + 1 = 12, and hour
    // 13 gives 24 % 12 + 1 = 1.
    const int hourOfTwelve = (time.tm_hour + 11) % 12 + 1;
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the two additions.
    engine::SaveScreenshot(engine::Service<engine::Platform>().DesktopFolder() /
                           fmt::format("{}_{}_{}_{}_{}_{}.png", time.tm_year + 1900,
                                       time.tm_mon + 1, time.tm_mday, hourOfTwelve, time.tm_min,
                                       time.tm_sec));
}

// Loops without an end, so it runs for as long as its host lets it. The wait comes first, so the
// wake-up that starts it does not yet ask for the archives data.
engine::Routine KeepReportingAchievements() {
    constexpr float kInterval = 0.5f;
    for (;;) {
        co_await GameUtil::WaitForSecondsScale(kInterval);
        GameManager::Instance().GetArchivesData().UpdateUnlockArchives();
    }
}

}  // namespace

// The names are plain strings, so renaming a member does not rename its field. State of the run,
// such as `_editMode`, `_duration` and `_startSceneId`, is left out on purpose of being set by
// code alone.
void MainGame::Describe(engine::Type<MainGame>& type) {
    type.Field("_enableLog", &MainGame::_enableLog)
        .Field("_enableEngineLog", &MainGame::_enableEngineLog)
        .Field("_enableLogInfo", &MainGame::_enableLogInfo)
        .Field("_enableLogWaring", &MainGame::_enableLogWaring)
        .Field("_enableLogError", &MainGame::_enableLogError)
        .Field("_enableLogCallback", &MainGame::_enableLogCallback)
        .Field("_enableLogToEngine", &MainGame::_enableLogToEngine)
        .Field("_enabledConsole", &MainGame::_enabledConsole)
        .Field("_enableNewGameClearData", &MainGame::_enableNewGameClearData)
        .Field("_enableSteam", &MainGame::_enableSteam)
        .Field("_debugMobile", &MainGame::_debugMobile)
        .Field("_hx", &MainGame::_hx)
        .Field("_isWeGame", &MainGame::_isWeGame)
        .Field("_openAllChapter", &MainGame::_openAllChapter)
        .Field("_openChapters", &MainGame::_openChapters)
        .Field("_storeClientId", &MainGame::_storeClientId)
        .Field("_storeClientToken", &MainGame::_storeClientToken)
        .Field("_storeGameId", &MainGame::_storeGameId)
        .Field("_consoleKey", &MainGame::_consoleKey)
        .Field("DebugEvent", &MainGame::DebugEvent)
        .Field("SDKType", &MainGame::SDKType);
}

// Reads the clock's stored copy, so a call from inside a fixed step still gets the length of the
// whole frame.
float MainGame::DeltaTime() {
    return GameState::IsEnabledGame() ? engine::Service<FrameClock>()._deltaTime : 0.0f;
}

float MainGame::FixedDeltaTime() {
    return GameState::IsEnabledGame() ? engine::Time::kFixedDelta : 0.0f;
}

void MainGame::Clear() {
    engine::Resources().UnloadUnused();
    engine::Service<engine::Graphics>().FreeIdlePictures();
}

void MainGame::OnAwake() {
    // A disabled component does no set-up at all: no panels, managers or routines follow.
    if (!IsEnabled()) {
        return;
    }
    ChatNodeManager::Initialize();
    // Taken before `Initialize` changes the resolution, because `MakeFirstSettings` scales this
    // size later.
    InitScreen = TheDisplay().DesktopSize();
    TheDisplay().SetNeverSleep(true);
    // Has to come before `UnloadCurrentScene`, so that this object does not go with the level it
    // woke in.
    Owner().KeepAcrossLevels();
    LuaHelper::Initialize();
    ApplyLogSwitches();
    GameUtil::UnloadCurrentScene();
    ClearUiRoot();
    LangMgr::Initialize();
    TellOfPads();
    StartRoutine(Initialize());

    if (_enableSteam) {
        GameState::Flags().IsEnableSteam = true;
    }
    // This concerns the engine's logger only; the game's own `Log` gets its switches from
    // `ApplyLogSwitches`.
    if (!_enableEngineLog) {
        engine::Service<engine::Logger>().SetEnabled(false);
    }
    StartRoutine(KeepReportingAchievements());
}

void MainGame::TellOfPads() {
    engine::Input& devices = engine::Devices();
    devices.padUnplugged.Connect(*this, [this](engine::PadId) {
        _padLost = true;
        PadTips::Tell(false);
    });
    // The pads that are there at the start, or come before any has gone, need no word.
    devices.padPlugged.Connect(*this, [this](engine::PadId) {
        // The flag is cleared as it is read, so one return is announced however many pads went. If
        // two are unplugged and both come back, only the first brings a toast.
        if (std::exchange(_padLost, false)) {
            PadTips::Tell(true);
        }
    });
}

// `_enableLog` is the master switch: with it off, all five settings come out false whatever their
// own switches say.
void MainGame::ApplyLogSwitches() const {
    Log::Settings() = {.EnabledInfo = _enableLog && _enableLogInfo,
                       .EnabledWaring = _enableLog && _enableLogWaring,
                       .EnabledError = _enableLog && _enableLogError,
                       .LogCallback = _enableLog && _enableLogCallback,
                       .UseUlog = _enableLog && _enableLogToEngine};
}

engine::Routine MainGame::Initialize() {
    // Puts all that follows into a later frame, which leaves time for `StartInScene` and
    // `UsePcStore` to be called after the wake-up.
    co_await engine::NextFrame();
    for (const std::string_view panel : kLastingPanels) {
        GameUI::InitUI(panel);
    }
    GameUI::Show(kFpsPanel);
    // The ordinary size, until the settings are known: a desktop of 2560 by 1440 gives 2048 by
    // 1152.
    SetFullScreen(engine::Vec2(TheDisplay().DesktopSize()) * kOrdinaryResolution);
    if (_enabledConsole) {
        EnableConsoleKey();
    }

    if (_isWeGame) {
        // Passes the function, not an id. It is set before the first data is loaded, so that the
        // loads below already go by the player's folders.
        GameDataManager::UsePlayerFolders(Wegame_GetPlayerID);
    }
    ProfileData::CheckProfilesWith(GameManager::CheckProfile);
    Owner().AddComponent<TimerManager>();
    Owner().AddComponent<ManagerController>();
    Log::Info("管理器初始化完毕!");
    CursorManager::Instance().SetCursor(CursorManager::kOrdinaryCursor);
    Log::Info(engine::EnumName(TheSystemLanguage()));

    // Both are loaded before the settings are read and before listeners hear
    // `OnProfileDataLoaded`.
    GameDataManager::Instance().CreateOrLoad(GameDataType::SettingData);
    GameDataManager::Instance().CreateOrLoad(GameDataType::ProfileData);
    // A reference, so the language set by `MakeFirstSettings` is the one read at the end of this
    // routine.
    const SettingData& settings = SettingData::Instance();
    if (!settings.IsInit()) {
        MakeFirstSettings();
    }
    TheDisplay().SetFrameCap(settings.HighFrameMode() ? kHighFrameRate : kOrdinaryFrameRate);
    EventMgr::Send(EventList::OnProfileDataLoaded);

    if (_startSceneId) {
        GameManager::Instance().StartWorldInScene(*_startSceneId);
    } else {
        // Suspends the start-up until the sound panel is gone. The ambient light, `DebugEvent`,
        // the achievements and the last language change all wait for that; a start in a level does
        // not.
        co_await ShowFirstPanels();
    }
    engine::Service<engine::AmbientLight>() = {.color = engine::kClear, .intensity = 0.0f};
    if (DebugEvent) {
        DebugEvent->Trigger();
    }
    if (_isWeGame) {
        WeGame_AchievementInit();
    }
    LangMgr::ChangeLanguage(settings.LanguageId());
}

void MainGame::EnableConsoleKey() {
    _consoleKey.Enable();
    _consoleKey.performed.Connect(*this, [this](const engine::InputAction&) {
        // The key is connected from the start-up on but does nothing until F9 has unlocked edit
        // mode.
        if (!_editMode) {
            return;
        }
        if (GameUI::IsShown(kConsolePanel)) {
            GameUI::Hide(kConsolePanel);
        } else {
            GameUI::Show(kConsolePanel);
        }
    });
}

void MainGame::MakeFirstSettings() const {
    SettingData& settings = SettingData::Instance();
    // Set before the save, so that the stored settings carry it and the next start skips this
    // method.
    settings.SetIsInit(true);
    settings.SetLanguageId(SettingData::SystemLanguageId());
    GameDataManager::Instance().Save(GameDataType::SettingData);
    GameDataManager::Instance().WriteToFile(GameDataType::SettingData);
    LangMgr::ChangeLanguage(settings.LanguageId());
    // Replaces the size that `Initialize` set. For a desktop of 1920 by 1080, high mode gives 1824
    // by 1026 and ordinary mode 1536 by 864.
    SetFullScreen(InitScreen * (settings.HighGameMode() ? kHighResolution : kOrdinaryResolution));
}

engine::Routine MainGame::ShowFirstPanels() {
    GameUI::Show(kFpsPanel);
    const engine::Ref<BaseUI> soundPanel = GameUI::Show("SoundPanel");
    // Nothing assigns the reference again, so the wait ends when the panel itself no longer
    // exists. An empty reference skips the loop.
    while (soundPanel) {
        co_await engine::NextFrame();
    }
    GameUI::Show(SettingData::Instance().IsFinishYS() ? "StartPanel" : "FCM/FCM_YS");
}

void MainGame::Update() {
    // Comes first, so the frame that unlocks edit mode already hears the debug keys.
    WatchUnlockKey();
    if (_editMode) {
        RunDebugKeys();
    }
}

void MainGame::WatchUnlockKey() {
    constexpr float kUnlockSeconds = 10.0f;
    if (!engine::Devices().Keys().IsHeld(engine::Key::F9)) {
        return;
    }
    // Letting go of F9 does not reset the count: holds of 4, 4 and 2 seconds add up to 10, and the
    // next frame with the key down unlocks. `DeltaTime` is 0 while the game is paused, so such
    // time does not count.
    if (_duration < kUnlockSeconds) {
        _duration += DeltaTime();
    } else {
        _duration = 0.0f;
        _editMode = true;
    }
}

void MainGame::RunDebugKeys() {
    const engine::KeyStates& keys = engine::Devices().Keys();
    if (keys.WentDown(engine::Key::F1)) {
        GameManager::Instance().ManualSaveWorld();
    }
    if (keys.WentDown(engine::Key::F8)) {
        GameInputManager& input = GameInputManager::Instance();
        // `PS4` changes to `KeyboardMouse`, and any other mode changes to `PS4`.
        input.SetInputMode(input.InputMode() == InputModeEnum::PS4 ? InputModeEnum::KeyboardMouse
                                                                   : InputModeEnum::PS4);
    }
    if (keys.WentDown(engine::Key::F11)) {
        GameUI::Show("SettingPanel");
    }
    if (keys.WentDown(engine::Key::F2)) {
        GameManager& game = GameManager::Instance();
        // Saves the world as it is now and loads that very data back; the game state is reset
        // after the load call.
        game.LoadWorldFromData(game.ManualSaveWorldData());
        GameState::ResetGameState();
    }
    if (keys.WentDown(engine::Key::F12)) {
        SaveScreenshotToDesktop();
    }
}

// Until this has found a store, `_achievements` stays null and `CheckAchievements` turns the other
// achievement calls away.
void MainGame::WeGame_AchievementInit() {
    if (PcStore* store = PcStore::Find()) {
        _achievements = store->AchievementsOf(Wegame_GetPlayerID());
    }
    if (_achievements) {
        _achievements->Request();
    }
}

std::uint64_t MainGame::Wegame_GetPlayerID() {
    const PcStore* store = PcStore::Find();
    return store ? store->PlayerId().value_or(0) : 0;
}

void MainGame::Wegame_LocalUnlockAchievement(std::string_view name) {
    if (CheckAchievements()) {
        _achievements->MarkAchieved(name);
    }
}

void MainGame::Wegame_OnAsyncStoreAchievementClicked() {
    if (CheckAchievements()) {
        _achievements->Store();
    }
}

void MainGame::Wegame_OnAsyncStoreAchievementProgress(std::string_view name, unsigned count) {
    if (CheckAchievements()) {
        _achievements->ReportProgress(name, count);
    }
}

// Logs at each failed check, so its callers just return without a message of their own.
bool MainGame::CheckAchievements() const {
    if (!_achievements) {
        engine::LogInfo("wegame未正常初始化");
    }
    return _achievements != nullptr;
}

}  // namespace game
