/*
 * Builds lines out of ribs and fills the space between neighbouring ones with quads. A
 * LineRenderer first traces its points into world space, then lays a left and a right rib at each
 * and joins them to the pair before. A LineSegment instead sends its ribs once around the outline,
 * which rounds the ends. Both work on world positions, so the object's scale does not change their
 * widths.
 */
#include "engine/render/line_renderer.h"

#include "engine/object/describe.h"

namespace engine {

namespace {

/// A cut from the middle of a line to one edge: solid at first, then fading over one pixel.
struct Rib {
    Vertex middle, solid, edge;
};

/// `outward` is longer than 1 at a corner. A line thinner than a pixel is drawn fainter instead.
Rib MakeRib(const DrawList& list, Vec2 middle, Vec2 outward, float width, Color color) {
    const float pixel = 1.0f / list.PixelsPerUnit();
    // Half of the fading pixel lies inside the stated width and half outside. With 100 pixels to a
    // unit, a width of 0.05 is solid to 0.02 from the middle and gone at 0.03.
    const float solid = std::max(width - pixel, 0.0f) * 0.5f;
    color.a *= Clamp01(width / pixel);
    return {{middle, {}, color},
            {middle + outward * solid, {}, color},
            {middle + outward * (solid + pixel), {}, color.WithAlpha(0.0f)}};
}

void Join(DrawList& list, const Paint& paint, const Rib& a, const Rib& b) {
    list.AddQuads(paint, std::array{a.middle, a.solid, b.solid, b.middle,  //
                                    a.solid, a.edge, b.edge, b.solid});
}

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// The way to the left edge at a point, such that both of its stretches keep their width.
Vec2 Mitre(std::span<const Vec2> path, std::size_t index) {
    constexpr float kLongest = 2.0f;
    // At either end of the path both stretches are the one there is. With three points, index 1
    // takes stretches 0 and 1, and index 2 takes 1 twice. The path needs two points, or the
    // subtraction below wraps around.
    const std::size_t before = index == 0 ? 0 : index - 1;
    const std::size_t after = std::min(index, path.size() - 2);
    const Vec2 in = Normalized(path[before + 1] - path[before]);
    const Vec2 along = Normalized(in + Normalized(path[after + 1] - path[after]));
    // Where the line turns straight back, the two directions cancel out and the incoming one
    // decides alone.
    if (along == Vec2()) {
        return LeftOf(in);
    }
    // The dot product is the cosine of half the turn: a right angle stretches the mitre to 1.41.
    // Turns beyond 120 degrees would make long spikes, so they stop at `kLongest`.
    return LeftOf(along) / std::max(glm::dot(along, in), 1.0f / kLongest);
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::_points)
        .Field("worldSpace", &LineRenderer::_worldSpace)
        .Field("startWidth", &LineRenderer::_startWidth)
        .Field("endWidth", &LineRenderer::_endWidth)
        .Field("startColor", &LineRenderer::_startColor)
        .Field("endColor", &LineRenderer::_endColor);
}

void LineRenderer::SetWidths(float start, float end) {
    _startWidth = start;
    _endWidth = end;
}

void LineRenderer::SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
}

void LineRenderer::Draw(DrawList& list) {
    const float length = TracePath();
    if (_path.size() < 2) {
        return;
    }
    const Paint paint{nullptr, GetMaterial()};
    Rib lastLeft, lastRight;
    float covered = 0.0f;
    for (std::size_t i = 0; i < _path.size(); ++i) {
        covered += i == 0 ? 0.0f : Distance(_path[i - 1], _path[i]);
        // Goes by length, not by the number of points: points at 0, 1 and 4 get shares of 0, 0.25
        // and 1.
        const float width = Lerp(_startWidth, _endWidth, covered / length);
        const Color color = Lerp(_startColor, _endColor, covered / length);
        const Vec2 outward = Mitre(_path, i);
        const Rib left = MakeRib(list, _path[i], outward, width, color);
        const Rib right = MakeRib(list, _path[i], -outward, width, color);
        if (i > 0) {
            Join(list, paint, lastLeft, left);
            Join(list, paint, lastRight, right);
        }
        lastLeft = left;
        lastRight = right;
    }
}

float LineRenderer::TracePath() {
    constexpr float kShortestStretch = 1e-4f;
    const Affine toWorld = _worldSpace ? Affine() : GetTransform().LocalToWorld();
    float length = 0.0f;
    _path.clear();
    for (const Vec2& point : _points) {
        const Vec2 next = toWorld.TransformPoint(point);
        const float stretch = _path.empty() ? 0.0f : Distance(_path.back(), next);
        // Measured from the last point kept, so small steps add up until one counts. `Mitre` needs
        // the gap, as a stretch of no length has no direction.
        if (_path.empty() || stretch > kShortestStretch) {
            _path.push_back(next);
            length += stretch;
        }
    }
    return length;
}

void DescribeEnum(Enum<LineColorMode>& type) {
    type.Sequence({"Single", "Double"});
}

void LineSegment::Describe(Type<LineSegment>& type) {
    type.Base<Renderer>()
        .Field("start", &LineSegment::_start)
        .Field("end", &LineSegment::_end)
        .Field("thickness", &LineSegment::_thickness)
        .Field("colorMode", &LineSegment::_colorMode)
        .Field("color", &LineSegment::_color)
        .Field("endColor", &LineSegment::_endColor);
}

void LineSegment::Draw(DrawList& list) {
    constexpr int kCapSteps = 8;
    const Vec2 start = GetTransform().TransformPoint(_start);
    const Vec2 end = GetTransform().TransformPoint(_end);
    const Vec2 along = Normalized(end - start);
    // A stroke of no length has no direction. Any will do, and the two caps then make a round dot.
    const Vec2 left = LeftOf(along == Vec2() ? Vec2(1.0f, 0.0f) : along);
    const Color endColor = _colorMode == LineColorMode::Double ? _endColor : _color;

    // Once around the stroke: half a turn about its start, then half a turn about its end.
    const auto ribAt = [&](int step) {
        const bool atEnd = step > kCapSteps;
        // Steps 8 and 9 both turn by 180 degrees, one at the start and one at the end, so the join
        // between them is a long side of the stroke.
        const Vec2 outward = Rotated(left, (atEnd ? step - 1 : step) * 180.0f / kCapSteps);
        return MakeRib(list, atEnd ? end : start, outward, _thickness, atEnd ? endColor : _color);
    };
    constexpr int kRibs = 2 * (kCapSteps + 1);
    const Paint paint{nullptr, GetMaterial()};
    // Beginning with the final rib closes the outline: the first join is the other long side.
    Rib last = ribAt(kRibs - 1);
    for (int step = 0; step < kRibs; ++step) {
        const Rib rib = ribAt(step);
        Join(list, paint, last, rib);
        last = rib;
    }
}

}  // namespace engine
