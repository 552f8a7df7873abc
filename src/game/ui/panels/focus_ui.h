#pragma once

#include "engine/object/signal.h"
#include "game/ui/panels/base_ui.h"

namespace game {

class IUIFocus {
public:
    virtual bool Focus() const = 0;
    virtual void SetFocus(bool focus) = 0;

protected:
    ~IUIFocus() = default;
};

/// A panel that can hold the keyboard's focus, and takes keys only while it does.
class FocusUI : public BaseUI, public IUIFocus {
public:
    bool Focus() const override { return _focus; }
    void SetFocus(bool focus) override;

    bool TakesKeys() const override { return BaseUI::TakesKeys() && Focus(); }

    engine::Signal<bool> OnFocusChangedEvt;

protected:
    virtual void OnFocusChanged() { OnFocusChangedEvt.Emit(_focus); }

private:
    bool _focus = false;
};

/// The base of the HUD.
class MainUI : public FocusUI {
public:
    bool UseMask() const override { return false; }
};

}  // namespace game
