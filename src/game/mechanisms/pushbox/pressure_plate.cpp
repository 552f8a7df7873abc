/*
 * Turns trigger contacts into the pressed and released states of a plate, and the states of
 * several plates into one for a group. An allowed collider leads through SetIsPress and
 * OnPressChanged to OnPress, which calls DoPress at once or after Hold has run its time. DoPress
 * and OnUnPress raise the plate's signal before running its own list, so a listening group reacts
 * first. The group keeps no count: on each signal it asks its plates for IsPress again.
 */
#include "game/mechanisms/pushbox/pressure_plate.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/boot/main_game.h"
#include "game/core/log.h"
#include "game/mechanisms/pushbox/statue.h"

namespace game {

void PushBoxAction::Describe(engine::Type<PushBoxAction>& type) {
    type.Base<BaseAction>();
}

// The plate

void PressurePlate::Describe(engine::Type<PressurePlate>& type) {
    using Self = PressurePlate;
    type.Field("_allowTargets", &Self::_allowTargets)
        .Field("_delay", &Self::_delay)
        .Field("_useFirstPress", &Self::_useFirstPress)
        .Field("_onFirstPress", &Self::_onFirstPress)
        .Field("_onPress", &Self::_onPress)
        .Field("_onUnPress", &Self::_onUnPress)
        .Field("_onFalfPress", &Self::_onFalfPress)
        .Field("_progress", &Self::_progress);
}

void PressurePlate::Awake() {
    _animator = Owner().GetComponentInChildren<engine::Animator>();
    for (ActionList* list : {&_onPress, &_onUnPress, &_onFirstPress, &_onFalfPress}) {
        list->BindTarget(this);
        list->OnInitialize();
    }
    if (_progress) {
        if (const auto bar = _progress->Find("Progress")) {
            _highLine = bar->GetComponent<engine::RectTransform>();
        }
        // The full size is read once, before ShowProgress first shrinks the bar, because each
        // later width is a fraction of it.
        if (_highLine) {
            _size = _highLine->Size();
        }
        _progress->SetActive(false);
    }
}

// Climbs from the collider's object through its parents, so a collider on a child of an allowed
// box counts as the box. The nearest allowed object wins.
engine::Ref<engine::SceneObject> PressurePlate::AllowedObjectOf(
    const engine::Collider& collider) const {
    for (engine::Ref<engine::SceneObject> object = &collider.Owner(); object;
         object = object->Parent()) {
        if (std::ranges::find(_allowTargets, object) != _allowTargets.end()) {
            return object;
        }
    }
    return nullptr;
}

void PressurePlate::TellPressure(const engine::SceneObject& object, bool entered) {
    for (const engine::Pin<engine::Component>& component : object.Components()) {
        if (auto* callback = dynamic_cast<IPressureCallback*>(component.Get())) {
            entered ? callback->OnEnterPressure() : callback->OnExitPressure();
        }
    }
}

void PressurePlate::OnTriggerEnter(engine::Collider& other) {
    if (const engine::Ref<engine::SceneObject> allowed = AllowedObjectOf(other)) {
        // Colliders are counted, not objects: a box with two colliders presses on the first entry
        // and releases only when both have left.
        _enters.push_back(&other);
        if (_enters.size() == 1 && !_isPress) {
            SetIsPress(true);
        }
        TellPressure(*allowed, true);
    } else if (!_fail) {
        // One object that isn't allowed is remembered at a time; others are ignored until it
        // leaves. The half-press list runs even on a pressed plate, but the animation is left
        // alone there.
        _fail = &other.Owner();
        if (!_isPress) {
            PlayAnimatorState("halfopen");
        }
        _onFalfPress.DoAction();
    }
}

void PressurePlate::OnTriggerExit(engine::Collider& other) {
    // Asks the record of entries, not AllowedObjectOf, so a collider that was let in is removed
    // even if its parents have changed since.
    if (std::ranges::find(_enters, engine::Ref<engine::Collider>(&other)) != _enters.end()) {
        std::erase(_enters, engine::Ref<engine::Collider>(&other));
        if (_enters.empty() && _isPress) {
            SetIsPress(false);
        }
        if (const engine::Ref<engine::SceneObject> allowed = AllowedObjectOf(other)) {
            TellPressure(*allowed, false);
        }
    } else if (_fail.Get() == &other.Owner()) {
        _fail = nullptr;
        if (!_isPress) {
            PlayAnimatorState("halfclose");
        }
    }
}

void PressurePlate::SetIsPress(bool pressed) {
    if (pressed != _isPress) {
        // Stored before the handlers run, because a group reads IsPress() from inside the signals
        // they raise. It is already true while Hold is still counting.
        _isPress = pressed;
        OnPressChanged();
    }
}

void PressurePlate::OnPressChanged() {
    Log::Info(fmt::format("压力改变:{}", _isPress), this);
    if (_isPress) {
        OnPress();
    } else {
        OnUnPress();
    }
    // Runs after the handlers and reads _isPress afresh, so if an action has flipped the plate
    // meanwhile, the animation shows the newer state.
    DoPlayAnimation();
}

void PressurePlate::DoPlayAnimation() {
    PlayAnimatorState(_isPress ? "open" : "close");
}

void PressurePlate::PlayAnimatorState(std::string_view state) {
    if (_animator) {
        _animator->Play(state);
    }
}

void PressurePlate::OnPress() {
    if (_delay <= 0.0f) {
        DoPress();
    } else if (!_isHolding) {
        _delayCoroutine = StartRoutine(Hold());
    }
}

engine::Routine PressurePlate::Hold() {
    _isHolding = true;
    ShowProgress(0.0f);
    float count = 0.0f;
    // OnPress starts this only for a positive _delay, so the division is valid and at least one
    // frame passes. With a delay of 2 seconds, a count of 0.5 fills a quarter of the bar; 2.1 is
    // capped at full.
    while (count < _delay) {
        co_await engine::NextFrame();
        count += MainGame::DeltaTime();
        ShowProgress(std::min(count / _delay, 1.0f));
    }
    HideProgress();
    // Cleared before DoPress, so that a release caused by the press's own actions doesn't stop the
    // routine that is running them.
    _isHolding = false;
    _delayCoroutine = {};
    DoPress();
}

void PressurePlate::ShowProgress(float fraction) {
    if (_progress) {
        _progress->SetActive(true);
    }
    if (_highLine) {
        _highLine->SetSize({_size.x * fraction, _size.y});
    }
}

void PressurePlate::HideProgress() {
    if (_progress) {
        _progress->SetActive(false);
    }
}

void PressurePlate::DoPress() {
    // Read and set before anything is called, so a press nested in these actions is no longer the
    // first. With _useFirstPress, the first press runs _onFirstPress instead of _onPress, not
    // both.
    const bool first = !_isFirstTrigger;
    _isFirstTrigger = true;
    OnPressEvt.Emit(first);
    if (first && _useFirstPress) {
        _onFirstPress.DoAction();
    } else {
        _onPress.DoAction();
    }
}

void PressurePlate::OnUnPress() {
    OnUnPressEvt.Emit();
    _onUnPress.DoAction();
    // A release during the hold cancels it, so DoPress never happens for that contact. The stopped
    // routine can't hide its bar, hence the call below.
    if (_isHolding) {
        _delayCoroutine.Stop();
        _delayCoroutine = {};
        _isHolding = false;
    }
    HideProgress();
}

// The group

void PressurePlateGroup::Describe(engine::Type<PressurePlateGroup>& type) {
    type.Field("_pressure", &PressurePlateGroup::_pressure)
        .Field("_onPress", &PressurePlateGroup::_onPress)
        .Field("_onUnPress", &PressurePlateGroup::_onUnPress);
}

void PressurePlateGroup::Awake() {
    for (ActionList* list : {&_onPress, &_onUnPress}) {
        list->BindTarget(this);
        list->OnInitialize();
    }
    for (const engine::Ref<PressurePlate>& plate : _pressure) {
        if (plate) {
            plate->OnPressEvt.Connect(*this, [this](bool) { OnPlatePressed(); });
            plate->OnUnPressEvt.Connect(*this, [this] { OnPlateReleased(); });
        }
    }
}

void PressurePlateGroup::OnPlatePressed() {
    // A null entry counts as not pressed, so a group that has one never becomes pressed.
    const bool all = std::ranges::all_of(_pressure, [](const engine::Ref<PressurePlate>& plate) {
        return plate && plate->IsPress();
    });
    if (!_isPress && all) {
        _isPress = true;
        _onPress.DoAction();
    }
}

void PressurePlateGroup::OnPlateReleased() {
    const bool any = std::ranges::any_of(_pressure, [](const engine::Ref<PressurePlate>& plate) {
        return !plate || !plate->IsPress();
    });
    // _isPress limits the list to one run per change: when two of three pressed plates are
    // released in turn, only the first release runs it.
    if (_isPress && any) {
        _isPress = false;
        _onUnPress.DoAction();
    }
}

}  // namespace game
