#pragma once

#include "engine/object/component.h"
#include "engine/ui/layout/anchors.h"

namespace game {

/// Moves its rectangle elsewhere on a phone, where the touch controls would cover it.
class PhonePlacement final : public engine::Component {
public:
    static void Describe(engine::Type<PhonePlacement>& type);

private:
    void Awake() override;

    engine::Anchors _anchors;
    engine::Vec2 _pivot{0.5f};
    engine::Vec2 _position;
};

}  // namespace game
