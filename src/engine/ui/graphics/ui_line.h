#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// One straight stroke in a canvas, between two points of its object's space (the space of its
/// rectangle's pivot), in canvas units, with round ends. It takes no pointer.
class UiLine final : public Graphic {
public:
    static void Describe(Type<UiLine>& type);

    Vec2 StartPoint() const { return _start; }
    Vec2 EndPoint() const { return _end; }
    void SetPoints(Vec2 start, Vec2 end);
    float Thickness() const { return _thickness; }
    void SetThickness(float thickness);

    /// How much of it shows, from its start, clamped to 0..1: how a stroke is drawn in.
    float Fill() const { return _fill; }
    void SetFill(float fill);

    bool IsHitAt(Vec2 /*world*/) const override { return false; }

private:
    void BuildMesh(Mesh& mesh) override;

    Vec2 _start;
    Vec2 _end;
    float _thickness = 6.0f;
    float _fill = 1.0f;
};

}  // namespace engine
