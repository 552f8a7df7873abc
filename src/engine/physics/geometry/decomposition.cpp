/*
 * Clips a polygon into triangles and merges these greedily into larger convex pieces. Decompose
 * first makes the outline counter-clockwise, since the tests below take a left turn for a convex
 * corner. Triangulate then cuts corners off its own copy, and Absorb tries to grow an earlier
 * piece by each triangle before a new one is begun.
 */
#include "engine/physics/geometry/decomposition.h"

namespace engine {

namespace {

using Outline = std::vector<Vec2>;

/// Positive for a turn to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

/// A point between its two neighbours.
std::array<Vec2, 3> CornerAt(const Outline& outline, std::size_t i) {
    const std::size_t count = outline.size();
    return {outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
}

float TurnAt(const Outline& outline, std::size_t i) {
    const auto [a, b, c] = CornerAt(outline, i);
    return Turn(a, b, c);
}

/// Whether cutting the corner off leaves a proper polygon.
bool IsEar(const Outline& outline, std::size_t i) {
    const auto [a, b, c] = CornerAt(outline, i);
    // Points equal to a corner are passed over, so that an outline that touches itself there can
    // still be cut.
    const auto isInside = [&](Vec2 p) {
        return p != a && p != b && p != c && Turn(a, b, p) >= 0.0f && Turn(b, c, p) >= 0.0f &&
               Turn(c, a, p) >= 0.0f;
    };
    const float turn = Turn(a, b, c);
    // A turn of zero is a repeated point or one on a straight line, which can go without yielding
    // a triangle.
    return turn == 0.0f || (turn > 0.0f && std::ranges::none_of(outline, isInside));
}

std::vector<Outline> Triangulate(Outline outline) {
    std::vector<Outline> triangles;
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        if (!IsEar(outline, i)) {
            ++i;
            continue;
        }
        if (TurnAt(outline, i) > 0.0f) {
            const auto corner = CornerAt(outline, i);
            triangles.emplace_back(corner.begin(), corner.end());
        }
        outline.erase(outline.begin() + i);
        // The cut changed the turns of both neighbours, so corners refused before get another try.
        i = 0;
    }
    return triangles;
}

/// Adds the triangle to the piece, if they share a side and make a convex piece together.
bool Absorb(Outline& piece, const Outline& triangle) {
    for (std::size_t i = 0; i < piece.size() && piece.size() < Convex::kMostPoints; ++i) {
        const auto [before, start, end] = CornerAt(piece, i);
        const Vec2 after = piece[(i + 2) % piece.size()];
        for (std::size_t j = 0; j < triangle.size(); ++j) {
            const auto [a, tip, b] = CornerAt(triangle, j);
            // The pieces (0,1) (0,0) (1,0) and (0,1) (1,0) (1,1) share the side from (1,0) to
            // (0,1), and the tip (1,1) goes in between its ends to make a square.
            if (a == start && b == end && Turn(before, start, tip) >= 0.0f &&
                Turn(tip, end, after) >= 0.0f) {
                piece.insert(piece.begin() + i + 1, tip);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<Convex> Decompose(std::vector<Vec2> outline) {
    if (SignedArea(outline) < 0.0f) {
        std::ranges::reverse(outline);
    }
    std::vector<Outline> pieces;
    for (const Outline& triangle : Triangulate(std::move(outline))) {
        // The search stops at the first piece that takes the triangle, so none is used twice.
        if (std::ranges::none_of(pieces, [&](Outline& it) { return Absorb(it, triangle); })) {
            pieces.push_back(triangle);
        }
    }
    return {pieces.begin(), pieces.end()};
}

}  // namespace engine
