#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"
#include "game/core/singles/single_mono.h"

namespace game {

class PlayerAchievements;
class SceneEventDefineComponent;

/// The entry object: it boots the game, keeps the clock that a pause stops, and carries the
/// switches of a build. It lasts for the run, so it also hosts routines that must not be cut short.
class MainGame final : public SingleMono<MainGame> {
public:
    static void Describe(engine::Type<MainGame>& type);

    /// The engine's deltas, but 0 while a pause token is held.
    static float DeltaTime();
    static float FixedDeltaTime();

    bool EnableNewGameClearData() const { return _enableNewGameClearData; }
    bool DebugMobile() const { return _debugMobile; }
    bool InHX() const { return _hx; }
    /// This is the PC store's build.
    bool IsWeGame() const { return _isWeGame; }
    bool OpenAllChapter() const { return _openAllChapter; }
    /// F9 has been held long enough: the debug keys and the developers' buttons are live.
    bool IsEditMode() const { return _editMode; }
    /// Entries of chapter select that every profile has, unlocked or not.
    const std::vector<int>& OpenChapters() const { return _openChapters; }

    /// For development: the start-up leads to a new game in that level instead of to the menu.
    /// Call it before the first frame is over.
    void StartInScene(int sceneId) { _startSceneId = sceneId; }
    /// For development: makes this the PC store's build. Call it before the first frame is over.
    void UsePcStore() { _isWeGame = true; }

    /// The game's keys at the mobile stores, which they issue. Secrets: never log them.
    const std::string& StoreClientId() const { return _storeClientId; }
    const std::string& StoreClientToken() const { return _storeClientToken; }
    const std::string& StoreGameId() const { return _storeGameId; }

    /// Unloads the resources that nothing holds.
    static void Clear();

    // The PC store's achievements. Without a store these log that and do nothing.

    void WeGame_AchievementInit();
    /// 0 without a store or a player.
    static std::uint64_t Wegame_GetPlayerID();
    void Wegame_LocalUnlockAchievement(std::string_view name);
    void Wegame_OnAsyncStoreAchievementClicked();
    void Wegame_OnAsyncStoreAchievementProgress(std::string_view name, unsigned count);

    engine::Ref<SceneEventDefineComponent> DebugEvent;  ///< Triggered after the start-up.
    int SDKType = 0;  ///< Which mobile store's login is used: 0 for none, 1 or 2.
    engine::Vec2 InitScreen{1920.0f, 1080.0f};  ///< The desktop's size at wake-up.

private:
    void OnAwake() override;
    void Update() override;

    void ApplyLogSwitches() const;
    engine::Routine Initialize();
    void EnableConsoleKey();
    void MakeFirstSettings() const;
    engine::Routine ShowFirstPanels();

    /// A toast says when a pad goes, and when one comes back after that.
    void TellOfPads();
    void WatchUnlockKey();
    void RunDebugKeys();
    bool CheckAchievements() const;

    bool _padLost = false;
    bool _enableLog = true;
    bool _enableEngineLog = true;
    bool _enableLogInfo = true;
    bool _enableLogWaring = true;
    bool _enableLogError = true;
    bool _enableLogCallback = true;
    bool _enableLogToEngine = true;
    bool _enabledConsole = true;
    bool _enableNewGameClearData = false;
    bool _enableSteam = false;
    bool _debugMobile = false;
    bool _hx = false;
    bool _isWeGame = false;
    bool _openAllChapter = false;
    std::vector<int> _openChapters;
    std::string _storeClientId;     ///< The first mobile store's; 18 letters and digits.
    std::string _storeClientToken;  ///< The first mobile store's; 40 letters and digits.
    std::string _storeGameId;       ///< The second mobile store's; 5 digits.
    engine::InputAction _consoleKey;
    std::optional<int> _startSceneId;

    float _duration = 0.0f;  ///< For how long F9 has been held, all told.
    bool _editMode = false;  ///< The debug keys and the console are live.
    std::shared_ptr<PlayerAchievements> _achievements;
};

}  // namespace game
