/*
 * Declares a pop-up that keeps a current page among _items and turns it by buttons, keys or calls
 * to Next and Previous.
 */
#pragma once

#include <vector>

#include "game/ui/small_panels/awaited_pop_ui.h"

namespace engine {
class Button;
}

namespace game {

class KeyButton;

/// The paged tutorial.
class NoviceGuide final : public AwaitedPopUI {
public:
    static void Describe(engine::Type<NoviceGuide>& type);

    NoviceGuide() { AnimateWithStates(); }

    // May ask for a page past the end, since UpdatePage clamps the index.
    void Next() { TurnTo(_index + 1); }
    void Previous() { TurnTo(_index - 1); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnKey(const KeyEventData& key);
    void TurnTo(int index);
    void UpdatePage();
    std::string FindMistake() const;

    std::vector<engine::Ref<engine::SceneObject>> _items;
    engine::Ref<KeyButton> _leftBtn;
    engine::Ref<KeyButton> _rightBtn;
    engine::Ref<KeyButton> _playBtn;
    engine::Ref<engine::Button> _closeBtn;
    bool _esc = false;  ///< The key that closes menus closes it.
    bool _e = false;    ///< The interact key closes it.
    int _index = 0;
    // The page last made active, which the next turn hides.
    int _lastIndex = 0;
};

}  // namespace game
