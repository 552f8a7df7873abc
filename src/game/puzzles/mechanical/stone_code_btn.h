#pragma once

#include <string>

#include "engine/object/signal.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A carved stone of the stone code, which the player chooses to slide it on. It glows while in
/// focus.
class S03_StoneCodeBtn final : public UINavigationItem {
public:
    static void Describe(engine::Type<S03_StoneCodeBtn>& type);

    int Pwd() const { return _pwd; }

    /// It has been chosen, by a click, a tap or the confirm key.
    engine::Signal<> OnClick;

protected:
    void OnFocusChanged(bool focus) override;
    void OnSelectChanged(bool select) override;

private:
    engine::Ref<engine::SceneObject> _hight;
    int _pwd = 0;
    std::string _selectSound;
};

}  // namespace game
