#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// The switch key's hint, shown only while the leader may switch, as the HUD's portraits are: a
/// level's tip that teaches the key stays up, but the hint goes while the leader is at work (at a
/// crank, say), in a scene, or in a room that keeps the two apart.
class SwitchRoleHint final : public engine::Component {
public:
    static void Describe(engine::Type<SwitchRoleHint>& type);

    /// Whether the switch key would switch now.
    static bool MaySwitch();

private:
    void Awake() override;
    void LateUpdate() override;

    float _fadeSeconds = 0.2f;
    engine::Ref<engine::CanvasGroup> _group;  ///< Its own: the hint's look keys another.
};

}  // namespace game
