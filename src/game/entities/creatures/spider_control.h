#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Animator;
}

namespace game {

class SpineAnimControl;

/// Turns a spider's body from the focused role while its state machine is in "P1", with a start
/// at each turn.
class SpiderControl final : public engine::Component {
public:
    static void Describe(engine::Type<SpiderControl>& type);

    /// Around the view axis, from up to the way from the role to the body.
    static float AngleFrom(engine::Vec2 role, engine::Vec2 body);

private:
    void Start() override;
    void Update() override;

    void FindPlayer();

    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::SceneObject> MainControl;
    engine::Ref<engine::Animator> SpiderAnim;
    engine::Ref<SpineAnimControl> _spineAnimControl;
    float lastAngel = 0.0f;
    float StartTime = 0.5f;
};

}  // namespace game
