#pragma once

#include "game/ui/panels/base_ui.h"

namespace game {

/// An overlay that takes neither the focus nor the mask: a toast, a fade, a loading screen.
class AdditiveUI : public BaseUI {
public:
    static void Describe(engine::Type<AdditiveUI>& type);

    bool UseMask() const override { return false; }
    int Layer() const override { return 7; }

    /// Destroys it, at once or when it is next hidden.
    virtual void Close(bool useAnimation);

protected:
    void OnHidden() override;

private:
    bool _isAnimationClose = false;
};

}  // namespace game
