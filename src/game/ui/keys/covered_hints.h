#pragma once

#include "engine/object/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Hides a panel's key hints while another panel lies over it under the dim mask. They would show
/// through it faintly beside the upper panel's own, and their keys go to that panel anyway.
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
