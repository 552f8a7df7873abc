/*
 * Edits one line of text with the keyboard and shows it in a label with a blinking caret. The
 * router's selection decides the focus; while focused, Update hands each keystroke to Apply, which
 * moves the caret or edits through Replace and Change. Text changes end in SetCaret, which clamps
 * the caret to the new text and redraws, so `_text` must be stored before it is called. Show then
 * fills the label and slides it until the caret is in view.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/object/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"

namespace engine {

namespace {

constexpr float kCaretWidth = 2.0f;
constexpr float kCaretHeight = 1.2f;  // In ems.
constexpr double kBlinkPeriod = 1.0;

std::string Printable(std::string_view text) {
    std::u32string characters = utf8::Decode(text);
    // Line breaks and tabs go too, which keeps pasted text on one line: "a\tb\n" becomes "ab".
    std::erase_if(characters, [](char32_t it) { return it < U' ' || it == U'\x7F'; });
    return utf8::Encode(characters);
}

}  // namespace

void TextField::Describe(Type<TextField>& type) {
    type.Base<Widget>()
        .Property("text", &TextField::GetText, &TextField::SetTextSilently)
        .Field("label", &TextField::_label)
        .Field("placeholder", &TextField::_placeholder)
        .Field("onChanged", &TextField::_onChanged)
        .Field("onSubmitted", &TextField::_onSubmitted)
        .Method("SetText", &TextField::SetText)
        .Method("Focus", &TextField::Focus);
}

void TextField::SetText(std::string_view text) {
    Change(Printable(text), CaretForNewText());
}

void TextField::SetTextSilently(std::string_view text) {
    // Taken before the text is replaced, as it depends on the old length.
    const int caret = CaretForNewText();
    _text = Printable(text);
    SetCaret(caret);
}

void TextField::SetCaret(int position) {
    _caret = Clamp(position, 0, utf8::Length(_text));
    _blinkStart = Time::UnscaledNow();
    Refresh();
}

void TextField::Focus() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Service<PointerRouter>().SetSelected(Owner());
    }
}

void TextField::OnEnable() {
    Service<PointerRouter>().selectionChanged.Connect(*this, [this] { FollowSelection(); });
    FollowSelection();
}

void TextField::OnDisable() {
    // Runs while the field still listens, so that giving up the selection can still reach
    // FollowSelection.
    Widget::OnDisable();
    Service<PointerRouter>().selectionChanged.Disconnect(*this);
}

void TextField::Update() {
    for (const Keystroke& stroke : Devices().Keystrokes()) {
        // Asked for each stroke, since a listener called by Apply may take away the focus or the
        // interactable state halfway through.
        if (_focused && IsInteractable()) {
            Apply(stroke);
        }
    }
    ShowCaret();
}

void TextField::OnPointerDown(UiPointerEvent& event) {
    Widget::OnPointerDown(event);
    if (Accepts(event) && _label) {
        SetCaret(_label->Layout().CaretPositionAt(event.LocalPosition(_label->Owner())));
    }
}

void TextField::Show() {
    Widget::Show();
    if (_placeholder) {
        _placeholder->SetActive(_text.empty());
    }
    if (_label) {
        TextStyle style = _label->Style();
        // Caret positions count characters of `_text`, so the label must show them as they are, on
        // one line, with no markup taken out.
        style.wrap = style.richText = false;
        _label->SetStyle(std::move(style));
        _label->SetText(_text);
        SlideToCaret();
    }
}

void TextField::FollowSelection() {
    _focused = Service<PointerRouter>().Selected() == Ref(Owner());
    _textEntry = _focused ? Devices().BeginTextEntry() : ScopeExit();
    SetCaret(_caret);
}

void TextField::Apply(const Keystroke& stroke) {
    // With Control held, a key is somebody else's shortcut.
    if (stroke.control && stroke.key != Key::None) {
        return;
    }
    switch (stroke.key) {
        case Key::None:
            return Replace(_caret, _caret, stroke.text);
        case Key::Backspace:
            return Replace(std::max(_caret - 1, 0), _caret, "");
        case Key::Delete:
            return Replace(_caret, _caret + 1, "");
        case Key::Left:
            return SetCaret(_caret - 1);
        case Key::Right:
            return SetCaret(_caret + 1);
        case Key::Home:
            return SetCaret(0);
        case Key::End:
            return MoveCaretToEnd();
        case Key::Return:
        case Key::KeypadEnter:
            _onSubmitted.Invoke(_text);
            return submitted.Emit(_text);
        default:
            return;
    }
}

void TextField::Replace(int from, int to, std::string_view replacement) {
    // Typing "X" at 2 in "abcd" gives the head "abX" and the tail "cd", and the caret lands at 3.
    // The head is measured after Printable, so dropped characters do not push the caret on.
    const std::string head = std::string(utf8::Substring(_text, 0, from)) + Printable(replacement);
    Change(head + std::string(utf8::Substring(_text, to)), utf8::Length(head));
}

void TextField::Change(std::string text, int caret) {
    // Compared before the move. Listeners run last, when the text and caret are both up to date.
    const bool differs = text != _text;
    _text = std::move(text);
    SetCaret(caret);
    if (differs) {
        _onChanged.Invoke(_text);
        changed.Emit(_text);
    }
}

int TextField::CaretForNewText() const {
    // A caret at the end stays at the end: at 3 in "abc" it goes to 5 in "hello", while one at 1
    // stays at 1. SetCaret cuts `kEnd` down to the new length.
    return _caret == utf8::Length(_text) ? kEnd : _caret;
}

void TextField::SlideToCaret() {
    RectTransform& rect = _label->GetRectTransform();
    const TextLayout& layout = _label->Layout();
    const Rect room = rect.LocalRect();
    const float caret = layout.Caret(_caret).min.x;
    const float end = layout.Caret(layout.CharacterCount()).min.x;
    // No farther than the end of the text needs, so that deleting brings hidden text back. In a
    // label from 0 to 100 with the caret at the end, at 150, the slide is 150 + 2 - 100 = 52; once
    // the text shrinks to 120 it is 22.
    const float farthest = std::max(end + kCaretWidth - room.max.x, 0.0f);
    const float slide =
        Clamp(std::min(_slide, farthest), caret + kCaretWidth - room.max.x, caret - room.min.x);
    // Moves by the difference alone, which keeps the position the label was given.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(_slide - slide, 0.0f));
    _slide = slide;
}

void TextField::ShowCaret() {
    if (!_caretMark && _focused && _label) {
        SceneObject& object = CreateObject("Caret", _label->Owner());
        object.AddComponent<RectTransform>();
        _caretMark = object.AddComponent<UiImage>();
    }
    if (!_caretMark || !_label) {
        return;
    }
    // Lit for the first half of each period. SetCaret restarts the period, so the caret shows
    // right after a move or an edit.
    const bool isLit =
        std::fmod(Time::UnscaledNow() - _blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
    _caretMark->SetColor(_focused && isLit ? _label->GetColor() : kClear);

    const Rect place = _label->Layout().Caret(_caret);
    RectTransform& mark = _caretMark->GetRectTransform();
    mark.SetSize({kCaretWidth, std::min(place.Height(), _label->Style().size * kCaretHeight)});
    mark.SetAnchoredPosition(place.Center() - _label->GetRectTransform().LocalRect().Center());
}

}  // namespace engine
