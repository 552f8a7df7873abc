/*
 * Keeps the shared state of play behind static methods: the token gates, the open puzzle panels,
 * the count of follow actions and a few flags. Closing and opening calls go to a gate, which
 * reports only real transitions, and for pause, input and player those are sent over the event
 * bus. Input depends on two gates, its own and the pause gate, so a change to either also
 * refreshes the click blocker. The resets empty gates directly, and a holder that releases its
 * token afterwards changes nothing.
 */
#include "game/core/game_state.h"

#include "engine/host/preferences.h"
#include "engine/object/describe.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_util.h"
#include "game/core/main_context.h"
#include "game/core/role_ids.h"

namespace game {
namespace {

// A token counts once however often it is added. If A and then B are added, only A's call returns
// true; removing A returns false because B remains, and removing B returns true. Removing B again
// returns false, so an open gate is not reported as opening twice.
class Gate {
public:
    bool IsOpen() const { return _tokens.empty(); }
    void Clear() { _tokens.clear(); }
    const std::vector<Token>& Tokens() const { return _tokens; }

    /// Returns whether that token shut the gate.
    bool Add(const Token& token) {
        if (std::ranges::find(_tokens, token) != _tokens.end()) {
            return false;
        }
        _tokens.push_back(token);
        return _tokens.size() == 1;
    }
    // Pause and input call Add directly; the other gates come through here, where a null token is
    // ignored.
    bool AddUnlessNull(const Token& token) { return !token.IsNull() && Add(token); }

    /// Returns whether that opened the gate.
    bool Remove(const Token& token) { return std::erase(_tokens, token) > 0 && IsOpen(); }

private:
    std::vector<Token> _tokens;
};

struct State {
    Gate _pauseGameCount;
    Gate _disableInputCount;
    Gate _disablePlayerCount;
    Gate _disableSwitchRoleCount;
    Gate _disableCloseLittleGame;
    Gate _disableMove1;
    Gate _disableMove2;
    std::vector<engine::Ref<LittleGamePanel>> _littleGames;
    engine::Ref<engine::SceneObject> _clickBlockUi;
    int _followActionCount = 0;
    bool _isRunKeyDown = false;
    bool _disablePlayerTrigger = false;
};

State& TheState() {
    return engine::Service<State>();
}

// Each of the two roles has its own movement gate. Any other id gives null, and DisabledMove and
// EnabledMove then do nothing.
Gate* MoveGateOf(int roleId) {
    if (roleId == kBraskId) {
        return &TheState()._disableMove1;
    }
    return roleId == kVelmorId ? &TheState()._disableMove2 : nullptr;
}

// The player event goes out as well because IsEnabledPlayerAndInput depends on the input gate. The
// blocker is set last, from the gates as the listeners have left them.
void AnnounceInput() {
    EventMgr::Send(EventList::OnInputStateChanged);
    EventMgr::Send(EventList::OnPlayerStateChanged);
    GameState::UpdateInputState();
}

// IsEnabledInput also reads the pause gate, so a pause or a resume has to be announced as an input
// change too.
void AnnouncePause() {
    EventMgr::Send(EventList::OnGameStateChanged);
    AnnounceInput();
}

/// The guard comes first: a listener may throw when the gate shuts.
engine::ScopeExit Hold(void (*shut)(const Token&), void (*open)(const Token&), const Token& owner) {
    // The token is copied into the guard, which outlives this call, while the reference may be to
    // the temporary made by a default argument.
    engine::ScopeExit guard([open, owner] { open(owner); });
    shut(owner);
    return guard;
}

}  // namespace

void DescribeEnum(engine::Enum<GameState::RunModeEnum>& type) {
    type.Sequence({"None", "Run", "FastMove"});
}

void DescribeEnum(engine::Enum<RandomDirection>& type) {
    type.Sequence({"LeftDoor", "RightDoor"});
}

GameState::SharedFlags& GameState::Flags() {
    return engine::Service<SharedFlags>();
}

// Gates tell holders apart by token alone. If two holders shared one it would be stored once, and
// the first release would drop it for both.
Token GameState::CreateToken() {
    Token token;
    token._value = engine::NewInstanceId();
    return token;
}

bool GameState::IsEnabledGame() {
    return TheState()._pauseGameCount.IsOpen();
}

bool GameState::IsEnabledInput() {
    return TheState()._disableInputCount.IsOpen() && IsEnabledGame();
}

bool GameState::IsEnabledPlayer() {
    return TheState()._disablePlayerCount.IsOpen();
}

bool GameState::IsEnableSwitchRole() {
    return TheState()._disableSwitchRoleCount.IsOpen();
}

bool GameState::IsEnabledCloseLittleGame() {
    return TheState()._disableCloseLittleGame.IsOpen();
}

bool GameState::IsEnabledMove1() {
    return TheState()._disableMove1.IsOpen();
}

bool GameState::IsEnabledMove2() {
    return TheState()._disableMove2.IsOpen();
}

void GameState::PauseGame(const Token& owner) {
    if (TheState()._pauseGameCount.Add(owner)) {
        AnnouncePause();
    }
}

void GameState::ResumeGame(const Token& owner) {
    if (TheState()._pauseGameCount.Remove(owner)) {
        AnnouncePause();
    }
}

void GameState::DisabledInput(const Token& owner) {
    State& state = TheState();
    // The blocker has to exist before the gate shuts, because AnnounceInput ends by activating it.
    // If the prefab cannot be loaded this stays null, input is shut all the same, and the next
    // call tries again.
    if (!state._clickBlockUi) {
        state._clickBlockUi =
            GameUtil::CreatePrefab("DefaultAssets/ClickBlock", MainContext::Instance().UiRoot());
    }
    if (state._disableInputCount.Add(owner)) {
        AnnounceInput();
    }
}

void GameState::EnabledInput(const Token& owner) {
    if (TheState()._disableInputCount.Remove(owner)) {
        AnnounceInput();
    }
}

void GameState::DisabledPlayer(const Token& owner) {
    if (TheState()._disablePlayerCount.AddUnlessNull(owner)) {
        EventMgr::Send(EventList::OnPlayerStateChanged);
    }
}

void GameState::EnabledPlayer(const Token& owner) {
    if (TheState()._disablePlayerCount.Remove(owner)) {
        EventMgr::Send(EventList::OnPlayerStateChanged);
    }
}

void GameState::DisableSwitchRole(const Token& owner) {
    TheState()._disableSwitchRoleCount.AddUnlessNull(owner);
}

void GameState::EnableSwitchRole(const Token& owner) {
    TheState()._disableSwitchRoleCount.Remove(owner);
}

void GameState::DisabledCloseLittleGame(const Token& owner) {
    TheState()._disableCloseLittleGame.AddUnlessNull(owner);
}

void GameState::EnabledCloseLittleGame(const Token& owner) {
    TheState()._disableCloseLittleGame.Remove(owner);
}

void GameState::DisabledMove(const Token& owner, int roleId) {
    if (Gate* gate = MoveGateOf(roleId)) {
        gate->AddUnlessNull(owner);
    }
}

void GameState::EnabledMove(const Token& owner, int roleId) {
    if (Gate* gate = MoveGateOf(roleId)) {
        gate->Remove(owner);
    }
}

// Pause holders come first, then input holders, each in the order they were added. A token that
// holds both gates is listed twice.
std::vector<Token> GameState::InputHolders() {
    std::vector<Token> holders = TheState()._pauseGameCount.Tokens();
    std::ranges::copy(TheState()._disableInputCount.Tokens(), std::back_inserter(holders));
    return holders;
}

engine::ScopeExit GameState::HoldPause(const Token& owner) {
    return Hold(PauseGame, ResumeGame, owner);
}

engine::ScopeExit GameState::HoldInput(const Token& owner) {
    return Hold(DisabledInput, EnabledInput, owner);
}

engine::ScopeExit GameState::HoldPlayer(const Token& owner) {
    return Hold(DisabledPlayer, EnabledPlayer, owner);
}

engine::ScopeExit GameState::HoldCloseLittleGame(const Token& owner) {
    return Hold(DisabledCloseLittleGame, EnabledCloseLittleGame, owner);
}

// The gates for switching roles and for movement keep their tokens, and the list of open panels
// and the run toggle stay as they are. The trigger flag is written directly, so
// UpdatePlayerTrigger is not sent.
void GameState::ResetGameState() {
    State& state = TheState();
    state._disablePlayerCount.Clear();
    state._disableCloseLittleGame.Clear();
    state._disableInputCount.Clear();
    state._pauseGameCount.Clear();
    state._disablePlayerTrigger = false;
    ResetFollow();
    // This must follow the clearing of both the input and the pause gate, or the blocker would be
    // set from a gate that is still shut.
    UpdateInputState();
}

// Unlike ResetGameState, this sends the input and player events, and does so whether or not a gate
// was shut. Pause is cleared before ForceEnabledInput so that the blocker is updated with both
// gates open.
void GameState::ForceEnabledControl() {
    TheState()._disablePlayerCount.Clear();
    TheState()._pauseGameCount.Clear();
    ForceEnabledInput();
    EventMgr::Send(EventList::OnInputStateChanged);
    EventMgr::Send(EventList::OnPlayerStateChanged);
}

// The pause gate is left alone, so while the game is paused input remains shut and the blocker
// stays up.
void GameState::ForceEnabledInput() {
    TheState()._disableInputCount.Clear();
    UpdateInputState();
}

void GameState::UpdateInputState() {
    if (const engine::Ref<engine::SceneObject> blocker = TheState()._clickBlockUi) {
        blocker->SetActive(!IsEnabledInput());
    }
}

void GameState::OnOpenLittleGame(engine::Ref<LittleGamePanel> panel) {
    TheState()._littleGames.push_back(panel);
}

// Panels may close in any order. With A, B and C open, closing B leaves A and C, with C still on
// top; a panel that is not listed is ignored.
void GameState::OnCloseLittleGame(engine::Ref<LittleGamePanel> panel) {
    auto& panels = TheState()._littleGames;
    if (const auto found = std::ranges::find(panels, panel); found != panels.end()) {
        panels.erase(found);
    }
}

engine::Ref<LittleGamePanel> GameState::GetTopLittleGame() {
    const auto& panels = TheState()._littleGames;
    return panels.empty() ? nullptr : panels.back();
}

std::vector<engine::Ref<LittleGamePanel>> GameState::OpenLittleGames() {
    return TheState()._littleGames;
}

bool GameState::IsFollowActioning() {
    return TheState()._followActionCount > 0;
}

// Follow actions may overlap, and only the first start and the last end are announced. Two starts
// and two ends take the count through 1, 2, 1 and 0, with an event at the first and last of these.
void GameState::AddFollowAction() {
    if (++TheState()._followActionCount == 1) {
        EventMgr::Send(EventList::OnFollowActionStateChanged);
    }
}

void GameState::RemoveFollowAction() {
    // An action that was under way at a reset still ends.
    if (IsFollowActioning() && --TheState()._followActionCount == 0) {
        EventMgr::Send(EventList::OnFollowActionStateChanged);
    }
}

void GameState::ResetFollow() {
    TheState()._followActionCount = 0;
}

bool GameState::DisablePlayerTrigger() {
    return TheState()._disablePlayerTrigger;
}

void GameState::SetDisablePlayerTrigger(bool disabled) {
    if (disabled != DisablePlayerTrigger()) {
        engine::LogInfo("设置Trigger:{}", disabled ? "True" : "False");
        // Stored before the event is sent, so that listeners asking DisablePlayerTrigger get the
        // new value.
        TheState()._disablePlayerTrigger = disabled;
        EventMgr::Send(EventList::UpdatePlayerTrigger);
    }
}

bool GameState::IsRunKeyDown() {
    return TheState()._isRunKeyDown;
}

void GameState::SetRunKeyDown(bool down) {
    TheState()._isRunKeyDown = down;
    // Written on each call, even when the value has not changed, as 1 or 0.
    engine::Service<engine::Preferences>().Set(kRunPreference, down ? 1 : 0);
}

}  // namespace game
