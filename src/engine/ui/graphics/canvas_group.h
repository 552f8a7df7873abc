#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// Fades the graphics at and below its object, and can let the pointer pass through them. The
/// groups on one object multiply, like those above it.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    /// Clamped to 0..1. Graphics that cannot be seen still take the pointer.
    void SetAlpha(float alpha);

    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takes);

private:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void Invalidate();

    float _alpha = 1.0f;
    bool _takesPointer = true;
};

/// Hides what lies outside its rectangle, from the eye and from the pointer, for the graphics at
/// and below its object. A turned one clips to the upright rectangle around it.
class RectMask final : public UiComponent {
public:
    static void Describe(Type<RectMask>& type);

    Rect WorldBounds() const;

private:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnRectChanged() override { Invalidate(); }
    void Invalidate();

    Insets _padding;
};

}  // namespace engine
