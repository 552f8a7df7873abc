/*
 * Cuts each quad against a line and turns the polygon that is left back into quads. `KeepSide`
 * makes one such cut, and `KeepSector` chains two of them to leave a wedge.
 */
#include "engine/ui/graphics/quad_cutting.h"

namespace engine {

namespace {

constexpr std::size_t kCorners = std::tuple_size_v<Quad>;

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
            Lerp(from.color, to.color, t)};
}

void AppendFan(std::vector<Vertex>& quads, std::span<const Vertex> polygon) {
    // Each step joins two triangles of the fan. Five corners give 0,1,2,3 and then 0,3,4,4, a
    // triangle; fewer than three give nothing.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        const std::size_t last = std::min(i + 2, polygon.size() - 1);
        quads.insert(quads.end(), {polygon[0], polygon[i], polygon[i + 1], polygon[last]});
    }
}

}  // namespace

std::vector<Vertex> KeepSide(std::span<const Vertex> quads, Vec2 point, Vec2 inward) {
    std::vector<Vertex> kept;
    std::vector<Vertex> polygon;
    for (std::size_t first = 0; first + kCorners <= quads.size(); first += kCorners) {
        polygon.clear();
        for (std::size_t corner = 0; corner < kCorners; ++corner) {
            const Vertex& from = quads[first + corner];
            const Vertex& to = quads[first + (corner + 1) % kCorners];
            const float fromDepth = glm::dot(from.position - point, inward);
            const float toDepth = glm::dot(to.position - point, inward);
            if (fromDepth >= 0.0f) {
                polygon.push_back(from);
            }
            // The signs must differ strictly, so a corner on the line is not added twice. Depths
            // of 3 and -1 cut the edge at 3/4.
            if (fromDepth * toDepth < 0.0f) {
                polygon.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
            }
        }
        AppendFan(kept, polygon);
    }
    return kept;
}

std::vector<Vertex> KeepSector(std::span<const Vertex> quads, Vec2 center, float start,
                               float sweep) {
    constexpr float kHalfTurn = 180.0f;
    // Two half-planes cannot enclose more than half a turn, so a wider sweep is halved: 270
    // becomes two wedges of 135.
    if (sweep > kHalfTurn) {
        std::vector<Vertex> kept = KeepSector(quads, center, start, sweep / 2.0f);
        std::ranges::copy(KeepSector(quads, center, start + sweep / 2.0f, sweep / 2.0f),
                          std::back_inserter(kept));
        return kept;
    }
    // These are the inward normals of the two edges. A start of 0 and a sweep of 90 give up and
    // right, which keeps the upper right quarter.
    const Vec2 afterStart = Rotated({0.0f, 1.0f}, start);
    const Vec2 beforeEnd = Rotated({0.0f, -1.0f}, start + sweep);
    return KeepSide(KeepSide(quads, center, afterStart), center, beforeEnd);
}

}  // namespace engine
