#include "engine/render/screen.h"

#include "engine/object/application.h"

namespace engine {

namespace {

struct ScreenState {
    Vec2i size{1280, 720};
};

/// The largest size of that shape within `available`.
Vec2i Fit(Vec2i shape, Vec2i available) {
    const Vec2 scales = Vec2(available) / Vec2(shape);
    const Vec2 fitted = Vec2(shape) * std::min(scales.x, scales.y);
    return {std::max(RoundToInt(fitted.x), 1), std::max(RoundToInt(fitted.y), 1)};
}

}  // namespace

Vec2i Screen::Size() {
    return Service<ScreenState>().size;
}

void Screen::SetSize(Vec2i size) {
    Service<ScreenState>().size = glm::clamp(size, 1, Image::kLongestSide);
}

Vec2i Screen::LargestWithin(Vec2i available) {
    return Fit({16, 9}, available);
}

PixelRect Screen::ViewportIn(Vec2i windowSize) {
    // A screen that was fitted to this window, and rounded, is shown pixel for pixel.
    const Vec2i size = Size() == LargestWithin(windowSize) ? Size() : Fit(Size(), windowSize);
    return {(windowSize - size) / 2, size};
}

Vec2 Screen::FromWindow(Vec2 point, Vec2i windowSize) {
    const PixelRect viewport = ViewportIn(windowSize);
    return (point - Vec2(viewport.origin)) * Vec2(Size()) / Vec2(viewport.size);
}

Vec2 Screen::ToWindow(Vec2 point, Vec2i windowSize) {
    const PixelRect viewport = ViewportIn(windowSize);
    return point * Vec2(viewport.size) / Vec2(Size()) + Vec2(viewport.origin);
}

}  // namespace engine
