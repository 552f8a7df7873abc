/*
 * Advances one rig per step and reports what it shows. Step lets framing move the object first and
 * the confiner correct the position that framing left, so the bound has the last word. View adds
 * the offset without writing it back to the transform, so a shift does not feed into the next
 * step.
 */
#include "engine/render/rigs/camera_rig.h"

#include "engine/object/describe.h"
#include "engine/render/rigs/camera_confiner.h"
#include "engine/render/rigs/camera_framing.h"

namespace engine {
namespace {

struct EnabledRigs {
    std::vector<Ref<CameraRig>> rigs;
};

template <class T>
const T* FindEnabled(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component.Get() : nullptr;
}

}  // namespace

void CameraRig::Describe(Type<CameraRig>& type) {
    type.Field("priority", &CameraRig::_priority)
        .Field("halfHeight", &CameraRig::_halfHeight)
        .Field("follow", &CameraRig::_follow);
}

CameraView CameraRig::View() const {
    const auto* offset = FindEnabled<CameraOffset>(Owner());
    const Transform& transform = GetTransform();
    return {transform.Position() + (offset ? offset->Offset() : Vec3()), transform.Angle(),
            _halfHeight};
}

void CameraRig::OnEnable() {
    _isSettled = false;
    Enabled().emplace_back(this);
}

void CameraRig::OnDisable() {
    std::erase(Enabled(), Ref(this));
}

void CameraRig::Step(float seconds, float aspect) {
    // A half height of 5 at an aspect of 2 gives a view of 20 by 10 units.
    const Vec2 viewSize = 2.0f * _halfHeight * Vec2(aspect, 1.0f);
    // The first step settles the rig even without framing or a target, so a target set later is
    // pursued, not snapped to.
    const bool wasSettled = std::exchange(_isSettled, true);
    if (const auto* framing = FindEnabled<CameraFraming>(Owner()); framing && _follow) {
        if (wasSettled) {
            framing->Pursue(*_follow, viewSize, seconds);
        } else {
            framing->SnapTo(*_follow);
        }
    }
    if (const auto* confiner = FindEnabled<CameraConfiner>(Owner())) {
        GetTransform().SetPosition(confiner->Confine(GetTransform().Position(), viewSize));
    }
}

std::vector<Ref<CameraRig>>& CameraRig::Enabled() {
    return Service<EnabledRigs>().rigs;
}

void CameraOffset::Describe(Type<CameraOffset>& type) {
    type.Field("offset", &CameraOffset::_offset);
}

}  // namespace engine
