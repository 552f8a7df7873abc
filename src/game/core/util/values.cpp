/*
 * Small value helpers: directions from vectors, seeded and unseeded random numbers, colours packed
 * into integers, and numbers parsed from text. Most are pure, but the random ones go through the
 * engine's generator, and both Range overloads seed it before they draw. The integer colour
 * functions build on one another, with red in the highest byte and alpha, where present, in the
 * lowest. The ConvertString overloads share one parser, which gives 0 for text it can't read in
 * full.
 */
#include <charconv>
#include <limits>
#include <numeric>

#include "engine/math/scalar.h"
#include "engine/object/random.h"
#include "engine/object/types/enum.h"
#include "game/core/game_util.h"

namespace game {
namespace {

/// Blanks around the number and a plus sign are allowed.
template <class Number>
Number ParseOrZero(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blank text the search gives npos, which min turns into the full length; the next line
    // then gets npos + 1, which is 0, and the text stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars accepts no leading plus, so it is cut off. "+-5" keeps its plus and so gives 0
    // instead of -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const end = text.data() + text.size();
    // The whole text must be used up: "12abc" gives 0. On overflow from_chars leaves number
    // untouched, so that gives 0 as well.
    return std::from_chars(text.data(), end, number).ptr == end ? number : Number{};
}

// Drops the fraction: 0.5 becomes 127.5 and then 127. Clamping first keeps the conversion to
// unsigned in range.
std::uint32_t TruncatedByte(float channel) {
    return static_cast<std::uint32_t>(engine::Clamp01(channel) * 255.0f);
}

}  // namespace

void DescribeEnum(engine::Enum<DirectionEnum>& type) {
    type.Sequence({"Up", "Down", "Left", "Right"});
}

engine::Vec2 GameUtil::Rotate(engine::Vec2 vector, float degrees) {
    return engine::Rotated(vector, degrees);
}

DirectionEnum GameUtil::ConvertVectorToDir(engine::Vec2 vector) {
    // A tie goes to the vertical axis: (1, 1) is Up, (3, -2) is Right, and the zero vector ends as
    // Down.
    if (std::abs(vector.y) >= std::abs(vector.x)) {
        return vector.y > 0.0f ? DirectionEnum::Up : DirectionEnum::Down;
    }
    return vector.x > 0.0f ? DirectionEnum::Right : DirectionEnum::Left;
}

engine::Vec2 GameUtil::ConvertVectorToHardDir(engine::Vec2 vector) {
    // Indexed by the enumerator's number, so the order here must match DirectionEnum.
    const engine::Vec2 units[] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};
    return units[static_cast<int>(ConvertVectorToDir(vector))];
}

int GameUtil::Range(int seed, int min, int max) {
    engine::SeedRandom(seed);
    // The upper bound of the integer RandomRange is exclusive, so 1 to 6 is passed as 1 and 7. The
    // largest int can't be raised by one and is passed as it is, which means it is not drawn
    // itself.
    return engine::RandomRange(min, max == std::numeric_limits<int>::max() ? max : max + 1);
}

float GameUtil::Range(int seed, float min, float max) {
    engine::SeedRandom(seed);
    return engine::RandomRange(min, max);
}

int GameUtil::RandomInt(int seed) {
    return Range(seed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 1);
}

float GameUtil::RandomFloat(int seed) {
    // Drawn from -1 to 1 and scaled afterwards, since the width of the full float range would
    // overflow to infinity.
    return Range(seed, -1.0f, 1.0f) * std::numeric_limits<float>::max();
}

std::vector<int> GameUtil::GetRandomSequence(int total, int count) {
    // Also stops a negative total, which would otherwise reach the vector's size.
    if (count < 0 || count > total) {
        throw std::invalid_argument(fmt::format("cannot pick {} of {} numbers", count, total));
    }
    std::vector<int> left(total);
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> picked;
    while (std::ssize(picked) < count) {
        const int place = engine::RandomRange(0, static_cast<int>(left.size()));
        picked.push_back(left[place]);
        // The last number fills the gap, so nothing is picked twice and no elements shift: from
        // {0, 1, 2, 3}, place 1 picks 1 and leaves {0, 3, 2}.
        left[place] = left.back();
        left.pop_back();
    }
    return picked;
}

std::string GameUtil::AddColor(std::string_view text, engine::Color color) {
    return fmt::format("<color=#{:08X}>{}</color>", color.ToRgba(), text);
}

engine::Color GameUtil::HexToRGBA(std::uint32_t rgba) {
    return engine::Color::FromRgba(rgba);
}

engine::Color GameUtil::HexToRGB(std::uint32_t rgb) {
    // Adds full alpha: 0x112233 becomes 0x112233FF. Bits above the lower 24 are shifted out.
    return HexToRGBA(rgb << 8 | 0xFF);
}

std::uint32_t GameUtil::RGBAToHex(engine::Color color) {
    return RGBToHex(color) << 8 | TruncatedByte(color.a);
}

std::uint32_t GameUtil::RGBToHex(engine::Color color) {
    return TruncatedByte(color.r) << 16 | TruncatedByte(color.g) << 8 | TruncatedByte(color.b);
}

// The fallback is for empty text only; blanks or unreadable text give 0.
void GameUtil::ConvertString(std::string_view text, int& value, int fallback) {
    value = text.empty() ? fallback : ParseOrZero<int>(text);
}

void GameUtil::ConvertString(std::string_view text, float& value, float fallback) {
    value = text.empty() ? fallback : ParseOrZero<float>(text);
}

}  // namespace game
