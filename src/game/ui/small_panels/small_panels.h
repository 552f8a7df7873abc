#pragma once

#include "game/ui/panels/additive_ui.h"
#include "game/ui/small_panels/awaited_pop_ui.h"

namespace engine {
class Text;
}

namespace game {

class NavigationButton;

/// Two buttons, either of which closes it.
class SelectRolePanel final : public AwaitedPopUI {
public:
    static void Describe(engine::Type<SelectRolePanel>& type);

private:
    void OnCreate() override;

    engine::Ref<NavigationButton> _btn1;
    engine::Ref<NavigationButton> _btn2;
};

/// Offers to try the level again.
class GameOverPanel final : public PopUI {
public:
    static void Describe(engine::Type<GameOverPanel>& type);

    int Layer() const override { return 30; }

private:
    void OnCreate() override;
    void TryAgain();

    engine::Ref<NavigationButton> _backBtn;
};

/// The toast of a save. It hides itself.
class SavePanel final : public AdditiveUI {
public:
    SavePanel() { AnimateWithStates(); }

    int Layer() const override { return 20; }
    bool ShowOrHideDisableInput() const override { return false; }

private:
    void OnShown() override;
};

/// The splash at start-up. It closes itself.
class SoundPanel final : public AdditiveUI {
public:
    SoundPanel() { AnimateWithStates(); }

private:
    void OnShown() override;
};

/// A pop-up that only asks for patience.
class LoadingPanel final : public PopUI {};

/// The frame counter.
class FPSPanel final : public AdditiveUI {
public:
    static void Describe(engine::Type<FPSPanel>& type);

    int Layer() const override { return 20; }

private:
    void OnCreate() override;
    void Update() override;

    engine::Ref<engine::Text> _text;
    engine::Ref<NavigationButton> OpenPEControlBtn;  ///< Opens the console.
    int _frameCount = 0;
    float _duration = 0.0f;
};

}  // namespace game
