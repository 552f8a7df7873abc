/*
 * Turns input actions into key events and keeps a virtual cursor. Callbacks bound in OnAwake keep
 * `_downKey`, the table of held keys, and send through SendEvent, which picks one of two events by
 * the current key mode. Update then repeats held keys, reports AnyKey, moves the virtual cursor
 * and reports the pointer, in that order. The manager listens to its own two events, so keys sent
 * through SendEvent from elsewhere reach OnKeyHeard too. A scheme change switches the input mode,
 * which helps decide whose position MousePosition returns.
 */
#include "game/core/input/game_input_manager.h"

#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/object/describe.h"
#include "engine/render/screen.h"
#include "game/boot/main_game.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/log.h"

namespace game {
namespace {

// Reads only the value that fits the kind of the action. The other stays zero, and an action of
// neither kind carries two zeros.
KeyEventData EventOf(KeyType key, KeyState state, const engine::InputAction& action) {
    return {
        .Value2 = action.Kind() == engine::ActionKind::Vector2 ? action.Vector() : engine::Vec2(),
        .Value = action.Kind() == engine::ActionKind::Axis ? action.Value() : 0.0f,
        .KeyState = state,
        .KeyId = key};
}

}  // namespace

void GameInputManager::Describe(engine::Type<GameInputManager>& type) {
    type.Field("_LittleGameDisResetCursor", &GameInputManager::_LittleGameDisResetCursor)
        .Field("_moveMouseSpeed", &GameInputManager::_moveMouseSpeed);
}

void GameInputManager::SendEvent(const KeyEventData& data) {
    // The mode is read at each send, so a key that went down before a switch to the UI sends its
    // `Up` as `UIKeyEvent`.
    const bool toUi = _currentEventModelType == KeyEventModelType::UI;
    EventMgr::Send(toUi ? EventList::UIKeyEvent : EventList::GameKeyEvent, data);
}

void GameInputManager::SetUIMode() {
    _isPressSpent = true;
    ++_modeChangeCount;
    SetCurrentEventModelType(KeyEventModelType::UI);
}

void GameInputManager::RemoveUIMode() {
    _isPressSpent = true;
    // Two SetUIMode calls and one RemoveUIMode leave 1, and keys still go to the UI. The floor of
    // 0 keeps a surplus removal from cancelling the next SetUIMode.
    _modeChangeCount = std::max(_modeChangeCount - 1, 0);
    if (_modeChangeCount == 0) {
        SetCurrentEventModelType(KeyEventModelType::Game);
    }
}

void GameInputManager::SetCurrentEventModelType(KeyEventModelType type) {
    // The new mode is stored before the event goes out, so listeners already read it. Setting the
    // same mode again sends nothing. A direct call leaves `_modeChangeCount` as it is.
    if (std::exchange(_currentEventModelType, type) != type) {
        EventMgr::Send(EventList::OnGameKeyModeChanged);
    }
}

void GameInputManager::SetInputMode(InputModeEnum mode) {
    if (std::exchange(_inputMode, mode) == mode) {
        return;
    }
    ResetPositionToCursor();
    if (mode != InputModeEnum::KeyboardMouse) {
        // Stops arrow steering that was under way, which would otherwise go on moving the cursor
        // after the switch to a pad.
        _isMoveMouse = _isOnlyKeyboard = UseKeyBoard = false;
    }
    EventMgr::Send(EventList::OnInputModeChanged);
    Log::Info(fmt::format("模式切换:{}", engine::EnumName(mode)));
}

engine::Vec2 GameInputManager::MousePosition() {
    if (_inputMode == InputModeEnum::KeyboardMouse && !_isOnlyKeyboard) {
        return engine::Devices().MousePosition();
    }
    // The clamped value is stored back, so pushing against an edge builds up no distance: on a
    // screen 1920 wide, x = 1930 becomes 1920 and the next step to the left shows at once.
    _mousePosition = glm::clamp(_mousePosition, {}, engine::Vec2(engine::Screen::Size()));
    return _mousePosition;
}

void GameInputManager::ResetPositionToCursor() {
    _mousePosition = engine::Devices().MousePosition();
    if (const engine::Ref<BaseCursor> cursor = CursorManager::Instance().CurrentCursor()) {
        cursor->UpdatePosition();
    }
}

void GameInputManager::ResetMousePosition() {
    _mousePosition = engine::Screen::Size() / 2;
}

void GameInputManager::OnAwake() {
    // SendEvent uses one of these two by the key mode, so OnKeyHeard has to listen to both.
    for (const EventList event : {EventList::UIKeyEvent, EventList::GameKeyEvent}) {
        AddGlobalEvent(event, EventCallback::Of<KeyEventData>(
                                  [this](const KeyEventData& data) { OnKeyHeard(data); }));
    }

    _input = Owner().GetComponent<engine::InputActions>();
    if (!_input) {
        return;
    }
    _input->schemeChanged.Connect(*this, [this](std::string_view name) { FollowScheme(name); });
    // A spent press lasts until the devices next report a change. Until then OnKeyStarted drops
    // whatever starts.
    engine::Devices().changed.Connect(*this, [this] { _isPressSpent = false; });
    BindCursorKeys();
    // Actions are found by the enumerator's name, and a key without an action stays unbound.
    // AnyKey is left out because Update sends it itself.
    for (const KeyType key : engine::EnumOf<KeyType>().Values()) {
        engine::InputAction* action = _input->FindAction(engine::EnumName(key));
        if (action && key != KeyType::AnyKey) {
            BindKey(key, *action);
        }
    }
}

void GameInputManager::OnEnable() {
    AddGlobalEvent(EventList::OnLittleGameOpen, EventCallback::Of<int>([this](int puzzleId) {
                       // Centring writes only `_mousePosition`, so it shows in MousePosition only
                       // while the virtual cursor is in charge.
                       if (std::ranges::count(_LittleGameDisResetCursor, puzzleId) == 0) {
                           ResetMousePosition();
                       }
                   }));
}

// `MoveArrow` and `Mouse` are key types as well, so OnAwake also gives them the handlers of
// BindKey.
void GameInputManager::BindCursorKeys() {
    if (engine::InputAction* arrows = _input->FindAction("MoveArrow")) {
        const auto steer = [this](const engine::InputAction& it) { SteerByArrows(it.Vector()); };
        arrows->started.Connect(*this, steer);
        arrows->performed.Connect(*this, steer);
        // Releasing the arrows ends the motion but leaves `_isOnlyKeyboard` set, so the cursor
        // stays where they brought it until the `Mouse` action is performed.
        arrows->cancelled.Connect(*this, [this](const auto&) { _isMoveMouse = false; });
    }
    if (engine::InputAction* mouse = _input->FindAction("Mouse")) {
        mouse->performed.Connect(*this, [this](const auto&) { _isOnlyKeyboard = false; });
    }
}

void GameInputManager::BindKey(KeyType key, engine::InputAction& action) {
    // The key is captured by value because the handlers outlive this call.
    action.started.Connect(*this, [this, key](const engine::InputAction& it) {
        OnKeyStarted(EventOf(key, KeyState::Down, it));
    });
    action.performed.Connect(*this, [this, key](const engine::InputAction& it) {
        OnKeyPerformed(EventOf(key, KeyState::UpdateValue, it));
    });
    action.cancelled.Connect(*this, [this, key](const engine::InputAction& it) {
        OnKeyCancelled(EventOf(key, KeyState::Up, it));
    });
}

void GameInputManager::FollowScheme(std::string_view scheme) {
    if (scheme == "Pc") {
        SetInputMode(InputModeEnum::KeyboardMouse);
    } else if (scheme == "Xbox") {
        SetInputMode(InputModeEnum::Xbox);
    } else if (scheme == "PS") {
        SetInputMode(InputModeEnum::PS4);
    }
}

void GameInputManager::SteerByArrows(engine::Vec2 direction) {
    if (_banKeyMouse) {
        return;
    }
    _moveMouseDir = direction;
    _isMoveMouse = true;
    // Only the first arrow press after the mouse was in charge copies the mouse's place, so the
    // cursor sets off from there. Later presses go on from where the arrows left it.
    if (!std::exchange(_isOnlyKeyboard, true)) {
        ResetPositionToCursor();
    }
}

// These three send their event last, so that a listener that throws leaves no key stuck.

void GameInputManager::OnKeyStarted(const KeyEventData& data) {
    // A spent key gets no entry in `_downKey`. OnKeyPerformed and OnKeyCancelled look for that
    // entry, so this one check silences the whole press.
    if (_isPressSpent) {
        return;
    }
    // A key that is held already only begins its wait for the next repeat again.
    const auto [held, isNew] = _downKey.try_emplace(data.KeyId, KeyDownData{.Value2 = data.Value2});
    if (!isNew) {
        held->second.Duration = 0.0f;
    }
    _isMoveMouse |= SteersCursor(data.KeyId);
    SendEvent(data);
}

void GameInputManager::OnKeyPerformed(const KeyEventData& data) {
    const auto held = _downKey.find(data.KeyId);
    if (held == _downKey.end()) {
        return;
    }
    held->second.Value2 = data.Value2;
    held->second.Value = data.Value;
    _isMoveMouse |= SteersCursor(data.KeyId);
    if (data.KeyId == KeyType::Move) {
        // SteerByArrows writes the same direction. Move stores it in every input mode, but
        // SteersCursor lets Move start the cursor only outside `KeyboardMouse`.
        _moveMouseDir = data.Value2;
    }
    SendEvent(data);
}

void GameInputManager::OnKeyCancelled(const KeyEventData& data) {
    // The erase comes first, so the key is forgotten even during shutdown, when no `Up` is sent.
    if (_downKey.erase(data.KeyId) == 0 || engine::Application::Current().IsShuttingDown()) {
        return;
    }
    // For a key that does not steer this masks with true, so releasing Move under `KeyboardMouse`
    // leaves arrow steering running.
    _isMoveMouse &= !SteersCursor(data.KeyId);
    SendEvent(data);
}

// The key state is not looked at: a release or a repeat counts as much as a press.
void GameInputManager::OnKeyHeard(const KeyEventData& data) {
    if (data.KeyId == KeyType::MousePositionChanged) {
        UseKeyBoard = false;
    } else if (data.KeyId == KeyType::keyboard) {
        UseKeyBoard = true;
        _isMoveMouse = false;
    }
}

bool GameInputManager::SteersCursor(KeyType key) const {
    return key == KeyType::Move && _inputMode != InputModeEnum::KeyboardMouse;
}

void GameInputManager::Update() {
    RepeatHeldKeys();
    if (engine::Devices().AnyWentDown()) {
        // Sent directly, without an entry in `_downKey`, so AnyKey gets no `Up` and no repeats
        // from here.
        SendEvent({.KeyState = KeyState::Down, .KeyId = KeyType::AnyKey});
    }
    if (_isMoveMouse) {
        // At the default speed, direction (1, 0) and a frame of 0.02 s move it 10 pixels. This
        // comes before ReportPointer, so the new place is reported in the same frame.
        _mousePosition += _moveMouseDir * _moveMouseSpeed * MainGame::DeltaTime();
    }
    ReportPointer();
}

void GameInputManager::RepeatHeldKeys() {
    constexpr float kRepeatSeconds = 0.2f;
    std::vector<KeyEventData> due;
    for (auto& [key, held] : _downKey) {
        // The test precedes the addition, so a frame that repeats adds no time. With frames of
        // 0.08 s the duration goes 0.08, 0.16, 0.24, and the fourth frame sends `Press` and starts
        // again from 0.
        if (held.Duration < kRepeatSeconds) {
            held.Duration += engine::Time::UnscaledDelta();
        } else {
            held.Duration = 0.0f;
            due.push_back({held.Value2, held.Value, KeyState::Press, key});
        }
    }
    // Sending waits until the loop is over, so a listener that makes a key start or end cannot
    // change `_downKey` during the iteration.
    for (const KeyEventData& data : due) {
        SendEvent(data);
    }
}

void GameInputManager::ReportPointer() {
    constexpr float kLeastMoveSquared = 1e-10f;
    const engine::Vec2 position = MousePosition();
    // Compares squares and so needs no root: 1e-10 stands for a distance of 1e-5 pixels. A pointer
    // at rest sends nothing.
    if (engine::LengthSquared(position - _lastMousePosition) >= kLeastMoveSquared) {
        _lastMousePosition = position;
        SendEvent({position, 0.0f, KeyState::UpdateValue, KeyType::MousePositionChanged});
    }
}

void GameInputManager::OnApplicationFocus(bool focused) {
    if (const auto move = _downKey.find(KeyType::Move); !focused && move != _downKey.end()) {
        // Move stays in `_downKey`, so its repeats go on with a zero direction until the action
        // reports a new value or is cancelled.
        move->second.Value2 = {};
    }
}

}  // namespace game
