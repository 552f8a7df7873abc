#pragma once

#include <stdexcept>
#include <string_view>

namespace game {

/// Stored data is not what it claims to be.
class ReadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A position in bytes that someone else keeps.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    std::size_t Remaining() const { return _bytes.size() - _position; }

    /// Fails if fewer are left.
    std::string_view Take(std::size_t count) {
        if (count > Remaining()) {
            Fail("the data ends early");
        }
        _position += count;
        return _bytes.substr(_position - count, count);
    }

    /// Checks a count that was just read, before anything is allocated for it: it fails below 0,
    /// and when that many items of at least `itemSize` bytes cannot follow.
    std::size_t CheckCount(int count, std::size_t itemSize) const;

    /// Throws a `ReadFailure` that names the position.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    std::string_view _bytes;
    std::size_t _position = 0;
};

}  // namespace game
