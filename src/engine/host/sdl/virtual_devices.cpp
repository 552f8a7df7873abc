/*
 * Plays a user's input into SDL. Keys, text, mouse, touch and window changes are built as events
 * and pushed onto SDL's queue, while a pad is a virtual joystick whose state SDL samples. Controls
 * and positions first go through the translation functions, which need the window's size. The
 * state kept here is the mouse's last pixel, which button events repeat, and the list of pads,
 * whose last entry receives the pad calls.
 */
#include "engine/host/virtual_devices.h"

#include <stdexcept>

#include "engine/host/sdl/library.h"
#include "engine/host/sdl/translation.h"

namespace engine {

namespace {

// SDL works out a controller's type from these two numbers, and that type decides the scheme under
// which the pad is reported.
struct UsbId {
    Uint16 vendor;
    Uint16 product;
};
constexpr UsbId kXboxPad{0x045e, 0x02ea};
constexpr UsbId kPlayStationPad{0x054c, 0x09cc};

// Only a negative result is a failure; SDL returns 0 for an event that a filter has dropped.
void Push(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0) {
        sdl::ThrowError("cannot queue an event");
    }
}

Uint8 StateOf(bool down) {
    return down ? SDL_PRESSED : SDL_RELEASED;
}

}  // namespace

/// SDL tells it from a real pad of that make by nothing but a flag.
class VirtualDevices::VirtualPad {
public:
    explicit VirtualPad(UsbId id) {
        // Buttons and axes carry SDL's controller numbers, so the setters can pass these on as
        // they are. The highest button in use is 14, the D-pad's right, which makes 15 buttons.
        const SDL_VirtualJoystickDesc description{
            .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
            .naxes = SDL_CONTROLLER_AXIS_MAX,
            .nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1,
            .vendor_id = id.vendor,
            .product_id = id.product,
            .userdata = this,
            .Rumble = &OnRumble,
        };
        // A failed attachment gives a negative index, which cannot be opened either, so the one
        // check below covers both steps.
        _joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
        if (!_joystick) {
            sdl::ThrowError("cannot plug in a pad");
        }
        // An untouched axis reads 0, which for a trigger is halfway down. Both are moved to their
        // low end before the first sample.
        SetAxis(PadAxis::LeftTrigger, 0.0f);
        SetAxis(PadAxis::RightTrigger, 0.0f);
        SDL_JoystickUpdate();
    }

    ~VirtualPad() {
        // The id must be read before the handle is closed. Detaching needs a device index, which
        // may have shifted since the pad was attached, so the index is looked up anew.
        const SDL_JoystickID id = SDL_JoystickInstanceID(_joystick);
        SDL_JoystickClose(_joystick);
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                SDL_JoystickDetachVirtual(index);
            }
        }
    }

    // SDL keeps `this` for the rumble callback, so the object must stay at one address. The list
    // holds pointers for the same reason: its growth does not move the pads.
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void SetButton(PadButton button, bool down) {
        SDL_JoystickSetVirtualButton(_joystick, sdl::FromPadButton(button), StateOf(down));
    }

    void SetAxis(PadAxis axis, float value) {
        // A trigger's hardware uses the whole range, and rests at its low end.
        const bool isTrigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
        // A trigger's 0 becomes -1 and then -32768, and its 0.5 becomes 0. A full 1 comes to
        // 32768, one more than the axis can hold, hence the clamp. A stick pushed fully up is
        // turned round to -32768.
        const float swing = isTrigger ? value * 2.0f - 1.0f : value * sdl::AxisDirection(axis);
        const int raw = Clamp(RoundToInt(swing * -SDL_JOYSTICK_AXIS_MIN), SDL_JOYSTICK_AXIS_MIN,
                              SDL_JOYSTICK_AXIS_MAX);
        SDL_JoystickSetVirtualAxis(_joystick, sdl::FromPadAxis(axis), static_cast<Sint16>(raw));
    }

    Rumble Motors() const { return _motors; }

private:
    // SDL calls this when the pad is rumbled through any handle, so what `Pads::Shake` sends can
    // be read back by `PadRumble`. A speed of 65535 becomes 1.
    static int OnRumble(void* self, Uint16 low, Uint16 high) {
        constexpr float kFullSpeed = SDL_MAX_UINT16;
        static_cast<VirtualPad*>(self)->_motors = {low / kFullSpeed, high / kFullSpeed};
        return 0;
    }

    SDL_Joystick* _joystick = nullptr;
    Rumble _motors;
};

// Both are defined here because destroying the list needs the complete `VirtualPad`.
VirtualDevices::VirtualDevices() = default;
VirtualDevices::~VirtualDevices() = default;

void VirtualDevices::SetKey(Key key, bool down) {
    Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                  .state = StateOf(down),
                  .keysym = {.scancode = sdl::ToScancode(key)}}});
}

void VirtualDevices::TypeCharacter(std::string_view utf8) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // One byte fewer than the buffer holds is copied, so the zero that ends the text remains.
    // Longer text is cut.
    utf8.copy(event.text.text, sizeof event.text.text - 1);
    Push(event);
}

void VirtualDevices::MoveMouse(Vec2 position) {
    _mousePixel = sdl::ScreenToPixel(position);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = _mousePixel.x, .y = _mousePixel.y}});
}

void VirtualDevices::SetMouseButton(MouseButton button, bool down) {
    Push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = sdl::FromMouseButton(button),
                     .state = StateOf(down),
                     .x = _mousePixel.x,
                     .y = _mousePixel.y}});
}

void VirtualDevices::TurnWheel(int notches) {
    Push(
        {.wheel = {.type = SDL_MOUSEWHEEL, .y = notches, .preciseY = static_cast<float>(notches)}});
}

void VirtualDevices::SetTouch(FingerId finger, TouchPhase phase, Vec2 position) {
    // Any phase other than these two lifts the finger.
    const Uint32 type = phase == TouchPhase::Began   ? SDL_FINGERDOWN
                        : phase == TouchPhase::Moved ? SDL_FINGERMOTION
                                                     : SDL_FINGERUP;
    const Vec2 at = sdl::ScreenToFractions(position);
    Push({.tfinger = {.type = type, .fingerId = finger, .x = at.x, .y = at.y}});
}

void VirtualDevices::SetFocus(bool focused) {
    const Uint8 change = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
}

void VirtualDevices::CloseWindow() {
    Push({.quit = {.type = SDL_QUIT}});
}

void VirtualDevices::PlugPad(Scheme scheme) {
    if (scheme == Scheme::Pc) {
        throw std::invalid_argument("a pad is 'Xbox' or 'PS'");
    }
    _pads.push_back(
        std::make_unique<VirtualPad>(scheme == Scheme::PS ? kPlayStationPad : kXboxPad));
}

void VirtualDevices::UnplugPad() {
    // Called for its check alone, as removing from an empty list is undefined.
    NewestPad();
    _pads.pop_back();
}

// A pad is sampled, not heard: each change is sampled at once so that the next cannot hide it.

void VirtualDevices::SetPadButton(PadButton button, bool down) {
    NewestPad().SetButton(button, down);
    SDL_JoystickUpdate();
}

void VirtualDevices::SetPadAxis(PadAxis axis, float value) {
    NewestPad().SetAxis(axis, value);
    SDL_JoystickUpdate();
}

Rumble VirtualDevices::PadRumble() const {
    return NewestPad().Motors();
}

VirtualDevices::VirtualPad& VirtualDevices::NewestPad() const {
    if (_pads.empty()) {
        throw std::logic_error("no pad is plugged in");
    }
    return *_pads.back();
}

}  // namespace engine
