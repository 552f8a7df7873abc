#pragma once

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
