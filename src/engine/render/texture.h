#pragma once

#include <memory>

#include "engine/render/gpu_slot.h"
#include "engine/render/image.h"

namespace engine {

struct ResourceFile;

enum class PixelFormat {
    Rgba,   ///< Four bytes, straight alpha.
    Alpha,  ///< One byte, drawn as white of that opacity. A shader reads it in every channel.
};

/// A picture to draw with, filtered bilinearly. Row 0 lies at v = 0, the bottom.
/// It reaches the graphics device when it is first drawn, so it works without one.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr std::string_view kExtension = ".png";
    static std::shared_ptr<Texture> Load(ResourceFile& file);

    /// A transparent one, to be filled with `Write`. Throws for a side outside 1..8192.
    Texture(Vec2i size, PixelFormat format);
    explicit Texture(const Image& image);
    /// A transparent one that keeps no copy of its pixels beside the device's: it holds only the
    /// regions written since it was last drawn, and lets them go once the device has them. Made
    /// anew on a device (the first time, or after `Graphics::Detach`), it starts transparent with
    /// those regions on it, and counts a loss if it had been on a device before.
    static std::shared_ptr<Texture> WriteOnly(Vec2i size, PixelFormat format);

    Vec2i Size() const { return _size; }
    PixelFormat Format() const { return _format; }

    /// Whether its pixels never change: it is from the store. One made at run time may be written,
    /// and a render target drawn into.
    bool IsFixed() const { return !_png.empty(); }

    /// Shown with square pixels, unblended, at any scale. Set it before it is first drawn.
    bool IsPointFiltered() const { return _pointFiltered; }
    void SetPointFiltered(bool point) { _pointFiltered = point; }

    /// Replaces a region by tightly packed rows, the lowest first. Throws if it does not fit.
    void Write(PixelRect region, std::span<const std::uint8_t> pixels);

    /// The bytes of pixels held in memory for the device: all of them for one made at run time, the
    /// regions waiting for the device for a write-only one.
    std::size_t HeldBytes() const;
    /// How many times a write-only one lost what was written before, because the device had to
    /// make it anew.
    int Losses() const { return _losses; }

    /// The opacity of the nearest pixel, 0..1. One whose pixels are only on the device, a render
    /// target or a write-only one, counts as opaque.
    float AlphaAt(Vec2 uv) const;

protected:
    /// One whose pixels exist only on the device.
    explicit Texture(Vec2i size);

private:
    friend class gl::Device;

    /// Pixels written to a write-only one that the device does not have yet; premultiplied.
    struct Region {
        PixelRect rect;
        std::vector<std::uint8_t> bytes;
    };

    int BytesPerPixel() const { return _format == PixelFormat::Rgba ? Image::kChannels : 1; }
    /// One from the store may have a single mipmap, which is as many as an atlas's padding allows.
    /// The device makes it when the texture is first shown at less than half its size.
    bool HasHalfSizeCopy() const { return !_png.empty() && std::max(_size.x, _size.y) > 1; }
    /// Gives the picture of one from the store in strips of about a quarter of a megabyte. False,
    /// and logged, if it is damaged.
    bool Decode(const Image::TakeRows& take) const;
    /// Rows of that many bytes a pixel that make about a quarter of a megabyte, at least one: how
    /// much of a picture goes to the device at once.
    int StripRows(int bytesPerPixel) const;

    std::string _name;
    Vec2i _size;
    PixelFormat _format = PixelFormat::Rgba;
    std::string _png;                   ///< One from the store stays compressed in memory.
    std::vector<std::uint8_t> _pixels;  ///< One made at run time; premultiplied.
    bool _writeOnly = false;
    bool _pointFiltered = false;
    mutable std::vector<Region> _regions;  ///< Of a write-only one, in the order written.
    mutable bool _wasUploaded = false;     ///< A write-only one has been on a device.
    mutable int _losses = 0;
    mutable std::vector<std::uint8_t> _alpha;  ///< Of `_png`, once `AlphaAt` has needed it.
    mutable int _firstStaleRow = 0;
    mutable int _endStaleRow = 0;
    mutable gl::Slot _slot;
};

/// A texture that cameras and effects draw into. It starts transparent.
class RenderTarget final : public Texture {
public:
    static constexpr std::string_view kExtension = ".target.yaml";
    static std::shared_ptr<RenderTarget> Load(ResourceFile& file);

    explicit RenderTarget(Vec2i size) : Texture(size) {}
};

}  // namespace engine
