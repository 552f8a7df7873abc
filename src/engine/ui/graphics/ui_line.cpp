/*
 * Turns a stroke into quads: one for the body and a fan of triangles for each round end. The
 * setters and the described fields mark the mesh invalid, and BuildMesh then works everything out
 * from the two points, the thickness and the fill, so no geometry is kept here between builds. A
 * partial fill moves the far end, cap included, toward the start.
 */
#include "engine/ui/graphics/ui_line.h"

#include <cmath>
#include <numbers>

#include "engine/object/describe.h"

namespace engine {

namespace {

/// Steps of each half circle at the ends.
constexpr int kCapSteps = 8;

/// A triangle as a quad whose last two corners are one.
void AddTriangle(std::vector<Vertex>& quads, Vec2 a, Vec2 b, Vec2 c, Color color) {
    for (const Vec2& corner : {a, b, c, c}) {
        quads.push_back({corner, {0.5f, 0.5f}, color});
    }
}

/// Half a circle about `centre`, bulging along `outward`.
void AddCap(std::vector<Vertex>& quads, Vec2 centre, Vec2 outward, float radius, Color color) {
    // The sweep begins a quarter turn before `outward` and covers half a turn: for an `outward` of
    // (1, 0) it runs from -90 to 90 degrees in steps of 22.5.
    const float start = std::atan2(outward.y, outward.x) - std::numbers::pi_v<float> / 2.0f;
    Vec2 previous = centre + radius * Vec2{std::cos(start), std::sin(start)};
    for (int step = 1; step <= kCapSteps; ++step) {
        const float angle = start + std::numbers::pi_v<float> * static_cast<float>(step) /
                                        static_cast<float>(kCapSteps);
        const Vec2 next = centre + radius * Vec2{std::cos(angle), std::sin(angle)};
        AddTriangle(quads, centre, previous, next, color);
        previous = next;
    }
}

}  // namespace

void UiLine::Describe(Type<UiLine>& type) {
    type.Base<Graphic>()
        .Field("start", &UiLine::_start, &UiLine::InvalidateMesh)
        .Field("end", &UiLine::_end, &UiLine::InvalidateMesh)
        .Field("thickness", &UiLine::_thickness, &UiLine::InvalidateMesh)
        .Property("fill", &UiLine::Fill, &UiLine::SetFill);
}

void UiLine::SetPoints(Vec2 start, Vec2 end) {
    _start = start;
    _end = end;
    InvalidateMesh();
}

void UiLine::SetThickness(float thickness) {
    _thickness = thickness;
    InvalidateMesh();
}

void UiLine::SetFill(float fill) {
    // Both sides are clamped, so setting 1.5 on a full line changes nothing and keeps the mesh.
    if (std::exchange(_fill, Clamp01(fill)) != Clamp01(fill)) {
        InvalidateMesh();
    }
}

void UiLine::BuildMesh(Mesh& mesh) {
    const float radius = _thickness / 2.0f;
    if (_fill <= 0.0f || radius <= 0.0f) {
        return;
    }
    const Vec2 end = Lerp(_start, _end, _fill);
    const Vec2 along = end - _start;
    const float length = Length(along);
    // A stroke of no length is a dot: its two caps make the circle.
    const Vec2 direction = length > 0.0f ? along / length : Vec2{1.0f, 0.0f};
    const Vec2 side = Vec2{-direction.y, direction.x} * radius;
    const Color color = GetColor();
    std::vector<Vertex> quads;
    // One body quad and eight per cap make 17 quads, or 68 vertices, so the vector does not grow
    // while it is filled.
    quads.reserve(4 * (1 + 2 * kCapSteps));
    for (const Vec2& corner : {_start - side, _start + side, end + side, end - side}) {
        quads.push_back({corner, {0.5f, 0.5f}, color});
    }
    AddCap(quads, _start, -direction, radius, color);
    AddCap(quads, end, direction, radius, color);
    mesh.push_back({nullptr, std::move(quads)});
}

}  // namespace engine
