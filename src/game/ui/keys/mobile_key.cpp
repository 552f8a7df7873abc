#include "game/ui/keys/mobile_key.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"

namespace game {
namespace {

/// One of eight directions, never weak, for a stick whose rim is at a tilt of 1.
engine::Vec2 MoveOfTilt(engine::Vec2 tilt) {
    constexpr float kDeadZone = 0.1f;
    constexpr float kLeastStrength = 0.7f;
    constexpr float kSectorDegrees = 45.0f;
    constexpr std::array<engine::Vec2, 8> kSectors{
        {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

    const float reach = engine::Length(tilt);
    if (reach <= kDeadZone) {
        return {};
    }
    const float degrees = engine::NormalizeAngle(engine::SignedAngle(kSectors[0], tilt));
    const engine::Vec2& way =
        kSectors[engine::RoundToInt(degrees / kSectorDegrees) % kSectors.size()];
    return engine::Normalized(way) * engine::Clamp(reach, kLeastStrength, 1.0f);
}

}  // namespace

void DescribeEnum(engine::Enum<MobileKey::Direction>& type) {
    type.Sequence({"Up", "Down", "Left", "Right", "Full"});
}

void MobileKey::Describe(engine::Type<MobileKey>& type) {
    type.Field("_key", &MobileKey::_key)
        .Field("_direction", &MobileKey::_direction)
        .Field("_press", &MobileKey::_press)
        .Field("_rect", &MobileKey::_rect)
        .Field("_handle", &MobileKey::_handle)
        .Field("DontNeedInput", &MobileKey::DontNeedInput)
        .Check(&MobileKey::FindMistake);
}

void MobileKey::Awake() {
    _target = Owner().GetComponent<engine::UiImage>();
    if (_target) {
        _def = _target->GetSprite();
    }
}

void MobileKey::OnDisable() {
    LetGo();
    // Only a key that it holds: the same key may be held on a keyboard or a pad, and a hidden
    // button must not let go of that.
    if (_isPressed) {
        Send(KeyState::Up, {});
    }
}

void MobileKey::OnPointerDown(engine::UiPointerEvent& /*event*/) {
    if (!TakesTouches()) {
        return;
    }
    // The look comes first: the key may hide this very button, which puts the look back.
    if (_press) {
        ShowSprite(_target, _press);
    }
    if (IsStick()) {
        _isDown = true;
    } else if (_key != KeyType::Run) {
        Send(KeyState::Down, ButtonVector());
    }
}

void MobileKey::OnPointerUp(engine::UiPointerEvent& /*event*/) {
    if (!TakesTouches()) {
        return;
    }
    if (_key == KeyType::Run) {
        Send(KeyState::Down, {});
    } else {
        LetGo();
        Send(KeyState::Up, ButtonVector());
    }
}

void MobileKey::OnDrag(engine::UiPointerEvent& event) {
    if (!_isDown || !TakesTouches()) {
        return;
    }
    const engine::Vec2 radius = _rect->Size() / 2.0f;
    const engine::Vec2 tilt = event.LocalPosition(_rect->Owner()) / radius;
    _handle->SetAnchoredPosition(engine::MoveTowards(engine::Vec2(), tilt, 1.0f) * radius);
    Send(KeyState::Down, MoveOfTilt(tilt));
}

bool MobileKey::TakesTouches() const {
    return DontNeedInput || GameState::IsEnabledPlayerAndInput();
}

engine::Vec2 MobileKey::ButtonVector() const {
    constexpr std::array<engine::Vec2, 5> kVectors{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {0, 0}}};
    return _key == KeyType::Move ? kVectors[static_cast<int>(_direction)] : engine::Vec2();
}

void MobileKey::Send(KeyState state, engine::Vec2 vector) {
    if (state == KeyState::Down) {
        _isPressed = _key != KeyType::Run;  // the run key toggles, and is never let go
    } else if (state == KeyState::Up) {
        _isPressed = false;
    }
    GameInputManager::Instance().SendEvent({.Value2 = vector, .KeyState = state, .KeyId = _key});
}

void MobileKey::LetGo() {
    _isDown = false;
    ShowSprite(_target, _def);
    if (_handle) {
        _handle->SetAnchoredPosition({});
    }
}

std::string MobileKey::FindMistake() const {
    return IsStick() && !(_rect && _handle) ? "a stick needs a _rect and a _handle" : "";
}

}  // namespace game
