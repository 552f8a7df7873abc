#pragma once

#include <system_error>

#include "game/ui/panels/additive_ui.h"

namespace game {

class LangTextMesh;

/// The toast of a save that did not reach the disk, with the reason. It hides itself, and lasts
/// through the change to the start menu, where leaving the game tries to save once more.
class SaveFailedTips final : public AdditiveUI {
public:
    static void Describe(engine::Type<SaveFailedTips>& type);

    /// For that error of the disk. Without one, the failure was not the disk's.
    static void Tell(std::error_code error);

    SaveFailedTips() { AnimateWithStates(); }

    /// Under the menus, so that it never covers one that the player opens while it lingers.
    int Layer() const override { return 9; }
    bool ShowOrHideDisableInput() const override { return false; }

private:
    void OnShown() override;

    engine::Ref<LangTextMesh> _reason;
};

}  // namespace game
