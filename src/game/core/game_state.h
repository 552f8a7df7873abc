#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/ref.h"
#include "engine/object/scope_exit.h"
#include "game/core/token.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

class LittleGamePanel;

enum class RandomDirection { LeftDoor, RightDoor };

/// The gates of play. Each is a set of tokens and is open while that is empty, so holders that
/// overlap cannot open it for each other.
class GameState {
public:
    enum class RunModeEnum { None, Run, FastMove };

    /// Flags that distant parts of the game share. Writing one has no side effect.
    struct SharedFlags {
        bool IsLoading = false;
        game::RandomDirection RandomDirection = game::RandomDirection::LeftDoor;
        int TeleportCount = 0;
        bool IsMoveKeyDown = false;
        engine::Vec2 MoveDirection;
        bool ForceShowSwitchUI = false;
        RunModeEnum RunMode = RunModeEnum::None;  ///< Of the current level.
        bool IsEnableSteam = false;
        bool CanSaveExit = true;
    };
    static SharedFlags& Flags();

    static Token CreateToken();

    static bool IsEnabledGame();
    /// Input is shut while the game is paused too.
    static bool IsEnabledInput();
    static bool IsEnabledPlayer();
    static bool IsOnlyEnabledInput() { return IsEnabledPlayer(); }
    static bool IsEnabledPlayerAndInput() { return IsEnabledPlayer() && IsEnabledInput(); }
    static bool IsEnableSwitchRole();
    static bool IsEnabledCloseLittleGame();
    static bool IsEnabledMove1();
    static bool IsEnabledMove2();

    // The first token and the last removal of these three are announced on the bus.
    static void PauseGame(const Token& owner);
    static void ResumeGame(const Token& owner);
    static void DisabledInput(const Token& owner);
    static void EnabledInput(const Token& owner);
    static void DisabledPlayer(const Token& owner);
    static void EnabledPlayer(const Token& owner);

    static void DisableSwitchRole(const Token& owner);
    static void EnableSwitchRole(const Token& owner);
    static void DisabledCloseLittleGame(const Token& owner);
    static void EnabledCloseLittleGame(const Token& owner);
    static void DisabledMove(const Token& owner, int roleId);
    static void EnabledMove(const Token& owner, int roleId);

    // For routines: these shut a gate until the guard ends, so one that dies cannot lock the game.
    static engine::ScopeExit HoldPause(const Token& owner = CreateToken());
    static engine::ScopeExit HoldInput(const Token& owner = CreateToken());
    static engine::ScopeExit HoldPlayer(const Token& owner = CreateToken());
    static engine::ScopeExit HoldCloseLittleGame(const Token& owner = CreateToken());

    /// Those who keep input shut, pausing the game included, for a report.
    static std::vector<Token> InputHolders();

    /// Opens the pause, input, player and puzzle-close gates without a word on the bus.
    static void ResetGameState();
    static void ForceEnabledControl();
    static void ForceEnabledInput();

    /// Shows the click blocker exactly while input is shut.
    static void UpdateInputState();

    static void OnOpenLittleGame(engine::Ref<LittleGamePanel> panel);
    static void OnCloseLittleGame(engine::Ref<LittleGamePanel> panel);
    static engine::Ref<LittleGamePanel> GetTopLittleGame();
    /// In the order in which they were opened.
    static std::vector<engine::Ref<LittleGamePanel>> OpenLittleGames();

    static bool IsFollowActioning();
    static void AddFollowAction();
    static void RemoveFollowAction();
    static void ResetFollow();

    static bool DisablePlayerTrigger();
    static void SetDisablePlayerTrigger(bool disabled);

    /// The run toggle. Setting it also writes the preference `kRunPreference`.
    static constexpr std::string_view kRunPreference = "Run";
    static bool IsRunKeyDown();
    static void SetRunKeyDown(bool down);

    static void DisableSaveExit() { Flags().CanSaveExit = false; }
    static void EnableSaveExit() { Flags().CanSaveExit = true; }
};

void DescribeEnum(engine::Enum<GameState::RunModeEnum>& type);
void DescribeEnum(engine::Enum<RandomDirection>& type);

}  // namespace game
