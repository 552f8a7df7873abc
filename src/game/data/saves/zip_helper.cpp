/*
 * Packs a save's bytes into one gzip stream and unpacks such streams again, wholly in memory
 * through zlib. Both directions keep to `kMaxSize`, so what `Compress` accepts is never too large
 * for `Decompress`. Packing takes a single call, while unpacking loops over 32 KiB blocks and over
 * gzip members that follow one another. A scope guard frees zlib's state on return and on throw.
 */
#include "game/data/saves/zip_helper.h"

#define ZLIB_CONST
#include <cstring>

#include <zlib.h>

#include "engine/object/scope_exit.h"
#include "game/data/records/byte_reader.h"
#include "game/data/records/read_warnings.h"

namespace game {
namespace {

// Adding 16 makes zlib write and demand a gzip header and trailer; with the usual `MAX_WBITS` of
// 15 the sum is 31.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

z_stream StreamOver(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
            .avail_in = static_cast<uInt>(input.size())};
}

void SetOutput(z_stream& zip, std::span<char> output) {
    zip.next_out = reinterpret_cast<Bytef*>(output.data());
    zip.avail_out = static_cast<uInt>(output.size());
}

/// A gzip stream may be several in a row.
bool IsAnotherMemberNext(const z_stream& zip) {
    // The count is tested first, so that neither byte is read past the end of the input.
    return zip.avail_in >= 2 && zip.next_in[0] == 0x1F && zip.next_in[1] == 0x8B;
}

/// Left by a writer that was not ours, or by damage. What comes before them is whole.
void WarnOfTrailingBytes(const z_stream& zip, std::string_view source) {
    if (zip.avail_in > 0) {
        ReadWarnings::Log(fmt::format("存档文件末尾多出 {} 字节,已忽略:{}", zip.avail_in, source));
    }
}

/// What the stream's last word says that it holds, as far as that is possible at all.
std::size_t ExpectedSize(std::string_view stream) {
    // Deflate cannot shrink data by more than about 1032 to 1, so a 100-byte stream reserves at
    // most 103,200 bytes, whatever its last word claims.
    constexpr std::size_t kBestRatio = 1032;
    std::uint32_t size = 0;
    if (stream.size() >= sizeof size) {
        std::memcpy(&size, &stream[stream.size() - sizeof size], sizeof size);
    }
    return std::min<std::size_t>({size, stream.size() * kBestRatio, ZipHelper::kMaxSize});
}

}  // namespace

std::string ZipHelper::Compress(std::string_view bytes) {
    if (bytes.size() > kMaxSize) {
        throw std::length_error(fmt::format("{} bytes are too many for a save file", bytes.size()));
    }
    z_stream zip = StreamOver(bytes);
    if (deflateInit2(&zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const engine::ScopeExit end([&] { deflateEnd(&zip); });

    // `deflateBound` covers the worst case, so one `Z_FINISH` call reaches the stream's end.
    std::string stream(deflateBound(&zip, bytes.size()), '\0');
    SetOutput(zip, stream);
    if (deflate(&zip, Z_FINISH) != Z_STREAM_END) {
        throw std::runtime_error("the data cannot be compressed");
    }
    stream.resize(zip.total_out);
    return stream;
}

std::string ZipHelper::Decompress(std::string_view stream, std::string_view source) {
    z_stream zip = StreamOver(stream);
    if (inflateInit2(&zip, kGzipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    const engine::ScopeExit end([&] { inflateEnd(&zip); });

    std::string bytes;
    bytes.reserve(ExpectedSize(stream));
    std::array<char, 32 << 10> block;
    while (true) {
        SetOutput(zip, block);
        const int status = inflate(&zip, Z_NO_FLUSH);
        // Input that runs out gives `Z_BUF_ERROR` without a message, hence the fallback text.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw ReadFailure(
                fmt::format("the gzip stream is damaged: {}", zip.msg ? zip.msg : "it ends early"));
        }
        const std::size_t size = block.size() - zip.avail_out;
        if (bytes.size() + size > kMaxSize) {
            throw ReadFailure(fmt::format("the gzip stream holds over {} bytes", kMaxSize));
        }
        bytes.append(block.data(), size);

        if (status == Z_STREAM_END) {
            if (!IsAnotherMemberNext(zip)) {
                WarnOfTrailingBytes(zip, source);
                return bytes;
            }
            // The reset keeps `next_in` and `avail_in`, so the next member is read from where this
            // one ended, and its bytes join the same string.
            inflateReset(&zip);
        }
    }
}

}  // namespace game
