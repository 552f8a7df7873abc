#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "game/core/base_mono.h"

namespace game {

/// The full-screen layer behind the HUD. Holding the mouse on it walks the player there, and a
/// double click runs. Phones do without it.
class MoveLayer final : public BaseMono, public engine::PointerPressHandler {
public:
    bool IsHeld() const { return _isPressMouse; }
    bool IsDoubleClick() const { return _isMouseDouble; }

private:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override { RemoveGlobalEvent(); }

    void OnPointerDown(engine::UiPointerEvent& event) override;
    void OnPointerUp(engine::UiPointerEvent& /*event*/) override { Release(); }
    void Release();

    float _doubleTime = 0.0f;  ///< Seconds since the last release.
    bool _startDoubleTime = false;
    bool _isMouseDouble = false;
    bool _isPressMouse = false;
};

}  // namespace game
