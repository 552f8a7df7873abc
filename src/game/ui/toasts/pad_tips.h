#pragma once

#include "game/ui/panels/additive_ui.h"

namespace game {

class LangTextMesh;

/// The toast of a pad that was unplugged, or plugged in again. It hides itself, and lies over the
/// menus and the talk, since a player who has just lost the pad is looking for what happened.
class PadTips final : public AdditiveUI {
public:
    static void Describe(engine::Type<PadTips>& type);

    static void Tell(bool connected);

    PadTips() { AnimateWithStates(); }

    int Layer() const override { return 25; }
    bool ShowOrHideDisableInput() const override { return false; }

private:
    void OnShown() override;

    engine::Ref<LangTextMesh> _line;
};

}  // namespace game
