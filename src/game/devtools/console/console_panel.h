#pragma once

#include "game/ui/panels/pop_ui.h"

namespace game {

class TevConsole;

/// The panel around the developers' console.
class ConsolePanel final : public PopUI {
public:
    ConsolePanel() { SetAnimations(nullptr, nullptr); }

    int Layer() const override { return 20; }

private:
    void OnCreate() override;
    void OnFocusChanged() override;

    engine::Ref<TevConsole> _console;
};

}  // namespace game
