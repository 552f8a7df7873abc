#pragma once

#include <vector>

#include "engine/object/signal.h"
#include "game/ui/panels/additive_ui.h"

namespace engine {
class Animator;
}

namespace game {

class KeyButton;
struct KeyEventData;

/// A comic over the level: a title card with a start button, then its frames one key at a time,
/// and at the end a close button. It holds the keys while it is shown, so nothing below takes
/// them. From the title card on, the back key (Escape, the pad's back button) closes it, and its
/// hint says so until the close button takes over at the end.
class CartoonPanel final : public AdditiveUI {
public:
    enum class Step { Title = 0, Reading = 1, Finished = 2 };

    static void Describe(engine::Type<CartoonPanel>& type);

    CartoonPanel();

    /// Whenever it is disabled, closing included.
    engine::Signal<> OnCloseEvt;

    void ShowEnd();
    /// Opens the next frame.
    engine::Routine Play();

    Step State() const { return _state; }
    int Index() const { return _index; }

    bool BlocksBelow() const override { return true; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine ShowTitle();
    engine::Routine Begin();
    void OnKey(const KeyEventData& key);
    /// Once: the key and the button may both ask in one press.
    void CloseCard();

    std::vector<engine::Ref<engine::Animator>> _animators;  ///< The frames, in reading order.
    engine::Ref<KeyButton> _closeBtn;
    engine::Ref<KeyButton> _startBtn;
    engine::Ref<KeyButton> _backBtn;          ///< The back key's hint, before the end.
    engine::Ref<engine::Animator> _startAni;  ///< The title card.
    float _delay = 2.0f;  ///< From the last frame's opening to the close button.
    int _index = 0;
    Step _state = Step::Title;
    bool _holdsUiMode = false;
    bool _canClose = false;  ///< The title card is up.
    bool _isClosing = false;
};

}  // namespace game
