/*
 * Holds pictures as rows of RGBA bytes, the lowest row first, and reads, writes, crops, resizes
 * and pastes them. PNG files store the top row first, so the reading and writing paths each turn
 * the rows over. Reading checks the size first, then decodes the common kinds of PNG a strip at a
 * time with zlib and leaves the others to stb_image. Access by position goes through `Offset`,
 * which checks the bounds. Two free functions at the end multiply colours by alpha and divide them
 * again.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <zlib.h>

namespace engine {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr int kAlphaChannel = 3;
constexpr int kColourChannels = kAlphaChannel;  ///< Those before alpha.

const stbi_uc* AsStbBytes(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// Writes the highest byte first: 0x11223344 is stored as 11, 22, 33, 44, whatever the processor's
// byte order.
void Store(Color color, std::uint8_t* pixel) {
    const std::uint32_t rgba = color.ToRgba();
    for (int i = 0; i < Image::kChannels; ++i) {
        pixel[i] = static_cast<std::uint8_t>(rgba >> (24 - 8 * i));
    }
}

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(value >> shift);
    }
}

void AppendPngChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, data.size());
    // The check covers the type and the data but not the length, so its start is noted after the
    // length is written.
    const std::size_t start = png.size();
    png.append(type).append(data);
    AppendBigEndian(png, crc32(0, AsStbBytes(png) + start, png.size() - start));
}

/// The RGB rows of a PNG, top first, with each byte as its difference from the pixel on its left.
std::vector<std::uint8_t> FilteredRgbRows(std::span<const std::uint8_t> rgba, Vec2i size) {
    constexpr std::uint8_t kLeftFilter = 1;
    // Each row is a filter byte and three bytes a pixel: 7 bytes for a row of two pixels.
    std::vector<std::uint8_t> rows((std::size_t{kAlphaChannel} * size.x + 1) * size.y);
    auto out = rows.begin();
    for (int y = size.y - 1; y >= 0; --y) {
        *out++ = kLeftFilter;
        // Cleared for each row, since the pixel before a row's first counts as zero.
        std::uint8_t left[kAlphaChannel] = {};
        const std::uint8_t* pixel = &rgba[std::size_t{Image::kChannels} * size.x * y];
        for (int x = 0; x < size.x; ++x, pixel += Image::kChannels) {
            // Reds of 10, 12 and 9 are written as 10, 2 and 253: differences wrap at 256, and the
            // reader's sum wraps back.
            for (int c = 0; c < kAlphaChannel; ++c) {
                *out++ = pixel[c] - std::exchange(left[c], pixel[c]);
            }
        }
    }
    return rows;
}

std::string DeflateQuickly(std::span<const std::uint8_t> bytes) {
    // `size` goes in as the room there is and comes back as the bytes written. The bound is enough
    // for any input, so running out of room is no cause of failure.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(),
                  Z_BEST_SPEED) != Z_OK) {
        throw std::bad_alloc();
    }
    packed.resize(size);
    return packed;
}

std::uint32_t ReadBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        // Without the cast, a byte from 0x80 up could be negative as a char and set all the bits
        // above it.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

// Picks the neighbour nearest to left + up - upLeft. For 10, 20 and 12 the estimate is 18, at
// distances 8, 2 and 6, so up wins. Ties go to left, then up; this order is part of the PNG
// format, and another would decode wrong colours.
int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

/// Undoes a scanline's filter. `line` is its filter byte and its bytes; `row` holds the row above,
/// and then this one. False for an unknown filter.
bool Unfilter(std::span<const std::uint8_t> line, std::span<std::uint8_t> row, int depth) {
    // The values are the filter numbers of the PNG format, so their order matters.
    enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };
    const std::uint8_t filter = line[0];
    const std::span bytes = line.subspan(1);
    std::uint8_t upLeft[Image::kChannels] = {};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool hasLeft = i >= static_cast<std::size_t>(depth);
        const int left = hasLeft ? row[i - depth] : 0;
        // `row` is overwritten as the loop goes: at i it still holds the row above, while `depth`
        // bytes back it already holds this one.
        const int up = row[i];
        // Keeps the byte from above before it is overwritten, and takes out the one kept a pixel
        // earlier. With a depth of 3, i = 4 gets what was stored at i = 1.
        const int corner = std::exchange(upLeft[i % depth], row[i]);
        int predicted = 0;
        switch (filter) {
            case kNone:
                break;
            case kSub:
                predicted = left;
                break;
            case kUp:
                predicted = up;
                break;
            case kAverage:
                predicted = (left + up) / 2;
                break;
            case kPaeth:
                predicted = Paeth(left, up, hasLeft ? corner : 0);
                break;
            default:
                return false;
        }
        // The sum wraps at 256: a stored 253 with 12 on its left gives 265, kept as 9.
        row[i] = static_cast<std::uint8_t>(bytes[i] + predicted);
    }
    return true;
}

/// What the packer writes, and most tools: eight bits a channel, colour with or without alpha, no
/// interlacing. Zero for any other kind; 3 or 4, the channels, for this one.
int PlainPngDepth(std::string_view bytes) {
    constexpr std::size_t kChunkHead = 8;      // Its length and its type.
    constexpr std::size_t kHeaderLength = 13;  // Width, height and five bytes of form.
    constexpr std::size_t kSizeLength = 8;     // Width and height.
    constexpr std::size_t kFormLength = 5;  // Depth, colour type, compression, filter, interlace.
    // The caller must have checked the signature already, since `substr` throws if the text is
    // shorter than it.
    const std::string_view header = bytes.substr(kPngSignature.size());
    if (header.size() < kChunkHead + kHeaderLength || header.substr(4, 4) != "IHDR" ||
        ReadBigEndian(header) != kHeaderLength) {
        return 0;
    }
    const std::string_view form = header.substr(kChunkHead + kSizeLength, kFormLength);
    // The length is given because the text holds zero bytes, where a plain literal would end.
    if (form == std::string_view("\x08\x06\0\0\0", kFormLength)) {
        return Image::kChannels;
    }
    return form == std::string_view("\x08\x02\0\0\0", kFormLength) ? kColourChannels : 0;
}

/// Decodes a plain PNG a row at a time, with no copy of the whole picture beside it. False if it
/// is damaged.
bool ReadPlainPng(std::string_view bytes, Vec2i size, int depth, int stripRows,
                  const Image::TakeRows& take) {
    constexpr std::size_t kChunkFrame = 12;  // Length, type and check.
    std::string_view rest = bytes.substr(kPngSignature.size());
    const auto nextChunk = [&]() -> std::optional<std::pair<std::string_view, std::string_view>> {
        // The size is tested first, so the subtraction cannot wrap, and a length running past the
        // end of the file ends the reading.
        if (rest.size() < kChunkFrame || ReadBigEndian(rest) > rest.size() - kChunkFrame) {
            return std::nullopt;
        }
        const std::size_t length = ReadBigEndian(rest);
        const std::pair chunk{rest.substr(4, 4), rest.substr(8, length)};
        rest.remove_prefix(length + kChunkFrame);
        return chunk;
    };

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw std::bad_alloc();
    }
    // Frees zlib's state on every way out, including an exception from `take`.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
    const std::size_t stride = static_cast<std::size_t>(depth) * size.x;
    const std::size_t rowBytes = std::size_t{Image::kChannels} * size.x;
    std::vector<std::uint8_t> line(stride + 1);
    // Starts as zeros, which the format prescribes as the row above the first, and then carries
    // each row to the next.
    std::vector<std::uint8_t> row(stride);
    std::vector<std::uint8_t> strip(rowBytes * std::min(stripRows, size.y));
    std::size_t filled = 0;
    int y = 0;  // From the top, as the file has them.
    for (auto chunk = nextChunk(); chunk && chunk->first != "IEND" && y < size.y;
         chunk = nextChunk()) {
        if (chunk->first != "IDAT") {
            continue;
        }
        // All IDAT chunks form one compressed stream that may be split anywhere, even inside a
        // row, so `stream` and `filled` carry over from chunk to chunk. The cast only suits zlib's
        // signature; inflating does not write to its input.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk->second.data()));
        stream.avail_in = static_cast<uInt>(chunk->second.size());
        while (y < size.y) {
            stream.next_out = line.data() + filled;
            stream.avail_out = static_cast<uInt>(line.size() - filled);
            const int result = inflate(&stream, Z_NO_FLUSH);
            // Z_BUF_ERROR means only that no progress was possible, as when the chunk is used up,
            // so the next chunk may continue.
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                return false;
            }
            filled = line.size() - stream.avail_out;
            if (filled < line.size()) {
                break;  // For want of input.
            }
            filled = 0;
            if (!Unfilter(line, row, depth)) {
                return false;
            }
            // A strip holds its rows the lowest first, so the file's first row of it goes last.
            const int top = y / stripRows * stripRows;
            // The last strip may be shorter. With 150 rows in strips of 64, the heights are 64, 64
            // and 22, and row 130 goes to row 128 + 22 - 1 - 130 = 19 of its strip.
            const int height = std::min(stripRows, size.y - top);
            std::uint8_t* pixel = &strip[rowBytes * (top + height - 1 - y)];
            for (std::size_t i = 0; i < stride; i += depth, pixel += Image::kChannels) {
                std::copy_n(&row[i], depth, pixel);
                pixel[kAlphaChannel] = depth == Image::kChannels ? row[i + kAlphaChannel] : 255;
            }
            // `take` gets the strip's lowest row, counted from the bottom: 86, 22 and then 0 for
            // 150 rows in strips of 64.
            if (++y == top + height) {
                take(size.y - y, std::span(strip).first(rowBytes * height));
            }
        }
    }
    // Data that ends early gives false, though strips may have been handed out by then.
    return y == size.y;
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const Vec2i start = glm::max(origin, other.origin);
    // Rectangles that do not meet would get a negative size: 0 to 10 against 20 to 25 gives 10 -
    // 20 = -10, raised to 0.
    return {start, glm::max(glm::min(End(), other.End()) - start, Vec2i(0))};
}

Image::Image(Vec2i size, Color fill) : _size(size) {
    // Tested before the bytes are reserved, as a negative side would turn into a huge count. Zero
    // is allowed and makes an empty picture.
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > kLongestSide) {
        throw std::invalid_argument(fmt::format("a picture cannot be {} x {}", size.x, size.y));
    }
    _bytes.resize(std::size_t{kChannels} * size.x * size.y);
    // New bytes are zero already, which is what a clear picture needs.
    if (fill != kClear) {
        for (std::size_t i = 0; i < _bytes.size(); i += kChannels) {
            Store(fill, &_bytes[i]);
        }
    }
}

std::optional<Vec2i> Image::SizeOfPng(std::string_view bytes) {
    Vec2i size;
    // The signature is tested because stb_image accepts other formats too, and the length because
    // it takes an int.
    if (!bytes.starts_with(kPngSignature) || bytes.size() > std::numeric_limits<int>::max() ||
        !stbi_info_from_memory(AsStbBytes(bytes), static_cast<int>(bytes.size()), &size.x, &size.y,
                               nullptr) ||
        std::max(size.x, size.y) > kLongestSide) {
        return std::nullopt;
    }
    return size;
}

std::optional<Image> Image::FromPng(std::string_view bytes) {
    const std::optional<Vec2i> size = SizeOfPng(bytes);
    if (!size) {
        return std::nullopt;
    }
    Image image(*size);
    const std::size_t rowBytes = std::size_t{kChannels} * size->x;
    const auto paste = [&](int first, std::span<std::uint8_t> rows) {
        std::ranges::copy(rows,
                          image._bytes.begin() + static_cast<std::ptrdiff_t>(rowBytes * first));
    };
    constexpr int kRowsAtOnce = 64;
    // Strips are written straight into `image`, so after a failure it may be half filled and is
    // dropped.
    return ReadPng(bytes, kRowsAtOnce, paste) ? std::optional(std::move(image)) : std::nullopt;
}

bool Image::ReadPng(std::string_view bytes, int stripRows, const TakeRows& take) {
    const std::optional<Vec2i> plainSize = SizeOfPng(bytes);
    if (!plainSize || stripRows < 1) {
        return false;
    }
    // A plain PNG comes in strips of `stripRows`, from the top strip down. Any other kind is
    // decoded whole and handed over in a single call, however many rows that is.
    if (const int depth = PlainPngDepth(bytes)) {
        return ReadPlainPng(bytes, *plainSize, depth, stripRows, take);
    }
    Vec2i size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> topDown(
        stbi_load_from_memory(AsStbBytes(bytes), static_cast<int>(bytes.size()), &size.x, &size.y,
                              nullptr, kChannels),
        stbi_image_free);
    if (!topDown) {
        return false;
    }
    const std::size_t stride = std::size_t{kChannels} * size.x;
    std::vector<std::uint8_t> rows(stride * size.y);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(topDown.get() + stride * (size.y - 1 - y), stride, &rows[stride * y]);
    }
    take(0, rows);
    return true;
}

std::string Image::ToPng() const {
    std::string png;
    if (!IsEmpty()) {
        const auto append = [](void* out, void* bytes, int count) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
        };
        // Starting at the top row with a negative stride makes stb walk down through the rows,
        // with no turned copy. An empty picture has no such row, and `Offset` would throw.
        stbi_write_png_to_func(append, &png, _size.x, _size.y, kChannels,
                               &_bytes[Offset({0, _size.y - 1})], -kChannels * _size.x);
    }
    return png;
}

std::string Image::ToOpaquePng() const {
    constexpr char kEightBitRgb[] = {8, 2, 0, 0, 0};
    if (IsEmpty()) {
        return {};
    }
    // Multiplying by alpha is the same as laying the picture over black, so alpha can then be left
    // out. It is done on a copy, as the picture itself must not change.
    std::vector<std::uint8_t> overBlack = _bytes;
    Premultiply(overBlack);

    std::string header;
    AppendBigEndian(header, _size.x);
    AppendBigEndian(header, _size.y);
    header.append(kEightBitRgb, sizeof kEightBitRgb);

    std::string png(kPngSignature);
    AppendPngChunk(png, "IHDR", header);
    AppendPngChunk(png, "IDAT", DeflateQuickly(FilteredRgbRows(overBlack, _size)));
    AppendPngChunk(png, "IEND", "");
    return png;
}

Color Image::Pixel(Vec2i at) const {
    const std::uint8_t* pixel = &_bytes[Offset(at)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::SetPixel(Vec2i at, Color color) {
    Store(color, &_bytes[Offset(at)]);
}

Image Image::Cropped(PixelRect region) const {
    region = region.Intersection({{}, _size});
    Image cropped(region.size);
    // Pasting at the negated origin moves the region to the corner: for an origin of (5, 3), pixel
    // (5, 3) lands on (0, 0).
    cropped.Paste(*this, -region.origin);
    return cropped;
}

Image Image::Resized(Vec2i size) const {
    Image resized(size);
    if (!IsEmpty() && !resized.IsEmpty()) {
        // Strides of 0 mean rows without gaps. Naming the alpha channel, with no flags, weights
        // colours by alpha, so clear pixels do not tint their neighbours.
        stbir_resize_uint8_generic(_bytes.data(), _size.x, _size.y, 0, resized._bytes.data(),
                                   size.x, size.y, 0, kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP,
                                   STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    }
    return resized;
}

void Image::Paste(const Image& other, Vec2i origin) {
    // What falls outside this picture is cut off. The rest is replaced, alpha included, not
    // blended.
    const PixelRect region = PixelRect{origin, other._size}.Intersection({{}, _size});
    if (region.IsEmpty()) {
        return;
    }
    for (Vec2i row = region.origin; row.y < region.End().y; ++row.y) {
        std::copy_n(&other._bytes[other.Offset(row - origin)], kChannels * region.size.x,
                    &_bytes[Offset(row)]);
    }
}

std::size_t Image::Offset(Vec2i at) const {
    if (at.x < 0 || at.y < 0 || at.x >= _size.x || at.y >= _size.y) {
        throw std::out_of_range(fmt::format("a picture of {} x {} has no pixel ({}, {})", _size.x,
                                            _size.y, at.x, at.y));
    }
    // In a picture 10 wide, (3, 2) is at 4 * (2 * 10 + 3) = 92. The cast comes first, so the
    // product is not worked out as an int.
    return kChannels * (static_cast<std::size_t>(at.y) * _size.x + at.x);
}

void Premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + kAlphaChannel < rgba.size(); i += Image::kChannels) {
        const int alpha = rgba[i + kAlphaChannel];
        for (int c = 0; c < kAlphaChannel && alpha != 255; ++c) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where
            // plain division would give 100.
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
        }
    }
}

void Unpremultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + kAlphaChannel < rgba.size(); i += Image::kChannels) {
        const int alpha = rgba[i + kAlphaChannel];
        // At alpha 0 there is nothing to divide by, and at 255 nothing would change. A colour
        // above its alpha would pass 255, so it is capped: 200 at alpha 100 comes to 510.
        for (int c = 0; c < kAlphaChannel && alpha != 0 && alpha != 255; ++c) {
            rgba[i + c] =
                static_cast<std::uint8_t>(std::min(255, (rgba[i + c] * 255 + alpha / 2) / alpha));
        }
    }
}

}  // namespace engine
