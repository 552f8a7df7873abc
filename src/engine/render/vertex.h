#pragma once

#include <array>
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;  ///< Multiplies the texture.
};

using VertexIndex = std::uint32_t;

/// Bottom left, top left, top right, bottom right. A list of quads is a list of vertices, four
/// for each.
using Quad = std::array<Vertex, 4>;

inline const Rect kWholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

inline Quad MakeQuad(const Rect& area, const Rect& uv = kWholeTexture, Color color = kWhite) {
    return {{{area.min, uv.min, color},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
             {area.max, uv.max, color},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}}};
}

}  // namespace engine
