#include "game/ui/navigation/navigation_links.h"

#include "engine/object/describe.h"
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
    return std::array{Up(), Down(), Left(), Right()}[static_cast<int>(direction)];
}

void DirNavigation::Describe(engine::Type<DirNavigation>& type) {
    type.Field("Up", &DirNavigation::Up)
        .Field("Down", &DirNavigation::Down)
        .Field("Left", &DirNavigation::Left)
        .Field("Right", &DirNavigation::Right);
}

DirNavigation::Item DirNavigation::Toward(DirectionEnum direction) const {
    return std::array{Up, Down, Left, Right}[static_cast<int>(direction)];
}

}  // namespace game
