/*
 * Keeps the memory side of textures in three forms: a picture from the store stays as PNG bytes,
 * one made at run time holds its pixels, and a write-only one queues the regions written to it.
 * `Write` feeds the last two and notes what has changed, as a range of stale rows or as a queued
 * region. `AlphaAt` answers from the form that it finds, decoding a PNG once through `Decode` and
 * keeping just its opacity.
 */
#include "engine/render/texture.h"

#include "engine/assets/resource_store.h"
#include "engine/object/log.h"
#include "engine/object/types/codecs.h"

namespace engine {

namespace {

bool IsTextureSize(Vec2i size) {
    return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= Image::kLongestSide;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(ResourceFile& file) {
    // Only the size is asked for here. The pixels are decoded later by `Decode`, which is where
    // damage further into the picture is logged, under the name kept below.
    const std::optional<Vec2i> size = Image::SizeOfPng(file.bytes);
    if (!size) {
        file.reader.Report(
            0, fmt::format("not a PNG picture of at most {0} x {0} pixels", Image::kLongestSide));
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(*size));
    texture->_name = file.reader.File();
    texture->_png = std::move(file.bytes);
    return texture;
}

Texture::Texture(Vec2i size) : _size(size) {
    if (!IsTextureSize(size)) {
        throw std::invalid_argument(fmt::format("a texture cannot be {} x {}", size.x, size.y));
    }
}

Texture::Texture(Vec2i size, PixelFormat format) : Texture(size) {
    _format = format;
    // The format must be set before this, as `BytesPerPixel` reads it. The new bytes are zero,
    // which is transparent: 16 x 16 takes 1,024 bytes as Rgba and 256 as Alpha.
    _pixels.resize(static_cast<std::size_t>(size.x) * size.y * BytesPerPixel());
}

Texture::Texture(const Image& image) : Texture(image.Size(), PixelFormat::Rgba) {
    Write({{}, _size}, image.Bytes());
}

std::shared_ptr<Texture> Texture::WriteOnly(Vec2i size, PixelFormat format) {
    std::shared_ptr<Texture> texture(new Texture(size));
    texture->_format = format;
    texture->_writeOnly = true;
    return texture;
}

void Texture::Write(PixelRect region, std::span<const std::uint8_t> pixels) {
    if (region.IsEmpty()) {
        return;
    }
    const std::size_t depth = BytesPerPixel();
    const std::size_t stride = depth * region.size.x;
    // All checks come before any change, so a throw leaves the texture as it was. A picture from
    // the store or a render target has no `_pixels` and is refused. Too few bytes throw, but a
    // surplus is ignored: 3 x 2 Rgba pixels need 24.
    if ((_pixels.empty() && !_writeOnly) || region.Intersection({{}, _size}) != region ||
        pixels.size() < stride * region.size.y) {
        throw std::invalid_argument("the pixels do not fit the texture");
    }
    if (_writeOnly) {
        // The region is copied first and premultiplied in the copy, so the caller's pixels stay
        // straight.
        Region& written = _regions.emplace_back(
            Region{region, {pixels.begin(), pixels.begin() + stride * region.size.y}});
        if (_format == PixelFormat::Rgba) {
            Premultiply(written.bytes);
        }
        return;
    }
    for (int y = 0; y < region.size.y; ++y) {
        // In an Rgba texture 10 pixels wide, a region at (2, 3) starts at byte 4 * (3 * 10 + 2) =
        // 128.
        const std::span row = std::span(_pixels).subspan(
            depth * ((region.origin.y + y) * _size.x + region.origin.x), stride);
        std::ranges::copy(pixels.subspan(stride * y, stride), row.begin());
        if (_format == PixelFormat::Rgba) {
            Premultiply(row);
        }
    }
    // The stale rows run up to but not including `_endStaleRow`, and an empty range means that
    // none are. The range grows to cover both writes and what lies between: rows 2 to 4, then row
    // 8, give 2 up to 9.
    const bool wasStale = _firstStaleRow < _endStaleRow;
    _firstStaleRow = wasStale ? std::min(_firstStaleRow, region.origin.y) : region.origin.y;
    _endStaleRow = wasStale ? std::max(_endStaleRow, region.End().y) : region.End().y;
}

std::size_t Texture::HeldBytes() const {
    std::size_t bytes = _pixels.size();
    for (const Region& region : _regions) {
        bytes += region.bytes.size();
    }
    return bytes;
}

float Texture::AlphaAt(Vec2 uv) const {
    // A `uv` on or past the edge takes the border pixel: 1.0 across 4 pixels gives 4, which
    // becomes 3.
    const int x = Clamp(FloorToInt(uv.x * _size.x), 0, _size.x - 1);
    const int y = Clamp(FloorToInt(uv.y * _size.y), 0, _size.y - 1);
    const std::size_t index = y * _size.x + x;
    if (!_pixels.empty()) {
        // Opacity is the last byte of a pixel in both formats: for index 2 that is byte 11 in Rgba
        // and byte 2 in Alpha.
        return _pixels[(index + 1) * BytesPerPixel() - 1] / 255.0f;
    }
    if (_png.empty()) {
        return 1.0f;
    }
    if (_alpha.empty()) {
        _alpha.resize(static_cast<std::size_t>(_size.x) * _size.y);
        const auto keepAlpha = [this](int first, std::span<std::uint8_t> rows) {
            const std::size_t start = static_cast<std::size_t>(first) * _size.x;
            const std::size_t count = rows.size() / Image::kChannels;
            if (start + count > _alpha.size()) {
                return;
            }
            for (std::size_t i = 0; i < count; ++i) {
                _alpha[start + i] = rows[(i + 1) * Image::kChannels - 1];
            }
        };
        if (!Decode(keepAlpha)) {
            // A damaged picture counts as transparent throughout. As `_alpha` is no longer empty,
            // later calls neither decode it nor log the error again.
            std::ranges::fill(_alpha, 0);
        }
    }
    return _alpha[index] / 255.0f;
}

int Texture::StripRows(int bytesPerPixel) const {
    constexpr std::size_t kStripBytes = 256 << 10;
    const std::size_t rowBytes = static_cast<std::size_t>(bytesPerPixel) * _size.x;
    // At 4 bytes a pixel, a picture 1,024 wide has rows of 4,096 bytes and so gets strips of 64
    // rows.
    return static_cast<int>(std::max<std::size_t>(1, kStripBytes / rowBytes));
}

bool Texture::Decode(const Image::TakeRows& take) const {
    if (Image::ReadPng(_png, StripRows(Image::kChannels), take)) {
        return true;
    }
    LogError("{}: the picture is damaged", _name);
    return false;
}

std::shared_ptr<RenderTarget> RenderTarget::Load(ResourceFile& file) {
    const Node root = file.ParseYaml();
    Vec2i size;
    if (!file.reader.ExpectMap(root, {"size"}) || !file.reader.ReadRequired(root, "size", size)) {
        return nullptr;
    }
    // Checked before construction, so that a bad size is reported at its place in the file and not
    // thrown by the constructor.
    if (!IsTextureSize(size)) {
        file.reader.Error(*root.Find("size"), "each side must be 1 to {}", Image::kLongestSide);
        return nullptr;
    }
    return std::make_shared<RenderTarget>(size);
}

}  // namespace engine
