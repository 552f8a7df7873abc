#pragma once

#include <functional>

#include "engine/object/ref.h"

namespace game {

class LittleGamePanel;
class UINavigation;
class UINavigationItem;
struct KeyEventData;

/// How a puzzle's Move, Trigger and Tab keys walk its controls. A lock names what it wants of
/// each key; what is left of the routing is the same for every lock.
struct NavigationKeys {
    /// What Move does with the key's direction.
    enum class MoveFocus {
        None,
        /// To the nearest control that lies that way, or along the navigation's links.
        Direction,
        /// Right moves on in the navigation's order, left moves back; up and down do nothing.
        NextLast,
    };
    /// What Trigger does with the focused control.
    enum class Select {
        None,
        /// Selects it at once.
        Direct,
        /// Selects it in the navigation's next update, as a click would.
        Deferred,
    };

    MoveFocus move = MoveFocus::Direction;
    Select trigger = Select::Direct;
    /// Tab moves on to the next control in the navigation's order.
    bool tab = true;
    /// A held key's repeats move the focus too; otherwise only a press does.
    bool repeats = false;
    /// Where NextLast and Tab move from, when it gives an item (asked only for those keys): a lock
    /// whose last pressed control can no longer be chosen names that control here.
    std::function<engine::Ref<UINavigationItem>()> from;

    /// Steers `navigation` by `key`. True when the key did something here.
    bool Route(UINavigation& navigation, const KeyEventData& key) const;
};

/// Gives the panel's keys to `navigation` while the panel takes them (input enabled, the panel
/// on top and not animating).
/// `own` sees each key first and keeps it from the routing by returning true. Call it where the
/// panel subscribes to its keys (at each opening): a second call replaces the first. The
/// navigation's own keys must be off (`_manualControl`), or each key would move it twice.
void RouteKeys(LittleGamePanel& panel, engine::Ref<UINavigation> navigation, NavigationKeys keys,
               std::function<bool(const KeyEventData&)> own = {});

}  // namespace game
