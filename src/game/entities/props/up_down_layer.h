#pragma once

#include <vector>

#include "engine/object/component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Draws sprites in front of those higher up the screen: their orders follow a point's height.
class UpDownLayer final : public engine::Component {
public:
    static void Describe(engine::Type<UpDownLayer>& type);

    /// The order of a sprite whose own was 0, with its check point at that height.
    static int BaseOrder(float height);

    /// Takes every active sprite on its object and below.
    void GetAllSprites();

private:
    void Start() override;
    void Update() override;

    void Apply();

    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
    engine::Ref<engine::Transform> _checkPoint;
    bool SetStatic = false;
    std::vector<int> _defOrder;
    bool _toBottom = false;
    bool _toDef = false;
    int _steLayer = 0;
};

}  // namespace game
