#pragma once

#include <vector>

#include "engine/object/component.h"

namespace game {

class UINavigationItem;
enum class DirectionEnum;

/// An item's neighbours, which come before the search by position. A link to an item that cannot
/// be selected leads on through that item's link.
class ManualNavigation final : public engine::Component {
public:
    using Item = engine::Ref<UINavigationItem>;

    static void Describe(engine::Type<ManualNavigation>& type);

    Item Up() const { return _up; }
    Item Down() const { return _down; }
    Item Left() const { return _left; }
    Item Right() const { return _right; }
    Item Toward(DirectionEnum direction) const;
    void Link(DirectionEnum direction, Item item);

    /// Links controls that stand in rows, the top row first and each row from left to right, the
    /// way a player reads them: Left and Right go round the row, Up and Down go to the nearest
    /// control across in the next row that has one. Controls that cannot be selected now are passed
    /// over, and their own links cleared. Up from the top row and Down from the bottom one are left
    /// to the search by position.
    static void LinkRows(const std::vector<std::vector<Item>>& rows);

private:
    Item _up;
    Item _down;
    Item _left;
    Item _right;
};

/// An item's neighbours for a navigation with `_UseDirSet`, which goes nowhere else.
class DirNavigation final : public engine::Component {
public:
    using Item = engine::Ref<UINavigationItem>;

    static void Describe(engine::Type<DirNavigation>& type);

    Item Toward(DirectionEnum direction) const;

    Item Up;
    Item Down;
    Item Left;
    Item Right;
};

}  // namespace game
