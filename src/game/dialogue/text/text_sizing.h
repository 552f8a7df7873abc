#pragma once

#include "engine/math/vector.h"
#include "engine/object/signal.h"
#include "engine/ui/events/pointer_handlers.h"
#include "game/core/base_mono.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class DiaScene;

/// Sizes a rich text to what it says: on one line up to `_maxWidth`, wrapped beyond.
class TextAutoSize final : public BaseMono {
public:
    static void Describe(engine::Type<TextAutoSize>& type);

    void Refresh();

    engine::Signal<engine::Vec2> OnSizeChangedEvt;

private:
    void Awake() override;
    void Update() override;

    std::string _curText;
    engine::Ref<engine::Text> _text;
    float _maxWidth = 300.0f;
    float _minWidth = 100.0f;
};

/// Keeps a frame around a text that sizes itself, with margins.
class SyncTextSize final : public BaseMono {
public:
    static void Describe(engine::Type<SyncTextSize>& type);

private:
    void Awake() override;

    float _up = 0.0f;
    float _down = 0.0f;
    float _left = 0.0f;
    float _right = 0.0f;
    engine::Ref<TextAutoSize> _autoSize;
    engine::Vec2 _minSize{};
    engine::Ref<engine::RectTransform> _rect;
};

/// Sizes a speech bubble's background to its text and hangs its pointer below it.
class SyncRect final : public BaseMono {
public:
    static void Describe(engine::Type<SyncRect>& type);

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::RectTransform> _target;
    float _widthPadding = 0.0f;
    float _heightPadding = 0.0f;
    engine::Ref<engine::RectTransform> _bg;
    engine::Ref<engine::Transform> _Arrow;
    engine::Ref<engine::Transform> _Dia;
    engine::Ref<engine::RectTransform> _self;
    engine::Ref<DiaScene> _diaScene;  ///< The bubble it is part of, if any.
};

/// Opens the link of a rich text that is clicked.
class TestClickRichText final : public BaseMono, public engine::PointerPressHandler {
public:
    static void Describe(engine::Type<TestClickRichText>& type);

private:
    void OnPointerClick(engine::UiPointerEvent& event) override;

    engine::Ref<engine::Text> text;
};

}  // namespace game
