#pragma once

#include "engine/object/component.h"

namespace game {

/// Lets an animation drive the engine's time scale. It overrules everyone else, in every frame.
class Time_Scale final : public engine::Component {
public:
    static void Describe(engine::Type<Time_Scale>& type);

    float i = 1.0f;

private:
    void Start() override { i = 1.0f; }
    void Update() override;
};

}  // namespace game
