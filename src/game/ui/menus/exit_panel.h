#pragma once

#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
}

namespace game {

class NavigationButton;

/// The pause menu of the scene games. Game time stands still exactly while it is shown.
class ExitPanel final : public PopUI {
public:
    static void Describe(engine::Type<ExitPanel>& type);

    ExitPanel() { AnimateWithStates(); }

    /// Leaves for the start menu without saving, and permits leaving with a save again.
    static void directExit();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;
    void Update() override;
    void OnHideOrDestroy() override;

    static void SaveAndLeave();
    void ShowLeaveButtons();

    engine::Ref<engine::Button> _manualSaveBtn;
    engine::Ref<NavigationButton> _loadBtn;
    engine::Ref<NavigationButton> _saveExitBtn;
    engine::Ref<NavigationButton> _directExitBtn;
    engine::Ref<NavigationButton> _backBtn;
    engine::Ref<NavigationButton> _optionsBtn;
};

}  // namespace game
