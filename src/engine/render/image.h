#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// A block of whole pixels. `origin` is its bottom-left one.
struct PixelRect {
    Vec2i origin;
    Vec2i size;

    Vec2i End() const { return origin + size; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    PixelRect Intersection(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory: four bytes a pixel, RGBA with straight alpha. Row 0 is the bottom one.
class Image {
public:
    static constexpr int kChannels = 4;
    static constexpr int kLongestSide = 8192;

    Image() = default;
    /// Throws for a side that is negative or longer than `kLongestSide`.
    explicit Image(Vec2i size, Color fill = kClear);

    /// Given rows of a picture, tightly packed in RGBA with straight alpha, the lowest first;
    /// `first` is the lowest of them. The bytes are the taker's to change.
    using TakeRows = std::function<void(int first, std::span<std::uint8_t> rows)>;

    /// Both give nothing for bytes that are no PNG or a picture that is too large.
    static std::optional<Image> FromPng(std::string_view bytes);
    static std::optional<Vec2i> SizeOfPng(std::string_view bytes);
    /// Decodes a PNG in strips of the given rows, from the top, so that a plain one never has a
    /// copy of the whole picture in memory; any other kind comes as one strip. False for bytes
    /// that are no PNG, or damaged: a strip or two may have come before that shows.
    static bool ReadPng(std::string_view bytes, int stripRows, const TakeRows& take);
    /// Empty for an empty picture.
    std::string ToPng() const;
    /// As it looks over black, in 24 bits. This one is quick enough to call during play.
    std::string ToOpaquePng() const;

    Vec2i Size() const { return _size; }
    bool IsEmpty() const { return _bytes.empty(); }

    /// Both throw outside the picture.
    Color Pixel(Vec2i at) const;
    void SetPixel(Vec2i at, Color color);

    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

    /// The part of the region that lies inside the picture.
    Image Cropped(PixelRect region) const;

    /// Each new pixel is the average of those that it covers.
    Image Resized(Vec2i size) const;

    /// Replaces pixels by those of another picture, as far as it fits.
    void Paste(const Image& other, Vec2i origin);

private:
    std::size_t Offset(Vec2i at) const;

    Vec2i _size;
    std::vector<std::uint8_t> _bytes;
};

/// Convert RGBA bytes between straight alpha and the premultiplied alpha that drawing works in.
void Premultiply(std::span<std::uint8_t> rgba);
void Unpremultiply(std::span<std::uint8_t> rgba);

}  // namespace engine
