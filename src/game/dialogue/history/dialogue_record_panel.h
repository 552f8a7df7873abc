#pragma once

#include <string>
#include <string_view>

#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class ChatNode;
struct KeyEventData;

/// The history of what has been said in the play-through, grouped by dialogue, newest at the
/// bottom. It is built once, when the panel is made.
class DialogueRecordPanel final : public PopUI {
public:
    static void Describe(engine::Type<DialogueRecordPanel>& type);

    DialogueRecordPanel() { AnimateWithStates(); }

    int Layer() const override { return 20; }

    /// A line as the history shows it: without its tags, with its key glyph, coloured by kind and
    /// after its speaker's name.
    static std::string LineText(const ChatNode& node);
    /// Turns the first "{id}" into the glyph of that key for the present device.
    static std::string ReplaceKeyPlaceholder(std::string text);

    /// How far the lines reach down the content.
    float ContentHeight() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Build();
    engine::RectTransform& AddLine(float& y);
    void AddSeparator(float& y);
    engine::Routine ScrollToNewest();
    void OnKey(const KeyEventData& key);

    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::RectTransform> _parent;
    engine::Ref<engine::SceneObject> _line;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::ScrollView> _scrollView;
    engine::Ref<engine::SceneObject> _empty;  ///< Shown instead of the lines while there are none.
    int _direction = 0;                       ///< Of the scrolling key that is held: -1, 0 or 1.
};

}  // namespace game
