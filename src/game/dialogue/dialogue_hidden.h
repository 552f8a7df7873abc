#pragma once

#include "engine/object/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Fades a part of the HUD out while the level's talk is hushed by panels (in a scene game, while a
/// dialogue or the letterbox is shown), and brings it back a few seconds after.
class DialogueHidden final : public engine::Component {
public:
    static void Describe(engine::Type<DialogueHidden>& type);

    /// Whether the part should be out of sight now.
    bool ShouldHide() const;

    bool Gradient = false;    ///< Fades in rather than appearing at once.
    float countdown = 3.0f;   ///< Seconds before it comes back.
    float _countdown = 0.0f;  ///< Left before it acts again.
    bool SetOpen = false;
    bool ToAllowLittleGame = true;
    float startTime = 2.0f;
    bool BoxGameRun = false;  ///< Outside a level, hide for dialogues and the letterbox.
    int HiddenDownCount = 0;  ///< Hushing panels that it tolerates.

private:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

/// Fades its object out while a dialogue is shown or queued, and in again after.
class HideInDialog final : public engine::Component {
public:
    static void Describe(engine::Type<HideInDialog>& type);

private:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::CanvasGroup> _CG;
};

}  // namespace game
