#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "game/core/input/key_event_data.h"
#include "game/core/singles/single_mono.h"

namespace engine {
class InputAction;
class InputActions;
}  // namespace engine

namespace game {

/// Turns the actions of the `InputActions` beside it into key events, repeats held keys and keeps
/// a virtual cursor for pads and arrow keys. It minds no gate of `GameState`: its listeners do.
///
/// One control works several keys, as Escape both opens and closes the menu. Once a press has
/// opened or closed a panel it is spent, and the keys that it has not started yet stay at rest.
class GameInputManager final : public SingleMono<GameInputManager> {
public:
    static void Describe(engine::Type<GameInputManager>& type);

    /// As `UIKeyEvent` or `GameKeyEvent`, by the key mode. On-screen keys call it too.
    void SendEvent(const KeyEventData& data);

    /// Keys go to the UI until each `SetUIMode` has had its `RemoveUIMode`.
    void SetUIMode();
    void RemoveUIMode();
    KeyEventModelType CurrentEventModelType() const { return _currentEventModelType; }
    void SetCurrentEventModelType(KeyEventModelType type);

    InputModeEnum InputMode() const { return _inputMode; }
    void SetInputMode(InputModeEnum mode);

    /// In screen pixels: the mouse's while that is in charge, else the virtual cursor's.
    engine::Vec2 MousePosition();
    /// These put the virtual cursor where the mouse is, and in the middle of the screen.
    void ResetPositionToCursor();
    void ResetMousePosition();

    /// Ban and allow steering the virtual cursor with the arrow keys.
    void CloseKeyMouse() { _banKeyMouse = true; }
    void OpenKeyMouse() { _banKeyMouse = false; }
    bool BanKeyMouse() const { return _banKeyMouse; }
    /// The arrow keys have taken the cursor from the mouse.
    bool IsOnlyKeyboard() const { return _isOnlyKeyboard; }

    /// The keyboard was used more recently than the pointer moved.
    bool UseKeyBoard = false;

private:
    struct KeyDownData {
        float Duration = 0.0f;  ///< Real seconds since it went down or last repeated.
        engine::Vec2 Value2;
        float Value = 0.0f;
    };

    void OnAwake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { RemoveGlobalEvent(); }
    void OnApplicationFocus(bool focused) override;

    void BindKey(KeyType key, engine::InputAction& action);
    void BindCursorKeys();
    void FollowScheme(std::string_view scheme);
    void SteerByArrows(engine::Vec2 direction);

    void OnKeyStarted(const KeyEventData& data);
    void OnKeyPerformed(const KeyEventData& data);
    void OnKeyCancelled(const KeyEventData& data);
    void OnKeyHeard(const KeyEventData& data);
    bool SteersCursor(KeyType key) const;

    void RepeatHeldKeys();
    void ReportPointer();

    KeyEventModelType _currentEventModelType = KeyEventModelType::Game;
    InputModeEnum _inputMode = InputModeEnum::KeyboardMouse;
    int _modeChangeCount = 0;
    engine::Vec2 _lastMousePosition;
    engine::Vec2 _mousePosition;  ///< Of the virtual cursor.
    bool _isOnlyKeyboard = false;
    bool _banKeyMouse = false;
    /// The puzzles that leave the virtual cursor where it is when they open.
    std::vector<int> _LittleGameDisResetCursor;
    bool _isMoveMouse = false;
    engine::Vec2 _moveMouseDir;
    float _moveMouseSpeed = 500.0f;  ///< Pixels in a second.
    std::map<KeyType, KeyDownData> _downKey;
    bool _isPressSpent = false;
    engine::Ref<engine::InputActions> _input;
};

}  // namespace game
