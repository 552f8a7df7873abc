#pragma once

#include <string>
#include <string_view>

namespace game {

/// Turns bytes into a gzip stream and back.
class ZipHelper {
public:
    /// Far more than any save holds. A small file can claim a thousand times its size.
    static constexpr std::size_t kMaxSize = 64 << 20;
    /// The longest stream that `Compress` can make: zlib's bound for `kMaxSize` bytes that do not
    /// compress, and a gzip header and trailer. A longer file is no save and is not even read.
    static constexpr std::size_t kMaxStreamSize =
        kMaxSize + (kMaxSize >> 12) + (kMaxSize >> 14) + (kMaxSize >> 25) + 13 + 12;

    /// Throws for more than `kMaxSize`, which could not be read back.
    static std::string Compress(std::string_view bytes);

    /// A damaged, incomplete or oversized stream is a `ReadFailure`. Bytes after its end are
    /// logged as those of `source`, and skipped.
    static std::string Decompress(std::string_view stream, std::string_view source = "gzip");
};

}  // namespace game
