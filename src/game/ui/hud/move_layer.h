#pragma once

#include "engine/math/vector.h"
#include "engine/ui/events/pointer_handlers.h"
#include "game/core/base_mono.h"

namespace game {

class IPlayerSceneTrigger;

/// The full-screen layer behind the HUD. A click or a held button on it walks the player to the
/// point of the level under the pointer, and a double click runs; the walk ends there, or at a
/// wall. A click on something that can be operated walks up to it and operates it, as the interact
/// key would there; a button held down only steers. Phones do without it.
class MoveLayer final : public BaseMono, public engine::PointerPressHandler {
public:
    using Thing = engine::Ref<IPlayerSceneTrigger>;

    bool IsHeld() const { return _isPressMouse; }
    bool IsDoubleClick() const { return _isMouseDouble; }

private:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override { RemoveGlobalEvent(); }

    void OnPointerDown(engine::UiPointerEvent& /*event*/) override;
    void OnPointerUp(engine::UiPointerEvent& /*event*/) override;
    void Release();

    /// Takes the point of the level under the pointer, and what stands there, as the goal.
    void Aim(engine::Vec2 pointer);
    void WalkToGoal();
    /// As the interact key would, if the role stands at it.
    static void Operate(const Thing& thing);

    float _doubleTime = 0.0f;  ///< Seconds since the last release.
    bool _startDoubleTime = false;
    bool _isMouseDouble = false;
    bool _isPressMouse = false;

    // The goal is kept in the level, so that a view that follows the walk does not carry it on.
    engine::Vec2 _aimedFrom;  ///< The pointer, in screen pixels, when the goal was taken.
    engine::Vec2 _goal;
    Thing _goalThing;
    bool _buttonDown = false;
    float _heldSeconds = 0.0f;
    bool _clicked = false;  ///< Let go of at once: a walk that ends at the thing operates it.
    Thing _reached;         ///< Before the click was over.
};

}  // namespace game
