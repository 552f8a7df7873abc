#pragma once

#include <limits>

#include "engine/object/call_list.h"
#include "engine/ui/controls/widget.h"

namespace engine {

class Text;

/// One line of text that the player edits. Its label slides sideways to keep the caret in the
/// label's rectangle, so give the field a `RectMask`. Positions count characters.
class TextField : public Widget {
public:
    static void Describe(Type<TextField>& type);

    const std::string& GetText() const { return _text; }
    /// Tells of a change, as typing does. Control characters are dropped.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    int Caret() const { return _caret; }
    /// The position is clamped.
    void SetCaret(int position);
    void MoveCaretToEnd() { SetCaret(kEnd); }

    /// Makes it take the keyboard, if it is enabled, until something else is pressed.
    void Focus();
    bool IsFocused() const { return _focused; }

    Signal<std::string> changed;
    /// On Return. It keeps its text and the focus.
    Signal<std::string> submitted;

private:
    static constexpr int kEnd = std::numeric_limits<int>::max();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(UiPointerEvent& event) override;
    void Show() override;

    void FollowSelection();
    void Apply(const Keystroke& stroke);
    void Replace(int from, int to, std::string_view replacement);
    void Change(std::string text, int caret);
    int CaretForNewText() const;
    void SlideToCaret();
    void ShowCaret();

    std::string _text;
    Ref<Text> _label;
    Ref<SceneObject> _placeholder;  ///< Active while there is no text.
    CallList _onChanged;
    CallList _onSubmitted;

    int _caret = 0;
    bool _focused = false;
    float _slide = 0.0f;  ///< How far the label is moved to the left.
    double _blinkStart = 0.0;
    Ref<Graphic> _caretMark;
    ScopeExit _textEntry;
};

}  // namespace engine
