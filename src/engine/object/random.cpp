/*
 * Draws everything from the application's one `RandomGenerator`, so an extra draw anywhere shifts
 * all later results.
 */
#include "engine/object/random.h"

#include "engine/object/application.h"

namespace engine {

void SeedRandom(std::uint64_t seed) {
    // Replaces the whole generator, so nothing of the earlier sequence carries over.
    Service<RandomGenerator>() = RandomGenerator(seed);
}

float RandomRange(float min, float max) {
    return Service<RandomGenerator>().Range(min, max);
}

int RandomRange(int min, int max) {
    return Service<RandomGenerator>().Range(min, max);
}

Vec2 RandomInsideUnitCircle() {
    return Service<RandomGenerator>().InsideUnitCircle();
}

}  // namespace engine
