/*
 * Runs a gate of kStages lever puzzles, each solved when the row in _btnState equals that stage's
 * comma-separated answer in pwd. Clicks and vertical move keys change a lever at once;
 * CheckRoutine then compares the row, holds input briefly, and on a match shows the stage as
 * solved, sends the levers back to 1 and raises the panel state. That state is the stage number,
 * so kStages means solved, and the confirm key then ends the puzzle. Keys pressed during the short
 * check pause wait in _waitingKeys and are replayed after a miss.
 */
#include "game/puzzles/locks/sluice_gate.h"

#include <algorithm>
#include <charconv>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"

namespace game {

namespace {

// Waits in seconds. A solved stage takes 0.1 + 2 + 0.5 = 2.6 seconds before the levers answer
// again; the last stage adds 2 more, 4.6 in all, before _finishEvt runs.
constexpr float kCheckPause = 0.1f;
constexpr float kStageShown = 2.0f;
constexpr float kLeversBack = 0.5f;
constexpr float kGateShut = 2.0f;

/// The answer's positions, one for each lever; an entry that is no number reads as 0, which no
/// lever matches once it has moved.
std::vector<int> Positions(std::string_view answer) {
    std::vector<int> positions;
    std::size_t start = 0;
    while (start <= answer.size()) {
        // The last part has no comma after it, so its end falls back to the length: "1,3,2" gives
        // 1, 3 and 2, "1,3," gives 1, 3 and 0, and an empty answer gives a single 0.
        const std::size_t end = std::min(answer.find(',', start), answer.size());
        const std::string_view part = answer.substr(start, end - start);
        int position = 0;
        // std::from_chars skips no spaces and stops at the first character that cannot belong to
        // the number, so "2x" reads as 2 but " 2" as 0.
        if (std::from_chars(part.data(), part.data() + part.size(), position).ec != std::errc{}) {
            position = 0;
        }
        positions.push_back(position);
        start = end + 1;
    }
    return positions;
}

/// What the navigation's routing does with the keys that the gate leaves to it.
NavigationKeys LeverKeys() {
    // Used for live keys and for those replayed by TakeWaitingKeys, so that both move the focus
    // alike. Confirm selects nothing here, since OnKey takes it.
    return {.move = NavigationKeys::MoveFocus::NextLast,
            .trigger = NavigationKeys::Select::None,
            .tab = true};
}
/// A player who taps faster than the checks should not be followed for long after he stops.
constexpr std::size_t kMostWaitingKeys = 4;

std::string MoveState(int from, int to) {
    return fmt::format("{}-{}", from, to);
}

}  // namespace

void S03_SluiceGate::Describe(engine::Type<S03_SluiceGate>& type) {
    type.Base<LittleGamePanel>()
        .Field("_finishEvt", &S03_SluiceGate::_finishEvt)
        .Field("_buttons", &S03_SluiceGate::_buttons)
        .Field("pwd", &S03_SluiceGate::pwd)
        .Field("_navigation", &S03_SluiceGate::_navigation)
        .Field("_success", &S03_SluiceGate::_success)
        .Field("_animators", &S03_SluiceGate::_animators)
        .Field("_anis", &S03_SluiceGate::_anis)
        .Field("_finish", &S03_SluiceGate::_finish)
        .Field("_btnState", &S03_SluiceGate::_btnState)
        .Check(&S03_SluiceGate::FindMistakes);
}

std::vector<std::string> S03_SluiceGate::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (pwd.size() != kStages) {
        mistakes.push_back(
            fmt::format("pwd needs {} answers, one for each stage, has {}", kStages, pwd.size()));
    }
    if (_btnState.size() != _buttons.size()) {
        mistakes.push_back(
            fmt::format("_btnState needs a position for each of the {} levers, has {}",
                        _buttons.size(), _btnState.size()));
    }
    for (std::size_t stage = 0; stage < pwd.size(); ++stage) {
        const std::vector<int> answer = Positions(pwd[stage]);
        if (answer.size() != _buttons.size()) {
            mistakes.push_back(
                fmt::format("pwd {} ('{}') needs {} positions, one for each lever, has {}", stage,
                            pwd[stage], _buttons.size(), answer.size()));
        }
        for (const int position : answer) {
            if (position < 1 || position > kPositions) {
                mistakes.push_back(fmt::format("pwd {} ('{}') has a position that is not 1 to {}",
                                               stage, pwd[stage], kPositions));
                break;
            }
        }
    }
    if (_animators.size() < kStages || _anis.size() < kStages) {
        mistakes.push_back(
            fmt::format("_animators and _anis need one for each of the {} stages, have {} and {}",
                        kStages, _animators.size(), _anis.size()));
    }
    if (!_navigation) {
        mistakes.emplace_back("_navigation is not set");
    }
    if (!_finish) {
        mistakes.emplace_back("_finish is not set");
    }
    return mistakes;
}

void S03_SluiceGate::OnCreate() {
    LittleGamePanel::OnCreate();
    _finishEvt.BindTarget(*this);
    _finishEvt.OnInitialize();
    if (_success) {
        _success->OnClickEvt.Connect(*this, [this] { Finish(); });
    }
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i]) {
            _buttons[i]->OnClickEvt.Connect(*this, [this, i] { OnLeverClick(i); });
        }
    }
}

void S03_SluiceGate::OnInitState() {
    LittleGamePanel::OnInitState();
    // A record written by another build may hold more or fewer levers than the panel has, or a
    // position that no lever can stand in.
    if (_btnState.size() != _buttons.size()) {
        Log::Waring(fmt::format("the record holds {} levers, the gate has {}", _btnState.size(),
                                _buttons.size()),
                    this);
        // Saved positions stay with their levers and added levers start at 1: {3, 2} for four
        // levers becomes {3, 2, 1, 1}, while surplus entries are cut off.
        _btnState.resize(_buttons.size(), 1);
    }
    for (int& position : _btnState) {
        if (position < 0 || position > kPositions) {
            position = 1;
        }
    }
}

void S03_SluiceGate::OnLoaded() {
    LittleGamePanel::OnLoaded();
    RouteKeys(*this, _navigation, LeverKeys(),
              [this](const KeyEventData& key) { return OnKey(key); });
    _checkPause.reset();
    _waitingKeys.clear();
    // The bus calls its newest listener first, so a key that starts a check is not kept by this.
    AddGlobalEvent(
        EventList::UIKeyEvent,
        EventCallback::Of<KeyEventData>([this](const KeyEventData& key) { KeepWaitingKey(key); }));
    // A kept panel still shows the stages set before it hid; a new one, made for a record, shows
    // them from the record's stage.
    if (!std::exchange(_stagesShown, true)) {
        // With a record at stage 2, stages 0 and 1 are shown as solved here, the same way
        // CheckRoutine leaves them.
        for (int stage = 0; stage < GetState(); ++stage) {
            const auto index = static_cast<std::size_t>(stage);
            if (index < _anis.size() && _anis[index]) {
                _anis[index]->SetActive(false);
            }
            if (index < _animators.size()) {
                PlayState(_animators[index], "right");
            }
        }
    }
    // A solved gate rests shut and its levers are left alone. The key handler is already in place,
    // so confirm can still end the puzzle.
    if (GetState() >= kStages) {
        PlayState(_finish, "close_def");
        return;
    }
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        ShowLever(i, fmt::format("def{}", _btnState[i]));
    }
}

std::span<const SavedField> S03_SluiceGate::SavedFields() const {
    static constexpr SavedField kFields[] = {
        SavedField::Array<&S03_SluiceGate::_btnState>("_btnState"),
    };
    return kFields;
}

bool S03_SluiceGate::OnKey(const KeyEventData& key) {
    if (key.KeyState != KeyState::Down) {
        return false;
    }
    if (key.KeyId == KeyType::Trigger) {
        if (GetState() >= kStages) {
            EndPuzzle(*this, kEnding);
        }
        return true;
    }
    // Only a purely vertical move turns a lever: (0, -1) sends it on, (0, 1) sends it back. A
    // slanted or sideways move is left to the routing, which shifts the focus.
    if (key.KeyId == KeyType::Move && key.Value2.x == 0.0f && key.Value2.y != 0.0f) {
        MoveFocusedLever(/*onward=*/key.Value2.y < 0.0f);
        return true;
    }
    return false;
}

void S03_SluiceGate::KeepWaitingKey(const KeyEventData& key) {
    // Only the pause after a lever move waits for keys: any other hold on input (a dialogue, a
    // stage being shown, the gate shutting) drops them, as every panel does.
    if (!_checkPause || key.KeyState != KeyState::Down || IsPlayingAnimation() ||
        GameUI::IsCovered(*this) || _waitingKeys.size() >= kMostWaitingKeys) {
        return;
    }
    const std::vector<Token> holders = GameState::InputHolders();
    // The check's token must be the sole holder, since a second one means that something else is
    // blocking input too.
    if (holders.size() == 1 && holders.front() == *_checkPause) {
        _waitingKeys.push_back(key);
    }
}

void S03_SluiceGate::TakeWaitingKeys() {
    // A key that moves a lever starts the next check, which holds the rest until it lets go.
    while (!_waitingKeys.empty() && !_checkPause && TakesKeys()) {
        // With two lever moves waiting, the first starts a check and the second stays queued; it
        // is taken when that check ends in a miss and dropped if it ends in a match.
        const KeyEventData key = _waitingKeys.front();
        _waitingKeys.pop_front();
        if (!OnKey(key) && _navigation) {
            LeverKeys().Route(*_navigation, key);
        }
    }
}

int S03_SluiceGate::GetState(const NavigationButton& lever) const {
    const int index = GetStateIndex(lever);
    return index < 0 ? -1 : _btnState[static_cast<std::size_t>(index)];
}

// Only the stored number changes: no animation plays and no check starts, and the range of the
// position is left to the caller. A button that is no lever is ignored.
void S03_SluiceGate::SetState(const NavigationButton& lever, int position) {
    const int index = GetStateIndex(lever);
    if (index >= 0) {
        _btnState[static_cast<std::size_t>(index)] = position;
    }
}

int S03_SluiceGate::GetStateIndex(const NavigationButton& lever) const {
    for (std::size_t i = 0; i < _buttons.size() && i < _btnState.size(); ++i) {
        if (_buttons[i].Get() == &lever) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void S03_SluiceGate::OnLeverClick(std::size_t lever) {
    if (lever >= _btnState.size()) {
        return;
    }
    const int next = _btnState[lever] + 1;
    MoveLever(lever, next > kPositions ? 1 : next);
    CheckSuccess();
}

bool S03_SluiceGate::MoveFocusedLever(bool onward) {
    if (!_navigation) {
        return false;
    }
    const auto focused = _navigation->CurrentFocusItem();
    const auto* lever = focused ? dynamic_cast<const NavigationButton*>(focused.Get()) : nullptr;
    const int index = lever ? GetStateIndex(*lever) : -1;
    if (index < 0) {
        return false;
    }
    const auto i = static_cast<std::size_t>(index);
    const int position = _btnState[i];
    if (onward) {
        MoveLever(i, position + 1 > kPositions ? 1 : position + 1);
    } else if (position - 1 > 0) {
        MoveLever(i, position - 1);
    } else {
        // A lever at the first position, or at none, goes round to the last.
        _btnState[i] = kPositions;
        // Not done through MoveLever, which would ask for the state "0-3" when the lever stood at
        // 0. From 1 the two names agree, and both cases end at 3.
        ShowLever(i, "1-3");
    }
    CheckSuccess();
    return true;
}

void S03_SluiceGate::MoveLever(std::size_t lever, int to) {
    // The old position is read before it is overwritten, because the animator state is named after
    // both ends of the move, as in "1-2".
    const int from = _btnState[lever];
    _btnState[lever] = to;
    ShowLever(lever, MoveState(from, to));
}

// Changes the picture only. That lets OnLoaded show a resting lever, and CheckRoutine drop one
// back, apart from the stored position.
void S03_SluiceGate::ShowLever(std::size_t lever, const std::string& state) const {
    if (lever < _buttons.size() && _buttons[lever]) {
        PlayState(_buttons[lever]->Owner().GetComponentInParent<engine::Animator>(), state);
    }
}

void S03_SluiceGate::CheckSuccess() {
    StartRoutine(CheckRoutine());
}

void S03_SluiceGate::Finish() {
    EndPuzzle(*this, kEnding);
}

// The stage must be a valid index of pwd, as CheckRoutine ensures. An answer shorter than the row
// never matches, and positions beyond the last lever are ignored.
bool S03_SluiceGate::LeversMatch(int stage) const {
    const std::vector<int> answer = Positions(pwd[static_cast<std::size_t>(stage)]);
    for (std::size_t i = 0; i < _btnState.size(); ++i) {
        if (i >= answer.size() || _btnState[i] != answer[i]) {
            return false;
        }
    }
    return true;
}

engine::Routine S03_SluiceGate::CheckRoutine() {
    const int stage = GetState();
    // Once the last stage is solved there is no answer left to compare with.
    if (stage < 0 || static_cast<std::size_t>(stage) >= pwd.size()) {
        co_return;
    }
    const bool match = LeversMatch(stage);
    // One token serves every hold of this routine, and _checkPause keeps it during the pause so
    // that KeepWaitingKey can tell this hold from others.
    const Token token = GameState::CreateToken();
    {
        const engine::ScopeExit input = GameState::HoldInput(token);
        _checkPause = token;
        // Declared after the hold and so destroyed first: _checkPause is already empty when input
        // is let go, which TakeWaitingKeys needs to start its loop.
        const engine::ScopeExit pause([this] { _checkPause.reset(); });
        co_await engine::WaitSeconds(kCheckPause);
    }
    if (!match) {
        TakeWaitingKeys();
        co_return;
    }
    // The stage's mark is the sign that these keys went unheard: the levers fall back under them.
    _waitingKeys.clear();
    {
        const engine::ScopeExit input = GameState::HoldInput(token);
        const auto index = static_cast<std::size_t>(stage);
        if (index < _anis.size() && _anis[index]) {
            _anis[index]->SetActive(false);
        }
        if (index < _animators.size()) {
            PlayState(_animators[index], "right");
        }
        co_await engine::WaitSeconds(kStageShown);
        // A lever at 1 has nowhere to fall and plays nothing. The positions are reset and the
        // stage raised with no wait between, so the new stage does not meet the old positions.
        for (std::size_t i = 0; i < _btnState.size(); ++i) {
            if (_btnState[i] == 3) {
                ShowLever(i, "3-1");
            } else if (_btnState[i] == 2) {
                ShowLever(i, "2-1");
            }
            _btnState[i] = 1;
        }
        SetState(stage + 1);
        co_await engine::WaitSeconds(kLeversBack);
    }
    // Stages 0 to 2 end here; solving stage 3 makes the state 4 and goes on to shut the gate.
    if (GetState() != kStages) {
        co_return;
    }
    PlayState(_finish, "close");
    {
        const engine::ScopeExit input = GameState::HoldInput(token);
        co_await engine::WaitSeconds(kGateShut);
    }
    // Runs after input is released. The puzzle itself is ended later, by the confirm key or the
    // _success button.
    co_await _finishEvt.YieldDoAction();
}

}  // namespace game
