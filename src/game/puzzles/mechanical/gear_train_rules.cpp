/*
 * Pure arithmetic for the gear board, with no state of its own. Speeds are degrees times teeth per
 * second, so that meshing wheels share one speed and Turn divides by the teeth to get the angle.
 * Phases are fractions of one tooth pitch.
 */
#include "game/puzzles/mechanical/gear_train_rules.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace game::gears {

namespace {

/// One socket of the grid from the next, and across a corner.
bool IsOrthogonal(float distance) {
    return distance == 1.0f;
}
bool IsDiagonal(float distance) {
    // On whole grid places only a corner neighbour, at about 1.41, falls here; distance 0 would
    // too, but FitsSocket has returned by then.
    return distance < 2.0f && distance != 1.0f;
}

float GridDistance(engine::Vec2i a, engine::Vec2i b) {
    return engine::Distance(engine::Vec2(a), engine::Vec2(b));
}

float Pitch(int teeth) {
    return 360.0f / static_cast<float>(teeth);
}

}  // namespace

bool FitsSocket(Teeth teeth, engine::Vec2i socket, std::span<const Seated> seated) {
    for (const Seated& other : seated) {
        if (other.position == socket) {
            return false;
        }
        const float distance = GridDistance(other.position, socket);
        const int upper = other.teeth.upper + teeth.upper;
        const int lower = other.teeth.lower + teeth.lower;
        if (IsOrthogonal(distance) &&
            (upper > kMostNeighbourTeeth || lower > kMostNeighbourTeeth)) {
            return false;
        }
        if (IsDiagonal(distance) &&
            (upper == kDiagonalUpperTeeth || lower == kDiagonalLowerTeeth)) {
            return false;
        }
    }
    return true;
}

bool ReachesDriver(std::size_t gear,
                   const std::function<std::optional<std::size_t>(std::size_t)>& sourceOf,
                   const std::function<bool(std::size_t)>& isDriving, int most) {
    std::optional<std::size_t> at = gear;
    // The start counts as the first of `most` gears, so a loop of sources just uses up the count
    // and gives false.
    for (int depth = 0; depth < most && at; ++depth) {
        if (isDriving(*at)) {
            return true;
        }
        at = sourceOf(*at);
    }
    return false;
}

std::optional<Mesh> MeshWith(Teeth gear, Teeth neighbour) {
    if (gear.upper + neighbour.upper == kMeshTeeth) {
        return Mesh::Upper;
    }
    if (gear.lower + neighbour.lower == kMeshTeeth) {
        return Mesh::Lower;
    }
    return std::nullopt;
}

float DrivenSpeed(float sourceSpeed, Teeth source, bool sourceByUpper, bool byUpper) {
    if (sourceByUpper == byUpper) {
        return sourceSpeed;
    }
    // Both wheels of the source turn together: a lower wheel of 24 at speed 300 makes 12.5 degrees
    // a second, and its upper wheel of 12 passes on 300 * 12 / 24 = 150.
    const auto lower = static_cast<float>(source.lower);
    const auto upper = static_cast<float>(source.upper);
    return sourceByUpper ? sourceSpeed * lower / upper : sourceSpeed * upper / lower;
}

float Turn(float speed, Teeth teeth, bool byUpper, bool rightDir, float seconds) {
    const float degrees = seconds * speed / static_cast<float>(byUpper ? teeth.upper : teeth.lower);
    return rightDir ? degrees : -degrees;
}

float Phase(float angle, int teeth) {
    // The angle as a transform reads it back, so that a turn either way gives the same phase.
    const float pitch = Pitch(teeth);
    // At 45 degrees with 12 teeth the pitch is 30, the rest 15 and the phase 0.5.
    return std::fmod(engine::NormalizeAngle(angle), pitch) / pitch;
}

float AlignedAngle(float sourcePhase, int teeth) {
    // Half a pitch sets tooth against gap, and the sign is turned because meshing wheels run
    // opposite ways: phase 0.25 with 12 teeth gives -22.5.
    return (sourcePhase + 0.5f) * -Pitch(teeth);
}

}  // namespace game::gears
