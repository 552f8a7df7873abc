/*
 * Drives a camera from the enabled rigs. Each step moves them all, picks the one of highest
 * priority, and gives the camera its view or a blend towards it. `_shown` keeps the last view
 * given, from which the next blend starts.
 */
#include "engine/render/rigs/camera_brain.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"

namespace engine {

void CameraBlend::Describe(Type<CameraBlend>& type) {
    type.Field("style", &CameraBlend::style).Field("seconds", &CameraBlend::seconds);
}

void DescribeEnum(Enum<CameraBlend::Style>& type) {
    type.Sequence({"Cut", "Linear", "EaseInOut"});
}

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Field("defaultBlend", &CameraBrain::_defaultBlend).Field("manual", &CameraBrain::_manual);
}

void CameraBrain::Step() {
    Camera& camera = *Owner().GetComponent<Camera>();
    Ref<CameraRig> foremost;
    for (const Ref<CameraRig>& rig : CameraRig::Enabled()) {
        rig->Step(Time::Delta(), camera.Aspect());
        // On equal priority the later rig in the list wins.
        if (!foremost || rig->Priority() >= foremost->Priority()) {
            foremost = rig;
        }
    }
    if (foremost != _live) {
        SwitchTo(foremost);
    }
    if (!_live) {
        return;
    }

    _shown = _blend ? BlendInto(_live->View(), Time::Delta()) : _live->View();
    GetTransform().SetPosition(_shown->position);
    GetTransform().SetAngle(_shown->angle);
    camera.SetHalfHeight(_shown->halfHeight);
}

void CameraBrain::LateUpdate() {
    if (!_manual) {
        Step();
    }
}

void CameraBrain::SwitchTo(Ref<CameraRig> rig) {
    const bool cuts = _defaultBlend.style == CameraBlend::Style::Cut || _defaultBlend.seconds <= 0;
    // Before the first view there is nothing to blend from. With no rig left, `Step` returns early
    // and the camera stays where it is.
    if (cuts || !rig || !_shown) {
        _blend.reset();
    } else {
        // A switch in mid-blend starts from the mixed view on screen, which belongs to no single
        // rig, so it follows none. `_live` must still be the old rig here.
        _blend = RunningBlend{_defaultBlend, _blend ? nullptr : _live, *_shown};
    }
    _live = rig;
}

CameraView CameraBrain::BlendInto(const CameraView& view, float seconds) {
    RunningBlend& blend = *_blend;
    blend.elapsed += seconds;
    if (blend.elapsed >= blend.how.seconds) {
        _blend.reset();
        return view;
    }
    // Once the old rig is disabled, the last view read from it stays the start.
    if (blend.from && blend.from->IsActiveAndEnabled()) {
        blend.fromView = blend.from->View();
    }

    // `SwitchTo` begins no blend of zero seconds, so the division holds. At 0.5 of 2 seconds this
    // is 0.25, which easing turns into about 0.16.
    const float linear = blend.elapsed / blend.how.seconds;
    const bool eases = blend.how.style == CameraBlend::Style::EaseInOut;
    const float t = eases ? glm::smoothstep(0.0f, 1.0f, linear) : linear;
    const CameraView& from = blend.fromView;
    return {Lerp(from.position, view.position, t),
            from.angle + DeltaAngle(from.angle, view.angle) * t,
            Lerp(from.halfHeight, view.halfHeight, t)};
}

}  // namespace engine
