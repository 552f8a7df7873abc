#pragma once

#include "engine/object/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Hides a panel's key hints, or what else lies where an upper panel's hints go, while another
/// panel that dims it or takes the keys lies over it. They would show through faintly among the
/// upper panel's own hints, and their keys go to that panel anyway.
class CoveredHints final : public engine::Component {
public:
    static void Describe(engine::Type<CoveredHints>& type);

    bool IsCovered() const { return _covered; }
    void SetCovered(bool covered);

private:
    void Awake() override;

    engine::Ref<engine::CanvasGroup> _group;
    bool _covered = false;
};

}  // namespace game
