/*
 * Turns a light's direction into an offset and a weight for each of a sprite's three rim copies.
 * `OntoUnitSquare` runs first, and `SideOf` then reads its result: a horizontal component of
 * exactly -1 or 1 means a light to the side, anything else one above or below. Both are pure
 * functions, so a copy can be worked out without the other two.
 */
#include "game/effects/rim_light/highlight_side.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace game::rim {

namespace {

constexpr float kHalf = 0.5f;

/// A light that is mostly above or below the sprite.
Side AcrossVertical(engine::Vec2 square, int code) {
    const float e = square.x;
    Side side{square, 0.0f};
    // For a square of (0.25, 1), copy 1 goes to (0, 1) at 0.65, copy 2 to (1, 1) at 0.4 and copy 3
    // to (-1, 1) at 0.15. At (0.75, 1) copy 1 takes the corner (1, 1) at 0.75, copy 2 the straight
    // (0, 1) at 0.25, and copy 3 vanishes.
    switch (code) {
        case 1:
            if (e < -kHalf) {
                side = {{-1.0f, square.y}, -e};
            } else if (e <= 0.0f) {
                side = {{0.0f, square.y}, (e + 1.0f) * 0.6f + 0.2f};
            } else if (e <= kHalf) {
                side = {{0.0f, square.y}, (1.0f - e) * 0.6f + 0.2f};
            } else {
                side = {{1.0f, square.y}, e};
            }
            break;
        case 2:
            if (e < -kHalf) {
                side = {{0.0f, square.y}, e + 1.0f};
            } else if (e <= 0.0f) {
                side = {{-1.0f, square.y}, e * -0.4f + 0.3f};
            } else if (e <= kHalf) {
                side = {{1.0f, square.y}, e * 0.4f + 0.3f};
            } else {
                side = {{0.0f, square.y}, 1.0f - e};
            }
            break;
        default:
            if (e < -kHalf || e > kHalf) {
                side = {{0.0f, 0.0f}, 0.0f};
            } else if (e <= 0.0f) {
                side = {{1.0f, square.y}, (e + kHalf) * 0.6f};
            } else {
                side = {{-1.0f, square.y}, (kHalf - e) * 0.6f};
            }
            break;
    }
    return side;
}

/// A light that is mostly to one side.
Side AcrossHorizontal(engine::Vec2 square, int code) {
    const float f = square.y;
    if (code == 3) {
        return {{0.0f, 0.0f}, 0.0f};
    }
    // The two copies' weights add up to 1: with `f` at 0.3, copy 1 goes straight to the side at
    // 0.7 and copy 2 to the corner at 0.3; with `f` at 0.8 copy 1 has the corner at 0.8 and copy 2
    // the side at 0.2.
    const bool facing = code == 1;
    if (f < -kHalf) {
        return facing ? Side{{square.x, -1.0f}, -f} : Side{{square.x, 0.0f}, f + 1.0f};
    }
    if (f <= 0.0f) {
        return facing ? Side{{square.x, 0.0f}, f + 1.0f} : Side{{square.x, -1.0f}, -f};
    }
    if (f <= kHalf) {
        return facing ? Side{{square.x, 0.0f}, 1.0f - f} : Side{{square.x, 1.0f}, f};
    }
    return facing ? Side{{square.x, 1.0f}, f} : Side{{square.x, 0.0f}, 1.0f - f};
}

}  // namespace

engine::Vec2 OntoUnitSquare(engine::Vec2 direction) {
    const float x = std::abs(direction.x);
    const float y = std::abs(direction.y);
    if (x == 0.0f && y == 0.0f) {
        // A light on the sprite's very centre has no side.
        return {};
    }
    // (0.6, -0.8) becomes (0.75, -1). Rounding yields -1 or 1 only while the larger component's
    // size is around 1, as a unit vector's is, so the direction has to come in normalised.
    if (x >= y) {
        return {static_cast<float>(engine::RoundToInt(direction.x)), direction.y / x};
    }
    return {direction.x / y, static_cast<float>(engine::RoundToInt(direction.y))};
}

Side SideOf(engine::Vec2 square, int code) {
    if (code < 1 || code > 3) {
        return {square, kHalf};
    }
    // An exact comparison works because the larger component was rounded to a whole number. A
    // perfect diagonal such as (1, 1) counts as horizontal, and a zero direction as vertical.
    const bool vertical = std::abs(square.x) != 1.0f;
    return vertical ? AcrossVertical(square, code) : AcrossHorizontal(square, code);
}

}  // namespace game::rim
