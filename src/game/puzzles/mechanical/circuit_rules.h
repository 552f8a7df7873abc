#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

/// The rules of the electrical box, apart from its looks: which contact point a wire's end sits
/// on, how charge spreads from the first battery, how the wires fall into rows for the keys, and
/// where a wire being moved may land. The panel feeds them world positions and indices.
namespace game::circuit {

/// A wire's end sits on a contact point closer than this, in world units.
constexpr float kTouching = 0.02f;
/// Wires whose heights differ by less than this share a row.
constexpr float kSameRow = 0.02f;
/// A moved wire's ghost is over a pair of points when each end is within this of one.
constexpr float kNearPoint = 0.1f;

/// The first of `points`, in their order, closer than `reach` to `marker` (distances in x and y
/// alone); none when no point is.
std::optional<std::size_t> FirstPointNear(std::span<const engine::Vec3> points, engine::Vec3 marker,
                                          float reach = kTouching);

/// What the charge needs to know of one battery.
struct Battery {
    bool isBad = false;                ///< Takes charge and passes none on.
    bool isInvert = false;             ///< The wires it lights show their effect mirrored.
    std::vector<std::size_t> defLink;  ///< Batteries that always take charge from this one.
};

/// A wire, by the batteries under its two ends.
struct Line {
    std::optional<std::size_t> left;
    std::optional<std::size_t> right;
    bool active = true;  ///< A wire being moved is hidden and joins nothing.
};

/// How a wire's effect shows after the charge has spread.
enum class LineLook {
    Hidden,  ///< No charge reached it.
    Lit,
    Mirrored,  ///< Lit from an inverted battery.
    Kept,      ///< First reached from a bad battery: left as it was.
};

struct Charge {
    std::vector<bool> charged;    ///< By battery.
    std::vector<LineLook> looks;  ///< By wire.
    /// Batteries joined to each battery by active wires, once for each wire, in wire order.
    std::vector<std::vector<std::size_t>> linkTarget;
    /// The active wires touching each battery, in wire order.
    std::vector<std::vector<std::size_t>> linkLine;
};

/// Spreads charge breadth first from battery 0 along the joined wires and the fixed links. A
/// battery or wire index out of range is ignored.
Charge SpreadCharge(std::span<const Battery> batteries, std::span<const Line> lines);

/// The wires as rows for the keys: a wire joins the first row that has a member less than
/// `kSameRow` from its height; each row runs left to right, the rows top to bottom.
std::vector<std::vector<std::size_t>> LineRows(std::span<const engine::Vec3> positions);

/// The wire one step from `line` in a direction, x tested first: sideways wraps within the row,
/// up and down wrap among the rows and land on the row's first wire. None when `line` is in no
/// row or the direction is zero.
std::optional<std::size_t> NextLine(const std::vector<std::vector<std::size_t>>& rows,
                                    std::size_t line, engine::Vec2 direction);

/// A wire's footprint for the overlap test: its box, scaled, centred at its offset from the
/// wire's position.
engine::Rect Footprint(engine::Vec2 position, engine::Vec2 boxSize, engine::Vec2 boxOffset,
                       engine::Vec2 lossyScale);

/// Walks a moved wire's ghost leftwards from `start` along the points' left neighbours until
/// `fits` holds for a point or the points run out. A chain of neighbours that comes back on
/// itself ends at its first repeat rather than going round for ever. Returns the last point
/// tried.
std::size_t WalkLeft(std::size_t start,
                     const std::function<std::optional<std::size_t>(std::size_t)>& leftOf,
                     const std::function<bool(std::size_t)>& fits);

}  // namespace game::circuit
