#pragma once

#include <cstdint>

#include "engine/object/ref.h"
#include "engine/object/routine.h"

namespace engine {

class SceneObject;
class Transform;
template <class T>
class Type;

/// A behaviour or a piece of data on a scene object. Derive from it and override the hooks that
/// you need; a hook that a class does not override is never called and costs nothing.
///
/// A constructor only sets defaults: it also runs for templates, which never wake.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// Both throw on a destroyed component that a `Pin` has kept.
    SceneObject& Owner() const;
    Transform& GetTransform() const {
        if (!_transform) {
            ThrowDestroyed();
        }
        return *_transform;
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy, and not about to be destroyed.
    bool IsActiveAndEnabled() const;

    /// Whether `Awake` has been called.
    bool IsAwake() const { return _awake; }

    /// Runs the routine to its first wait, with this component as its host. It lives until it
    /// ends or is stopped, or until the host is destroyed or its object deactivated. The handle is
    /// null if it is over already; on an inactive object it is refused with an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    std::string DebugName() const override;

    /// Whether the engine added it because another component needs one and content declared none,
    /// as the rectangle that lets a UI object fill its parent. Copies are stand-ins too.
    bool IsStandIn() const { return _standIn; }
    /// Content declares it, as a template that lists it does: a stand-in first takes the defaults
    /// of a declared one, so that only the content's own values tell.
    void Declare();

protected:
    void MarkStandIn() { _standIn = true; }
    /// A stand-in has been declared, and its content's values come next.
    virtual void OnDeclared() {}

    /// All fields and references of a template or of a copy are set (root before children), or the
    /// component was added to an object of the scene. This runs before `Awake`, on inactive
    /// objects too: use it only to derive data from data.
    virtual void OnFieldsSet() {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}

    /// Only for a component that has woken. References to it still work here.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}

    // The notices below are for modules that mirror the scene. They come whether or not the
    // component is awake or enabled, and must not change the hierarchy or anything's activity.

    /// The world pose is stale. No further notice comes until somebody has read the world pose.
    virtual void OnTransformChanged() {}

    /// The object has a new parent. Comes before `OnHierarchyChanged`.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

    /// The object or one of its ancestors has a new parent.
    virtual void OnHierarchyChanged() {}

    /// A child came, went, changed its place or was activated or deactivated.
    virtual void OnChildrenChanged() {}

    virtual void OnLayerChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Transform;
    friend class RoutineScheduler;
    friend class Copier;
    template <class T>
    friend class Type;

    enum Hook { kFixedUpdate, kUpdate, kLateUpdate, kStart, kTransformChanged };
    static constexpr int kPhaseHooks = 3;

    /// Accepts a hook only as `Component` itself declares it.
    static void IsInherited(void (Component::*)());

    /// One bit for each `Hook` that `T` overrides. An override that cannot be named is one too.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        return !requires { IsInherited(&T::FixedUpdate); } << kFixedUpdate | !requires {
            IsInherited(&T::Update);
        } << kUpdate | !requires { IsInherited(&T::LateUpdate); } << kLateUpdate | !requires {
            IsInherited(&T::Start);
        } << kStart | !requires { IsInherited(&T::OnTransformChanged); } << kTransformChanged;
    }

    bool Uses(Hook hook) const { return (_hooks >> hook & 1) != 0; }
    [[noreturn]] SceneObject& ThrowDestroyed() const;

    /// On an active object and not about to be destroyed, whether enabled or not.
    bool IsPresent() const;

    /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` are due.
    void Reconcile();

    std::uint8_t _hooks = 0;
    bool _enabled : 1 = true;
    bool _awake : 1 = false;
    bool _waking : 1 = false;   ///< Inside `Awake`.
    bool _running : 1 = false;  ///< Between `OnEnable` and `OnDisable`.
    bool _started : 1 = false;
    bool _listed : 1 = false;  ///< In the lists of its phases, where it lingers once disabled.
    bool _doomed : 1 = false;
    bool _finished : 1 = false;  ///< `OnDestroy` is no longer due.
    bool _hasHostedRoutines : 1 = false;
    bool _standIn : 1 = false;
    // The owner is reached through the transform, which knows it: one pointer less on every
    // component keeps a small one within a cache line.
    Transform* _transform = nullptr;
};

}  // namespace engine
