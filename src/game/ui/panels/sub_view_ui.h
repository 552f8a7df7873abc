#pragma once

#include "game/core/base_mono.h"

namespace game {

class BaseUI;

/// A part of a panel that follows the panel's life, if the panel lists it in `_allSubView`.
class SubViewUI : public BaseMono {
public:
    engine::Ref<BaseUI> Parent();

    virtual void OnCreate() {}
    virtual void OnShow() { _isHide = false; }
    virtual void OnHide() { Leave(); }
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnClose() { Leave(); }

protected:
    /// Once for each show, at the hiding or the closing, whichever comes first.
    virtual void OnHideOrClose() {}

private:
    void Leave();

    engine::Ref<BaseUI> _parent;
    bool _isHide = false;
};

}  // namespace game
