#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/button_states.h"
#include "engine/input/device_events.h"
#include "engine/object/application.h"
#include "engine/object/scope_exit.h"
#include "engine/object/signal.h"

namespace engine {

using KeyStates = ButtonStates<Key, kKeyCount>;
using MouseButtonStates = ButtonStates<MouseButton, kMouseButtonCount>;
using PadButtonStates = ButtonStates<PadButton, kPadButtonCount>;

/// The mouse, or one touch from its beginning to its end.
using PointerId = int;
constexpr PointerId kMousePointer = 0;

/// One thing that the mouse or a finger did. A finger presses and releases the left button.
struct PointerEvent {
    enum class Kind {
        Moved,
        Pressed,
        Released,
        Cancelled,  ///< Released because the window lost the focus, not by the player.
        Scrolled,
    };

    Kind kind = Kind::Moved;
    PointerId pointer = kMousePointer;
    Vec2 position;
    MouseButton button = MouseButton::Left;
    Vec2 notches;  ///< For `Scrolled`.

    bool IsTouch() const { return pointer != kMousePointer; }
};

/// What a text field sees: typed text, or a key that went down or repeats.
struct Keystroke {
    std::string text;
    Key key = Key::None;  ///< `None` for text.
    bool shift = false;
    bool control = false;
};

struct Touch {
    PointerId pointer = 0;
    FingerId finger = 0;
    Vec2 position;
};

struct Pad {
    PadId id = 0;
    Scheme scheme = Scheme::Xbox;
    PadButtonStates buttons;
    std::array<float, kPadAxisCount> axes{};

    /// Without any dead zone.
    float Axis(PadAxis axis) const { return axes[static_cast<int>(axis)]; }
};

/// The speeds of a pad's low-frequency and high-frequency motors, from 0 to 1.
struct Rumble {
    float low = 0.0f;
    float high = 0.0f;

    bool operator==(const Rumble&) const = default;
};

/// The service that knows the state of every device. Events are posted at any time and take
/// effect, in order, at the start of the next frame. Positions are screen pixels from the bottom
/// left, and may lie outside the screen.
class Input {
public:
    Input();

    void Post(DeviceEvent event);

    /// A key, a mouse or pad button or a finger went down in this frame.
    bool AnyWentDown() const;

    /// The kind of device that the player used last; `Pc` at first and when that pad is unplugged.
    Scheme CurrentScheme() const { return _scheme; }

    // Keyboard

    const KeyStates& Keys() const { return _keys; }

    /// This frame's, in order.
    const std::vector<Keystroke>& Keystrokes() const { return _keystrokes; }

    /// Text arrives only while somebody keeps what this returns. At other times the input method
    /// and a phone's keyboard are put away, so that they do not swallow the game's keys.
    ScopeExit BeginTextEntry();
    bool WantsText() const { return *_textEntries > 0; }

    // Mouse and touch. A finger that comes down alone also moves `MousePosition` and holds the
    // left one of `MouseButtons`; it makes no pointer events of the mouse.

    const MouseButtonStates& MouseButtons() const { return _mouseButtons; }
    Vec2 MousePosition() const { return _mousePosition; }

    /// How far the player moved the mouse and turned its wheel in this frame.
    Vec2 MouseMotion() const { return _mouseMotion; }
    Vec2 Wheel() const { return _wheel; }

    /// The fingers that are down, oldest first.
    const std::vector<Touch>& Touches() const { return _touches; }

    /// This frame's, in order.
    const std::vector<PointerEvent>& PointerEvents() const { return _pointerEvents; }

    // Pads

    const std::vector<Pad>& Pads() const { return _pads; }

    /// The pad that was used last, else the newest, else null. For use on the spot.
    const Pad* CurrentPad() const { return _pads.empty() ? nullptr : &_pads.back(); }

    /// On any pad.
    bool PadButtonWentDown(PadButton button) const;

    /// Runs the current pad's motors until further notice, or until it is unplugged.
    void SetRumble(Rumble rumble);
    void PauseRumble() { _rumblePaused = true; }
    void ResumeRumble() { _rumblePaused = false; }

    /// What that pad's motors should be doing now. They rest while the window lacks the focus.
    Rumble RumbleOf(PadId pad) const;

    /// Comes before the actions of the event that caused it.
    Signal<Scheme> schemeChanged;
    /// A pad came or went. A pad that goes has ended its actions, and the scheme has followed.
    Signal<PadId> padPlugged;
    Signal<PadId> padUnplugged;

    /// Comes at the start of each frame and after each event. Actions read their controls on it.
    Signal<> changed;

private:
    void RunFrame();
    void ForgetLastFrame();

    void Apply(const KeyChanged& event);
    void Apply(const TextTyped& event);
    void Apply(const MouseMoved& event);
    void Apply(const MouseButtonChanged& event);
    void Apply(const WheelTurned& event);
    void Apply(const TouchChanged& event);
    void Apply(const PadPlugged& event);
    void Apply(const PadUnplugged& event);
    void Apply(const PadButtonChanged& event);
    void Apply(const PadAxisMoved& event);
    void Apply(const FocusChanged& event);

    void BeginTouch(FingerId finger, Vec2 position);
    void EndTouch(Touch touch, PointerEvent::Kind how);
    void ReleaseEverything();
    Pad* FindPad(PadId id);
    void UsePad(PadId id);
    void UseScheme(Scheme scheme);

    std::vector<DeviceEvent> _posted;
    Scheme _scheme = Scheme::Pc;

    KeyStates _keys;
    std::vector<Keystroke> _keystrokes;
    std::shared_ptr<int> _textEntries = std::make_shared<int>(0);

    MouseButtonStates _mouseButtons;
    Vec2 _mousePosition;
    Vec2 _mouseMotion;
    Vec2 _wheel;
    std::vector<Touch> _touches;
    std::vector<PointerEvent> _pointerEvents;
    PointerId _lastPointer = kMousePointer;
    std::optional<PointerId> _touchAsMouse;

    std::vector<Pad> _pads;  ///< The current one last.
    Rumble _rumble;
    bool _rumblePaused = false;
};

/// The running application's devices.
inline Input& Devices() {
    return Service<Input>();
}

}  // namespace engine
