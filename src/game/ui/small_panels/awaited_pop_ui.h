#pragma once

#include "game/ui/panels/pop_ui.h"

namespace game {

/// A pop-up whose closing others can wait for.
class AwaitedPopUI : public PopUI {
public:
    void Close(bool useAnimation) override;

    /// At least a frame, and until it is closed or gone.
    engine::Routine WaitClose();

protected:
    void OnShow() override;

private:
    bool _closeFlag = false;
};

}  // namespace game
