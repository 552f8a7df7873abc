#pragma once

#include <bitset>
#include <cstddef>

namespace engine {

/// Which buttons of a device are held, and which went down or up in this frame. A tap that is
/// shorter than a frame has gone both down and up.
template <class Button, int Count>
class ButtonStates {
public:
    bool IsHeld(Button button) const { return _held[Index(button)]; }
    bool WentDown(Button button) const { return _wentDown[Index(button)]; }
    bool WentUp(Button button) const { return _wentUp[Index(button)]; }

    bool AnyIsHeld() const { return _held.any(); }
    bool AnyWentDown() const { return _wentDown.any(); }

    /// Returns whether that is a change.
    bool Set(Button button, bool down) {
        if (IsHeld(button) == down) {
            return false;
        }
        _held[Index(button)] = down;
        (down ? _wentDown : _wentUp).set(Index(button));
        return true;
    }

    void ReleaseAll() {
        _wentUp |= _held;
        _held.reset();
    }

    void BeginFrame() {
        _wentDown.reset();
        _wentUp.reset();
    }

private:
    static std::size_t Index(Button button) { return static_cast<std::size_t>(button); }

    std::bitset<Count> _held;
    std::bitset<Count> _wentDown;
    std::bitset<Count> _wentUp;
};

}  // namespace engine
