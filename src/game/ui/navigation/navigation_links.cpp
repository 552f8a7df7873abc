/*
 * Keeps the neighbours that direction keys follow from an item. ManualNavigation is filled by the
 * template or by LinkRows, which first clears the links of all given controls and gathers the
 * selectable ones, then joins them within and between rows. DirNavigation holds the same four
 * directions as plain fields and is only read here.
 */
#include "game/ui/navigation/navigation_links.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/core/game_util.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace game {

void ManualNavigation::Describe(engine::Type<ManualNavigation>& type) {
    type.Field("_up", &ManualNavigation::_up)
        .Field("_down", &ManualNavigation::_down)
        .Field("_left", &ManualNavigation::_left)
        .Field("_right", &ManualNavigation::_right);
}

ManualNavigation::Item ManualNavigation::Toward(DirectionEnum direction) const {
    // The order of the array has to match the values of DirectionEnum; Link relies on the same
    // order.
    return std::array{Up(), Down(), Left(), Right()}[static_cast<int>(direction)];
}

void ManualNavigation::Link(DirectionEnum direction, Item item) {
    *std::array{&_up, &_down, &_left, &_right}[static_cast<int>(direction)] = item;
}

namespace {

using Item = ManualNavigation::Item;
using Row = std::vector<Item>;

ManualNavigation& LinksOf(const Item& item) {
    // The component is added on first use, so a control needs none in its template to be linked.
    const engine::Ref<ManualNavigation> links = item->Owner().GetComponent<ManualNavigation>();
    return links ? *links : item->Owner().AddComponent<ManualNavigation>();
}

float Across(const Item& item) {
    return item->GetTransform().Position().x;
}

Item NearestAcross(const Row& row, const Item& from) {
    // The row must not be empty, which LinkRows ensures by dropping such rows. From x = 50, a row
    // at 0, 40 and 100 gives distances of 50, 10 and 50, so the control at 40 is taken; on a tie
    // the earlier one in the row wins.
    return std::ranges::min(
        row, {}, [&](const Item& item) { return std::abs(Across(item) - Across(from)); });
}

void LinkAcross(const Row& row, const Row& toward, DirectionEnum direction) {
    for (const Item& item : row) {
        LinksOf(item).Link(direction, NearestAcross(toward, item));
    }
}

}  // namespace

void ManualNavigation::LinkRows(const std::vector<std::vector<Item>>& rows) {
    std::vector<Row> open;
    for (const Row& row : rows) {
        Row& kept = open.emplace_back();
        for (const Item& item : row) {
            if (!item) {
                continue;
            }
            ManualNavigation& links = LinksOf(item);
            for (const DirectionEnum direction : {DirectionEnum::Up, DirectionEnum::Down,
                                                  DirectionEnum::Left, DirectionEnum::Right}) {
                // Clearing comes before any linking, so a second call, after controls have
                // changed, keeps nothing of the former layout.
                links.Link(direction, nullptr);
            }
            if (item->CanSelect()) {
                kept.push_back(item);
            }
        }
        if (kept.empty()) {
            // Without its empty rows the list has the remaining ones side by side, so Up and Down
            // step over a row that has nothing to select.
            open.pop_back();
        }
    }
    for (std::size_t r = 0; r < open.size(); ++r) {
        const Row& row = open[r];
        // A control alone in its row keeps Left and Right for the search by position.
        for (std::size_t i = 0; row.size() > 1 && i < row.size(); ++i) {
            // In a row of three, Right from index 2 gives 3 % 3 = 0, and Left from index 0 gives
            // (0 + 3 - 1) % 3 = 2.
            LinksOf(row[i]).Link(DirectionEnum::Right, row[(i + 1) % row.size()]);
            LinksOf(row[i]).Link(DirectionEnum::Left, row[(i + row.size() - 1) % row.size()]);
        }
        if (r > 0) {
            LinkAcross(row, open[r - 1], DirectionEnum::Up);
        }
        if (r + 1 < open.size()) {
            LinkAcross(row, open[r + 1], DirectionEnum::Down);
        }
    }
}

void DirNavigation::Describe(engine::Type<DirNavigation>& type) {
    type.Field("Up", &DirNavigation::Up)
        .Field("Down", &DirNavigation::Down)
        .Field("Left", &DirNavigation::Left)
        .Field("Right", &DirNavigation::Right);
}

DirNavigation::Item DirNavigation::Toward(DirectionEnum direction) const {
    // A direction without a neighbour gives an empty reference.
    return std::array{Up, Down, Left, Right}[static_cast<int>(direction)];
}

}  // namespace game
