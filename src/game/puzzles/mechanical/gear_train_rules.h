#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "engine/math/vector.h"

/// The rules of the gear board, apart from its looks: which socket takes a gear, which neighbour
/// drives a gear, how fast a driven gear turns, and where its teeth stand. Tooth counts of -1
/// mean "no such wheel" and still take part in the sums, as the boards are laid out for that.
namespace game::gears {

/// Orthogonal neighbours whose wheels add up to more than this teeth would grind.
constexpr int kMostNeighbourTeeth = 24;
/// Neighbours whose wheels add up to exactly this mesh.
constexpr int kMeshTeeth = 24;
/// Diagonal neighbours whose upper wheels add up to exactly this would touch.
constexpr int kDiagonalUpperTeeth = 36;
/// Diagonal neighbours whose lower wheels add up to exactly this would touch.
constexpr int kDiagonalLowerTeeth = 40;
/// A chain of sources is followed through at most this many gears.
constexpr int kLongestChain = 21;
/// A gear's drive speed before anything drives it; the goal leaving it shows that it is driven.
constexpr float kRestSpeed = 300.0f;

/// The wheels of one gear.
struct Teeth {
    int lower = 12;  ///< -1: none.
    int upper = -1;  ///< -1: none.
};

/// A gear standing on a socket, as the placement rule sees it.
struct Seated {
    engine::Vec2i position;
    Teeth teeth;
};

/// Whether a gear with `teeth` may go on the socket at `socket`: no gear already there, no
/// orthogonal neighbour whose upper or lower wheels add up to more than 24, and no diagonal one
/// whose upper wheels add up to exactly 36 or lower wheels to exactly 40.
bool FitsSocket(Teeth teeth, engine::Vec2i socket, std::span<const Seated> seated);

/// Whether a driving gear is reached from `gear` by following its sources, through at most
/// `most` gears: a chain that comes round on itself is not driven.
bool ReachesDriver(std::size_t gear,
                   const std::function<std::optional<std::size_t>(std::size_t)>& sourceOf,
                   const std::function<bool(std::size_t)>& isDriving, int most = kLongestChain);

enum class Mesh { Upper, Lower };

/// How a gear meshes with a neighbour: by the upper wheels when they add up to 24, else by the
/// lower ones when those do; none otherwise.
std::optional<Mesh> MeshWith(Teeth gear, Teeth neighbour);

/// The drive speed of a gear from its source's: the same through wheels of one kind, else
/// scaled by the source's tooth counts.
float DrivenSpeed(float sourceSpeed, Teeth source, bool sourceByUpper, bool byUpper);

/// Degrees a gear turns in `seconds`, signed by its direction.
float Turn(float speed, Teeth teeth, bool byUpper, bool rightDir, float seconds);

/// Where a wheel of `teeth` stands within one tooth pitch, 0 to 1, at a local angle in degrees.
float Phase(float angle, int teeth);

/// The local angle that sets a gear's teeth between its source's, from the source's phase.
float AlignedAngle(float sourcePhase, int teeth);

}  // namespace game::gears
