#pragma once

#include "engine/render/image.h"

namespace engine {

/// The picture that the game draws, in pixels from its bottom left. The host chooses its size and
/// shows it in the window, between black bars if their shapes differ.
class Screen {
public:
    /// 1280 x 720 until it is set.
    static Vec2i Size();
    /// Each side is clamped to 1..8192.
    static void SetSize(Vec2i size);

    /// The largest 16:9 size that fits into `available`.
    static Vec2i LargestWithin(Vec2i available);

    /// Where it is shown in a window of that many pixels, from the window's bottom left.
    static PixelRect ViewportIn(Vec2i windowSize);

    /// Convert points between the window and the screen, both in pixels from the bottom left.
    static Vec2 FromWindow(Vec2 point, Vec2i windowSize);
    static Vec2 ToWindow(Vec2 point, Vec2i windowSize);
};

}  // namespace engine
