#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

/// What a camera shows.
struct CameraView {
    Vec3 position;
    float angle = 0.0f;
    float halfHeight = 1.0f;
};

/// A virtual camera: it draws nothing, but proposes a view to the `CameraBrain`. That takes the
/// enabled rig of the highest priority, and of equal ones that which was enabled last.
///
/// Components beside it shape the view, in this order: `CameraFraming` and `CameraConfiner` move
/// the rig's object, and `CameraOffset` shifts the picture alone.
class CameraRig final : public Component {
public:
    static void Describe(Type<CameraRig>& type);

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    float HalfHeight() const { return _halfHeight; }
    void SetHalfHeight(float halfHeight) { _halfHeight = halfHeight; }

    /// What its framing keeps in view.
    Ref<Transform> Follow() const { return _follow; }
    void SetFollow(Ref<Transform> target) { _follow = target; }

    CameraView View() const;

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;

    void Step(float seconds, float aspect);

    /// The enabled rigs, the one enabled last at the back.
    static std::vector<Ref<CameraRig>>& Enabled();

    int _priority = 10;
    float _halfHeight = 5.0f;
    Ref<Transform> _follow;
    bool _isSettled = false;  ///< It has had a step since it was enabled.
};

/// Shifts what the rig beside it shows, after any confining: a shake is seen at a bound too.
class CameraOffset final : public Component {
public:
    static void Describe(Type<CameraOffset>& type);

    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }

private:
    Vec3 _offset;
};

}  // namespace engine
