#pragma once

#include "engine/object/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Hides a panel's key hints, or what else lies where an upper panel's hints go, while another
/// panel that dims it or takes the keys lies over it. They would show through faintly among the
/// upper panel's own hints, and their keys go to that panel anyway.
///
/// It fades through a group of its own, so that another group on the object, which an animation
/// may key (a key hint's, to grey it), does not show the hints again.
class CoveredHints final : public engine::Component {
public:
    static void Describe(engine::Type<CoveredHints>& type);

    bool IsCovered() const { return _covered; }
    void SetCovered(bool covered);

private:
    void Awake() override;

    engine::Ref<engine::CanvasGroup> _group;  ///< Its own; a copy keeps the copied one.
    bool _covered = false;
};

}  // namespace game
