#pragma once

#include "engine/math/color.h"
#include "game/ui/panels/additive_ui.h"

namespace engine {
class UiImage;
}

namespace game {

/// Covers the screen with a coloured wipe or a plain black fade. Show it, wait for its animation,
/// do the work, and hide it.
class TransitionPanel final : public AdditiveUI {
public:
    static void Describe(engine::Type<TransitionPanel>& type);

    TransitionPanel() { AnimateWithStates(std::string(kInState), "Transition_Out"); }

    int Layer() const override { return SetLayer; }
    bool ShowOrHideDisableInput() const override { return false; }

    /// The fade and the wipe. The choice lasts until it is changed.
    void ChangeToSlowly();
    void ChangeToNormal();

    /// Of the wipe, until the next show turns it black again.
    void SetColor(engine::Color color);

    /// Whether the screen is wholly hidden behind it, between its coming and its going.
    bool Covers() const { return _progress >= 1.0f; }

    /// Closes it for good after that much scaled time.
    void ToClose(float time);
    void ToOpen();

    int SetLayer = 20;
    float MaxTime = 4.0f;

private:
    static constexpr std::string_view kInState = "Transition_In";

    void OnEnable() override { _curtime = 0.0f; }
    void OnShow() override;
    void LateUpdate() override;

    engine::Routine CloseAfter(float time);

    engine::Ref<engine::UiImage> _image;
    engine::Ref<engine::UiImage> _imageSlowly;
    // Both are animated.
    float _progress = 0.0f;
    bool _invert = false;
    float _curtime = 0.0f;
};

}  // namespace game
