/*
 * Guards the reading of stored bytes, turning bad data into a ReadFailure that tells the position.
 */
#include "game/data/records/byte_reader.h"

namespace game {

std::size_t ByteReader::CheckCount(int count, std::size_t itemSize) const {
    // Dividing avoids the overflow that count times itemSize could have. With 10 bytes left and
    // items of 4, 10 / 4 gives 2, so 3 items fail. itemSize must not be 0.
    if (count < 0 || static_cast<std::size_t>(count) > Remaining() / itemSize) {
        Fail(fmt::format("a count of {} does not fit the {} bytes left", count, Remaining()));
    }
    return count;
}

void ByteReader::Fail(std::string_view reason) const {
    throw ReadFailure(fmt::format("at byte {}: {}", _position, reason));
}

}  // namespace game
