#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/routine.h"
#include "engine/object/signal.h"
#include "engine/physics/contacts.h"
#include "game/mechanisms/pushbox/push_box_action.h"
#include "game/scene/actions/action_list_of.h"

namespace engine {
class Animator;
class Collider;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

/// A plate of a push-box room that the objects allowed on it press, after a hold time where it has
/// one. Its lists run when a press takes effect, when it is released and when something else
/// steps on it.
class PressurePlate : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<PressurePlate>& type);

    bool IsPress() const { return _isPress; }
    void SetIsPress(bool pressed);

    /// Raised when a press takes effect; true the first time.
    engine::Signal<bool> OnPressEvt;
    engine::Signal<> OnUnPressEvt;

protected:
    virtual void OnPressChanged();
    virtual void OnPress();
    virtual void OnUnPress();
    virtual void DoPlayAnimation();

private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// The collider's object or the one above it that may press the plate, or null.
    engine::Ref<engine::SceneObject> AllowedObjectOf(const engine::Collider& collider) const;
    static void TellPressure(const engine::SceneObject& object, bool entered);
    void DoPress();
    void ShowProgress(float fraction);
    void HideProgress();
    void PlayAnimatorState(std::string_view state);
    engine::Routine Hold();

    std::vector<engine::Ref<engine::SceneObject>> _allowTargets;
    std::vector<engine::Ref<engine::Collider>> _enters;
    float _delay = 0.0f;
    engine::RoutineHandle _delayCoroutine;
    bool _isHolding = false;
    engine::Ref<engine::SceneObject> _fail;
    bool _isPress = false;
    bool _isFirstTrigger = false;
    engine::Ref<engine::Animator> _animator;
    bool _useFirstPress = false;
    ActionListOf<PushBoxAction> _onFirstPress;
    ActionListOf<PushBoxAction> _onPress;
    ActionListOf<PushBoxAction> _onUnPress;
    ActionListOf<PushBoxAction> _onFalfPress;
    engine::Ref<engine::SceneObject> _progress;
    engine::Ref<engine::RectTransform> _highLine;
    engine::Vec2 _size;
};

/// Runs its lists when all of its plates are pressed, and when one of them is released again.
class PressurePlateGroup final : public engine::Component {
public:
    static void Describe(engine::Type<PressurePlateGroup>& type);

    bool IsPress() const { return _isPress; }

private:
    void Awake() override;

    void OnPlatePressed();
    void OnPlateReleased();

    std::vector<engine::Ref<PressurePlate>> _pressure;
    ActionListOf<PushBoxAction> _onPress;
    ActionListOf<PushBoxAction> _onUnPress;
    bool _isPress = false;
};
}  // namespace game
