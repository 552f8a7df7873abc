#pragma once

#include "engine/object/scene_object.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

/// A component that works on its object's rectangle.
class UiComponent : public Component {
public:
    /// See `RectTransform::Of`.
    RectTransform& GetRectTransform() const {
        if (!_rectTransform) {
            _rectTransform = RectTransform::Of(Owner());
        }
        return *_rectTransform;
    }

protected:
    /// An override must call it.
    void OnFieldsSet() override { GetRectTransform(); }

    /// The size or the pivot has changed. Like the scene's notices, this comes at any time.
    virtual void OnRectChanged() {}

private:
    friend class RectTransform;

    mutable Ref<RectTransform> _rectTransform;
};

/// Calls `visit` with each enabled component of a class or an interface on an object, be it active
/// or not, in their order, until it returns true. Returns the one where it stopped.
template <class T, class Visit>
T* VisitEnabled(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        const bool isOn =
            object.IsActiveInHierarchy() ? component->IsActiveAndEnabled() : component->IsEnabled();
        if (T* match = isOn ? dynamic_cast<T*>(component.Get()) : nullptr; match && visit(*match)) {
            return match;
        }
    }
    return nullptr;
}

/// The first enabled component of a class or an interface on an object, be it active or not.
template <class T>
T* FindEnabled(const SceneObject& object) {
    return VisitEnabled<T>(object, [](const T&) { return true; });
}

}  // namespace engine
