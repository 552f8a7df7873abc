/*
 * Keeps a component's hooks in step with its state. `SetEnabled` only changes a flag and leaves
 * `Reconcile` to compare what is due with what has already been called. Presence needs a
 * transform, an active hierarchy and no pending destruction; running needs the enabled flag as
 * well. Routines depend on presence alone, so disabling a component leaves them going.
 */
#include "engine/object/component.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/routine_scheduler.h"

namespace engine {

SceneObject& Component::Owner() const {
    return _transform ? *_transform->_pose->owner : ThrowDestroyed();
}

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled != enabled) {
        _enabled = enabled;
        Reconcile();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && IsPresent();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsPresent()) {
        WriteLog(LogLevel::Error, "a routine cannot start on an inactive object", this);
        return {};
    }
    // Set before the start, because the routine runs to its first wait in there and may itself
    // call `StopAllRoutines`, which does nothing without the flag.
    _hasHostedRoutines = true;
    return Service<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (_hasHostedRoutines) {
        _hasHostedRoutines = false;
        Service<RoutineScheduler>().StopAll(*this);
    }
}

std::string Component::DebugName() const {
    return fmt::format("{}:{}", _transform ? Owner().Path() : "<destroyed>", GetType().Name());
}

void Component::Declare() {
    if (_standIn) {
        // Cleared ahead of the hook, so a repeated `Declare` does not reset values that content
        // has set since.
        _standIn = false;
        OnDeclared();
    }
}

bool Component::IsPresent() const {
    return _transform && Owner().IsActiveInHierarchy() && !_doomed;
}

SceneObject& Component::ThrowDestroyed() const {
    throw NullReference(fmt::format("used the object of a destroyed {}", GetType().Name()));
}

// Each hook may change anything, this component's state included, and come back here. So nothing
// is decided ahead of a hook: every step looks at the state as it is then.
void Component::Reconcile() {
    if (!IsPresent()) {
        StopAllRoutines();
    }
    // A call from inside `Awake` stops here, and the outer call settles the rest. If `Awake`
    // disables its component, neither `OnEnable` nor `OnDisable` follows.
    if (_waking) {
        return;
    }
    if (!_awake && IsPresent()) {
        // Marked before the call, so an `Awake` that throws is not tried again, and the component
        // is still enabled below.
        _awake = _waking = true;
        Guarded(this, [this] { Awake(); });
        _waking = false;
    }
    if (_running == IsActiveAndEnabled()) {
        return;
    }
    // Flipped before the hook, so a nested call sees the new state: an `OnEnable` that disables
    // its component gets `OnDisable` before it returns.
    _running = !_running;
    if (_running) {
        Service<Scene>().Enlist(*this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        Service<Scene>()._hasLingerers |= _listed;
        Guarded(this, [this] { OnDisable(); });
    }
}

}  // namespace engine
