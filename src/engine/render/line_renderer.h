#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A line through any number of points, with smooth edges. Its widths are in world units.
class LineRenderer final : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::span<const Vec2> points) { _points.assign(points.begin(), points.end()); }
    /// New points lie at the origin.
    void SetPointCount(int count) { _points.resize(std::max(count, 0)); }
    /// Throws for an index out of range.
    void SetPoint(int index, Vec2 point) { _points.at(index) = point; }

    /// Whether the points are in the world, as they are at first, or move with the object.
    void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }

    void SetWidths(float start, float end);
    void SetColors(Color start, Color end);

    void Draw(DrawList& list) override;

private:
    /// Fills `_path` with the points in the world, leaving out repeats, and gives its length.
    float TracePath();

    std::vector<Vec2> _points;
    bool _worldSpace = true;
    float _startWidth = 0.05f;
    float _endWidth = 0.05f;
    Color _startColor;
    Color _endColor;
    std::vector<Vec2> _path;  ///< Kept for its memory.
};

enum class LineColorMode { Single, Double };
void DescribeEnum(Enum<LineColorMode>& type);

/// One straight stroke with round ends, between two points of its object's space. Its thickness is
/// in world units.
class LineSegment final : public Renderer {
public:
    static void Describe(Type<LineSegment>& type);

    Vec2 StartPoint() const { return _start; }
    void SetStartPoint(Vec2 start) { _start = start; }
    Vec2 EndPoint() const { return _end; }
    void SetEndPoint(Vec2 end) { _end = end; }
    float Thickness() const { return _thickness; }
    void SetThickness(float thickness) { _thickness = thickness; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// With `Double`, the colour turns into the end colour along the stroke.
    LineColorMode ColorMode() const { return _colorMode; }
    void SetColorMode(LineColorMode mode) { _colorMode = mode; }
    void SetEndColor(Color color) { _endColor = color; }

    void Draw(DrawList& list) override;

private:
    Vec2 _start;
    Vec2 _end{1.0f, 0.0f};
    float _thickness = 0.05f;
    LineColorMode _colorMode = LineColorMode::Single;
    Color _color;
    Color _endColor;
};

}  // namespace engine
