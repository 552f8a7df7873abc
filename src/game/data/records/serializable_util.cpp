/*
 * Moves length-prefixed strings and byte arrays to and from a record stream. Text is substituted
 * on the way out and made valid UTF-8 on the way in, so a string can come back different from the
 * one given, while byte arrays pass unchanged.
 */
#include "game/data/records/serializable_util.h"

#include "engine/text/utf8.h"

namespace game {
namespace {

bool MayBeginSubstitution(char byte) {
    return byte == '\\' || byte == '%';
}

bool IsAscii(char byte) {
    return (byte & 0x80) == 0;
}

// Scans once from the left and does not look at its own output: "%12" becomes ",2", and a "%" or
// backslash that starts neither pair is copied as it is.
std::string Substituted(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const bool isLineBreak = text.starts_with("\\n");
        const bool isComma = text.starts_with("%1");
        result += isLineBreak ? '\n' : isComma ? ',' : text.front();
        text.remove_prefix(isLineBreak || isComma ? 2 : 1);
    }
    return result;
}

std::string_view TakeCounted(ByteReader& stream) {
    return stream.Take(stream.CheckCount(SerializableUtil::ReadInt(stream), 1));
}

}  // namespace

void SerializableUtil::WriteString(std::string& stream, std::string_view text) {
    if (std::ranges::any_of(text, MayBeginSubstitution)) {
        WriteByteArray(stream, Substituted(text));
    } else {
        WriteByteArray(stream, text);
    }
}

void SerializableUtil::WriteByteArray(std::string& stream, std::string_view bytes) {
    WriteInt(stream, static_cast<int>(bytes.size()));
    stream += bytes;
}

int SerializableUtil::ReadByte(ByteReader& stream) {
    // Without the unsigned cast, a byte of 0xFF could come back as -1 and pass for the end of the
    // data.
    return stream.Remaining() > 0 ? static_cast<unsigned char>(stream.Take(1).front()) : -1;
}

std::string SerializableUtil::ReadString(ByteReader& stream) {
    const std::string_view bytes = TakeCounted(stream);
    // ASCII is valid UTF-8 already, so only other text pays for the round trip.
    return std::ranges::all_of(bytes, IsAscii) ? std::string(bytes)
                                               : engine::utf8::Encode(engine::utf8::Decode(bytes));
}

std::string SerializableUtil::ReadByteArray(ByteReader& stream) {
    return std::string(TakeCounted(stream));
}

}  // namespace game
