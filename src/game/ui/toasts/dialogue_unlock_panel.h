#pragma once

#include "game/ui/panels/additive_ui.h"

namespace engine {
class Text;
}

namespace game {

/// The toast of a dialogue choice that has opened. Show it, then fill it; it hides itself.
class DialogueUnlockPanel final : public AdditiveUI {
public:
    static void Describe(engine::Type<DialogueUnlockPanel>& type);

    DialogueUnlockPanel() { AnimateWithStates(); }

    int Layer() const override { return 8; }
    bool ShowOrHideDisableInput() const override { return false; }

    /// For a row of `DialogLockConfig`.
    void Initialize(int configId);

private:
    void OnShown() override;

    engine::Ref<engine::Text> _content;
};

}  // namespace game
