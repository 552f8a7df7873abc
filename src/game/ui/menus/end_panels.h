#pragma once

#include "engine/math/vector.h"
#include "game/ui/panels/additive_ui.h"
#include "game/ui/panels/pop_ui.h"

namespace engine {
class Graphic;
class Renderer;
}  // namespace engine

namespace game {

class KeyButton;

/// The staff roll at the end of the story. It goes by itself once it has been shown.
class StaffPanel final : public AdditiveUI {
public:
    StaffPanel() { AnimateWithStates(); }

    bool ShowOrHideDisableInput() const override { return false; }

private:
    void OnShow() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDisable() override;
    /// It lies over the whole screen: the hints below would show through it.
    void StopCoveringHints();

    bool _coversHints = false;
};

/// The last word of the story, which leads back to the start menu.
class ThanksPanel final : public PopUI {
public:
    static void Describe(engine::Type<ThanksPanel>& type);

    ThanksPanel() { AnimateWithStates(); }

    bool UseMask() const override { return false; }
    bool CanAutoClose() const override { return false; }

private:
    void OnCreate() override;

    engine::Ref<KeyButton> _backBtn;
};

/// Plays a state on the animator of an object found by its name, for bindings and clip events.
class NameAnimPlay final : public engine::Component {
public:
    static void Describe(engine::Type<NameAnimPlay>& type);

    void PlayAnim();

private:
    std::string AnimatorName;
    std::string AnimName;
};

/// Hides its object in English.
class HideEng final : public engine::Component {
private:
    void Awake() override;
};

/// Drives the two parameters of a mask's material.
class ShadowMaskMatOp final : public engine::Component {
public:
    static void Describe(engine::Type<ShadowMaskMatOp>& type);

private:
    void LateUpdate() override;

    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Graphic> _image;
    float _range = 0.0f;
    float _hard = 0.0f;
};

}  // namespace game
