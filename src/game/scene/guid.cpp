/*
 * Makes 128-bit ids in 8-4-4-4-12 hex form, from random words or from four salted hashes of a
 * name.
 */
#include "game/scene/guid.h"

#include <random>

#include <fmt/format.h>

#include "engine/math/hash.h"

namespace game {
namespace {

template <class NextWord>
std::string MakeGuid(NextWord next) {
    // Braces evaluate the four calls from left to right, which keeps the salted words in a fixed
    // order.
    const std::uint32_t words[] = {next(), next(), next(), next()};
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16,
                       words[1] & 0xFFFF, words[2] >> 16, words[2] & 0xFFFF, words[3]);
}

}  // namespace

std::string RandomGuid() {
    std::random_device source;
    return MakeGuid([&] { return static_cast<std::uint32_t>(source()); });
}

std::string GuidOf(std::string_view name) {
    // For door the hashed texts are 1door, 2door, 3door and 4door; another salt would change the
    // ids that saves hold.
    std::string salted = fmt::format("0{}", name);
    return MakeGuid([&] {
        ++salted.front();
        return static_cast<std::uint32_t>(engine::NameHash(salted));
    });
}

}  // namespace game
