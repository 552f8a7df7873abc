#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace game {

/// Tunes the rim that lights give a character: it sits on the character, above its sprite.
class Role_HighLight final : public engine::Component {
public:
    static void Describe(engine::Type<Role_HighLight>& type);

    engine::Vec2 OffsetSet() const { return _OffsetSet; }
    float Intensity() const { return _Intensity; }
    bool IgnoreEdge() const { return _IgnoreEdge; }
    float AttenuationIndex() const { return _AttenuationIndex; }

    /// For editing tools: makes its object a character that lights can find, on the characters'
    /// layer and with a kinematic body and a box trigger of its own when it lacks them.
    void mate();

private:
    engine::Vec2 _OffsetSet{1.0f, 1.0f};
    float _Intensity = 1.0f;
    bool _IgnoreEdge = false;
    float _AttenuationIndex = 1.2f;
};

}  // namespace game
