/*
 * Fits rectangles to the text they surround, and opens links in a text. `TextAutoSize` watches its
 * text and emits the new size, which `SyncTextSize` turns into a frame with margins. `SyncRect`
 * takes no part in that signal: it reads its target's size every frame.
 */
#include "game/dialogue/text/text_sizing.h"

#include "engine/host/platform.h"
#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/log.h"
#include "game/dialogue/bubbles/dia_scene.h"

namespace game {

void TextAutoSize::Describe(engine::Type<TextAutoSize>& type) {
    type.Field("_maxWidth", &TextAutoSize::_maxWidth).Field("_minWidth", &TextAutoSize::_minWidth);
}

void TextAutoSize::Awake() {
    _text = Owner().GetComponent<engine::Text>();
}

void TextAutoSize::Update() {
    // Only a change of wording is noticed; after any other change `Refresh` has to be called
    // directly.
    if (_text && _text->GetText() != _curText) {
        Refresh();
    }
}

void TextAutoSize::Refresh() {
    if (!_text) {
        return;
    }
    _curText = _text->GetText();
    const auto rect = Owner().GetComponent<engine::RectTransform>();
    // Wrapping goes off first so that the width measured is that of a single line. With the
    // default limits, 420 becomes 300 and wraps, 180 stays, and 60 is widened to 100.
    _text->SetWrap(false);
    float width = _text->PreferredWidth();
    if (width >= _maxWidth) {
        _text->SetWrap(true);
        width = _maxWidth;
    } else {
        width = std::max(width, _minWidth);
    }
    rect->SetSize({width, _text->PreferredHeight()});
    // Height is asked for again now that the width is set, since wrapped text can need another
    // height at it.
    rect->SetHeight(_text->PreferredHeight());
    OnSizeChangedEvt.Emit(rect->Size());
}

void SyncTextSize::Describe(engine::Type<SyncTextSize>& type) {
    type.Field("_up", &SyncTextSize::_up)
        .Field("_down", &SyncTextSize::_down)
        .Field("_left", &SyncTextSize::_left)
        .Field("_right", &SyncTextSize::_right)
        .Field("_autoSize", &SyncTextSize::_autoSize)
        .Field("_minSize", &SyncTextSize::_minSize);
}

void SyncTextSize::Awake() {
    _rect = Owner().GetComponent<engine::RectTransform>();
    if (!_autoSize) {
        return;
    }
    _autoSize->OnSizeChangedEvt.Connect(*this, [this](engine::Vec2 size) {
        // The minimum applies after the margins: a text 180 wide with 10 on either side gives 200,
        // or 220 if that is the minimum.
        _rect->SetSize({std::max(size.x + _left + _right, _minSize.x),
                        std::max(size.y + _up + _down, _minSize.y)});
    });
}

void SyncRect::Describe(engine::Type<SyncRect>& type) {
    type.Field("_target", &SyncRect::_target)
        .Field("_widthPadding", &SyncRect::_widthPadding)
        .Field("_heightPadding", &SyncRect::_heightPadding)
        .Field("_bg", &SyncRect::_bg)
        .Field("_Arrow", &SyncRect::_Arrow)
        .Field("_Dia", &SyncRect::_Dia)
        .Field("_self", &SyncRect::_self);
}

void SyncRect::Start() {
    _diaScene = Owner().GetComponentInParent<DiaScene>();
}

void SyncRect::Update() {
    constexpr float kArrowDrop = 5.5f;
    constexpr float kLineHeight = 27.41f;
    constexpr float kContentRise = 33.705f;
    constexpr float kBubbleRise = 22.705f;
    if (!_target) {
        return;
    }
    if (!_self) {
        _self = Owner().GetComponent<engine::RectTransform>();
    }
    // `_target` must be another rectangle than `_self`, or the padding would be added again every
    // frame.
    _self->SetSize(_target->Size() + engine::Vec2{_widthPadding, _heightPadding});
    if (_Arrow && _bg) {
        // Half the background's height and 5.5 more: a height of 60 puts the arrow at -35.5.
        _Arrow->SetLocalPosition({0.0f, -0.5f * _bg->Size().y - kArrowDrop, 0.0f});
    }
    if (_Dia) {
        // Text taller than one line lifts `_Dia` by half the excess. Outside a `DiaScene`, a
        // height of 54.82 gives 13.705 + 33.705 = 47.41.
        const float rise = _diaScene ? kBubbleRise + _diaScene->BubbleFloatHeight : kContentRise;
        _Dia->SetLocalPosition({0.0f, (_target->Size().y - kLineHeight) * 0.5f + rise, 0.0f});
    }
}

void TestClickRichText::Describe(engine::Type<TestClickRichText>& type) {
    type.Field("text", &TestClickRichText::text);
}

void TestClickRichText::OnPointerClick(engine::UiPointerEvent& event) {
    if (!text) {
        return;
    }
    // The link's id serves as the URL, while its text is only logged.
    if (const auto link = text->LinkAt(event.position)) {
        Log::Info(link->text);
        engine::Service<engine::Platform>().OpenUrl(link->id);
    }
}

}  // namespace game
