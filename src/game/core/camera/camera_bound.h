#pragma once

#include "engine/math/rect.h"
#include "engine/object/component.h"

namespace game {

/// A rectangle of a level within which the view can be kept.
class CameraBound final : public engine::Component {
public:
    static void Describe(engine::Type<CameraBound>& type);

    /// Relative to the object's position.
    const engine::Rect& Rect() const { return _rect; }

    /// Makes it the game camera's bound.
    void UpdateBound();

private:
    engine::Rect _rect;
};

}  // namespace game
