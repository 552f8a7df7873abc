/*
 * Answers the electrical box's questions from plain positions and indices, returning everything by
 * value and keeping no state between calls. SpreadCharge first turns the wires into per-battery
 * lists of neighbours and touching wires, then walks those lists breadth first to decide which
 * batteries are charged and how the wires look. LineRows builds the table that NextLine steps
 * through, and NextLine relies on its rows never being empty. WalkLeft knows nothing of points or
 * wires: it follows whatever neighbour and fit tests it is handed.
 */
#include "game/puzzles/mechanical/circuit_rules.h"

#include <algorithm>
#include <deque>
#include <set>

namespace game::circuit {

std::optional<std::size_t> FirstPointNear(std::span<const engine::Vec3> points, engine::Vec3 marker,
                                          float reach) {
    const engine::Vec2 at(marker);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (engine::Distance(engine::Vec2(points[i]), at) < reach) {
            return i;
        }
    }
    return std::nullopt;
}

namespace {

bool IsBattery(std::span<const Battery> batteries, std::optional<std::size_t> battery) {
    return battery && *battery < batteries.size();
}

void JoinBatteries(std::span<const Battery> batteries, std::span<const Line> lines,
                   Charge& charge) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (!line.active || !IsBattery(batteries, line.left) || !IsBattery(batteries, line.right)) {
            continue;
        }
        // Both directions are stored so that charge can cross a wire from either end. If wire 0
        // joins batteries 0 and 2, linkTarget[0] gets 2, linkTarget[2] gets 0, and linkLine gets
        // wire 0 under both.
        charge.linkTarget[*line.left].push_back(*line.right);
        charge.linkTarget[*line.right].push_back(*line.left);
        charge.linkLine[*line.left].push_back(i);
        charge.linkLine[*line.right].push_back(i);
    }
}

}  // namespace

Charge SpreadCharge(std::span<const Battery> batteries, std::span<const Line> lines) {
    Charge charge{.charged = std::vector<bool>(batteries.size(), false),
                  .looks = std::vector<LineLook>(lines.size(), LineLook::Hidden),
                  .linkTarget = std::vector<std::vector<std::size_t>>(batteries.size()),
                  .linkLine = std::vector<std::vector<std::size_t>>(batteries.size())};
    JoinBatteries(batteries, lines, charge);
    // The walk starts by indexing battery 0, so an empty box has to leave here, with its wires all
    // Hidden.
    if (batteries.empty()) {
        return charge;
    }
    std::deque<std::size_t> queue{0};
    std::vector<bool> visitedLine(lines.size(), false);
    while (!queue.empty()) {
        const std::size_t at = queue.front();
        queue.pop_front();
        // A battery is marked when it leaves the queue, not when it enters, so parallel wires and
        // loops can queue it several times. This test expands it once and is what ends the walk on
        // a ring of wires.
        if (charge.charged[at]) {
            continue;
        }
        charge.charged[at] = true;
        const Battery& battery = batteries[at];
        for (const std::size_t line : charge.linkLine[at]) {
            if (visitedLine[line]) {
                continue;
            }
            // The first battery to reach a wire settles its look. With plain battery 0 wired to
            // bad battery 1, and 1 wired to 2, the first wire is Lit and the second is Kept;
            // battery 2 stays uncharged unless another route reaches it.
            visitedLine[line] = true;
            charge.looks[line] = battery.isBad      ? LineLook::Kept
                                 : battery.isInvert ? LineLook::Mirrored
                                                    : LineLook::Lit;
        }
        if (battery.isBad) {
            continue;
        }
        queue.insert(queue.end(), charge.linkTarget[at].begin(), charge.linkTarget[at].end());
        for (const std::size_t next : battery.defLink) {
            // Fixed links come straight from the battery's data, so their range is tested here;
            // the wire targets were already tested in JoinBatteries.
            if (next < batteries.size()) {
                queue.push_back(next);
            }
        }
    }
    return charge;
}

std::vector<std::vector<std::size_t>> LineRows(std::span<const engine::Vec3> positions) {
    std::vector<std::vector<std::size_t>> rows;
    for (std::size_t line = 0; line < positions.size(); ++line) {
        // Matching against any member lets a row drift: heights 0, 0.015 and 0.03, taken in that
        // order, share one row although the outer two differ by more than kSameRow.
        const auto sameHeight = [&](const std::vector<std::size_t>& row) {
            return std::ranges::any_of(row, [&](std::size_t member) {
                return std::abs(positions[member].y - positions[line].y) < kSameRow;
            });
        };
        const auto row = std::ranges::find_if(rows, sameHeight);
        if (row == rows.end()) {
            rows.push_back({line});
        } else {
            row->push_back(line);
        }
    }
    for (auto& row : rows) {
        std::ranges::stable_sort(
            row, [&](std::size_t a, std::size_t b) { return positions[a].x < positions[b].x; });
    }
    // This must follow the sort by x, because front() is then the leftmost wire, whose height
    // stands for the whole row.
    std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) {
        return positions[a.front()].y > positions[b.front()].y;
    });
    return rows;
}

std::optional<std::size_t> NextLine(const std::vector<std::vector<std::size_t>>& rows,
                                    std::size_t line, engine::Vec2 direction) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const auto found = std::ranges::find(row, line);
        if (found == row.end()) {
            continue;
        }
        const auto c = static_cast<std::size_t>(found - row.begin());
        // In the row {4, 7, 9}, right from 9 gives (2 + 1) % 3 = 0, so wire 4, and left from 4
        // gives wire 9. A wire alone in its row gets itself back.
        if (direction.x > 0.0f) {
            return row[(c + 1) % row.size()];
        }
        if (direction.x < 0.0f) {
            return row[c == 0 ? row.size() - 1 : c - 1];
        }
        if (direction.y < 0.0f) {
            return rows[(r + 1) % rows.size()].front();
        }
        if (direction.y > 0.0f) {
            return rows[r == 0 ? rows.size() - 1 : r - 1].front();
        }
        return std::nullopt;
    }
    return std::nullopt;
}

engine::Rect Footprint(engine::Vec2 position, engine::Vec2 boxSize, engine::Vec2 boxOffset,
                       engine::Vec2 lossyScale) {
    // A mirrored wire has a negative scale; its footprint is the same rectangle.
    return engine::Rect::FromCenter(boxOffset + position, glm::abs(boxSize * lossyScale));
}

std::size_t WalkLeft(std::size_t start,
                     const std::function<std::optional<std::size_t>(std::size_t)>& leftOf,
                     const std::function<bool(std::size_t)>& fits) {
    std::set<std::size_t> tried{start};
    std::size_t at = start;
    while (!fits(at)) {
        const std::optional<std::size_t> left = leftOf(at);
        // The result need not satisfy `fits`. If 3 and 2 are each other's left neighbour and
        // neither fits, a walk from 3 moves to 2, finds 3 already tried and returns 2, so a caller
        // that needs a fit has to test again.
        if (!left || !tried.insert(*left).second) {
            break;
        }
        at = *left;
    }
    return at;
}

}  // namespace game::circuit
