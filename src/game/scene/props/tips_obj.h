#pragma once

#include <functional>
#include <string>

#include "engine/math/rect.h"
#include "engine/ui/events/pointer_handlers.h"
#include "game/core/base_mono.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// A prompt bubble. Its animator has the states "open", "close", "high", "normal" and "click".
class TipsObj final : public BaseMono,
                      public engine::PointerHoverHandler,
                      public engine::PointerPressHandler {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Type<TipsObj>& type);

    /// `title` is a text id, or 0 for no title. `direct` leaves out the animation.
    void Show(int title, Callback onTap, bool direct = false);
    void Hide(bool direct = false);

    /// Its glyphs show the interact key, or the second one.
    void SetButtonE();
    void SetButtonQ();

    bool IsShown() const { return _curState; }
    /// Of what it draws, on the UI's canvas; empty while it is hidden.
    engine::Rect Bounds() const;

    /// Keeps its body over that place of the level. Its own position shifts it from there.
    void StandOver(engine::Ref<engine::Transform> object, engine::Vec2 offset);

private:
    void LateUpdate() override;

    void OnPointerEnter(engine::UiPointerEvent& /*event*/) override { PlayUnlessHiding("high"); }
    void OnPointerExit(engine::UiPointerEvent& /*event*/) override { PlayUnlessHiding("normal"); }
    void OnPointerClick(engine::UiPointerEvent& event) override;

    void PlayUnlessHiding(std::string_view state);
    void PlayThen(std::string state, Callback onEnd);
    engine::Routine WaitForEnd(std::string state, Callback onEnd);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Transform> _body;

    engine::Ref<engine::Transform> _object;
    engine::Vec2 _offset;
    engine::RoutineHandle _wait;
    Callback _callback;
    bool _curState = false;  ///< It is shown.
    bool _isHidding = false;
};

}  // namespace game
