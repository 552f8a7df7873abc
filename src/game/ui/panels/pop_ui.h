#pragma once

#include "game/ui/panels/focus_ui.h"

namespace game {

class IMaskClick {
public:
    /// The dim mask under the panel was clicked.
    virtual void OnMaskClick() = 0;

protected:
    ~IMaskClick() = default;
};

/// A modal panel. It pops in and out, and from each show until it is hidden or destroyed it holds
/// the input manager in UI mode.
class PopUI : public FocusUI, public IMaskClick {
public:
    enum class MaskClickOperationType { None, Hide, Close, AnimationClose };

    static void Describe(engine::Type<PopUI>& type);

    PopUI();

    int Layer() const override { return 10; }
    bool BlocksBelow() const override { return true; }
    virtual MaskClickOperationType MaskClickOperation() const {
        return MaskClickOperationType::None;
    }
    /// Whether `GameUI::AutoClosePopUI` may close it.
    virtual bool CanAutoClose() const { return true; }

    /// Destroys it, at once or after its hide animation. Ignored while it animates.
    virtual void Close(bool useAnimation);
    void OnMaskClick() override;

protected:
    void OnShow() override;
    void OnHidden() override;
    void OnDestroy() override;

    /// Once for each show.
    virtual void OnHideOrDestroy();

private:
    /// Returns whether there was a show to end.
    bool EndShow();

    bool _isAnimationClose = false;
    bool _hideOrClose = true;  ///< It does not hold the UI mode.
};

}  // namespace game
