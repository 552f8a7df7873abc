#pragma once

#include "engine/render/sprite.h"
#include "pack/builder.h"

namespace pack {

/// Beside a PNG, a file with this appended to its name holds what an SVG has in its root element.
constexpr std::string_view kAttributesSuffix = ".attributes";

/// In rasterised pixels. With its padding it fits a texture of 4096.
constexpr int kLongestDrawing = 4090;

/// One source picture, rasterised, with the settings of its sprite.
struct Drawing {
    std::string path;  ///< Of the sprite.
    engine::Image image;
    engine::Vec2 size;  ///< In the drawing's own pixels, which the border is in too.
    engine::Vec2 pivot{0.5f};
    float pixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit;
    engine::Vec4 border;
    float resolution = 1.0f;
    bool inAtlas = true;
};

/// Reads an SVG or a PNG, reporting its mistakes.
std::optional<Drawing> ReadDrawing(JobContext& context, const std::string& file);

}  // namespace pack
