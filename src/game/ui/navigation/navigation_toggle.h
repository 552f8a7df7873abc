#pragma once

#include "engine/object/component.h"

namespace engine {
class Toggle;
}

namespace game {

class NavigationButton;

/// Lets the keys and the pad work a toggle: each push of the button on its object flips the
/// toggle there. The button takes the pointer too, so the toggle's own click is turned off, or a
/// click would flip it twice.
class NavigationToggle final : public engine::Component {
public:
    static void Describe(engine::Type<NavigationToggle>& type);

private:
    void Awake() override;
};

}  // namespace game
