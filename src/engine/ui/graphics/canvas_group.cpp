/*
 * Passes changes in a group's or a mask's settings on to the canvases that depend on them. Nothing
 * is faded or clipped here: a change only has the canvases below the owner marked as stale.
 */
#include "engine/ui/graphics/canvas_group.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("takesPointer", &CanvasGroup::TakesPointer, &CanvasGroup::SetTakesPointer);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped values are compared, so going from 1 to 1.5 stores 1 again and invalidates nothing.
    if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha)) {
        Invalidate();
    }
}

void CanvasGroup::SetTakesPointer(bool takes) {
    if (std::exchange(_takesPointer, takes) != takes) {
        Invalidate();
    }
}

void CanvasGroup::Invalidate() {
    Canvas::InvalidateAllBelow(Owner());
}

void RectMask::Describe(Type<RectMask>& type) {
    type.Field("padding", &RectMask::_padding, &RectMask::Invalidate);
}

Rect RectMask::WorldBounds() const {
    // The padding comes off in local space, so it scales and turns with the object.
    const Rect inner = _padding.Shrink(GetRectTransform().LocalRect());
    return GetTransform().LocalToWorld().TransformBounds(inner);
}

void RectMask::Invalidate() {
    Canvas::InvalidateAllBelow(Owner());
}

}  // namespace engine
