/*
 * Shows the recorded dialogue as a scrolling list, built once when the panel is created. Each key
 * recorded by the world is resolved to its node, turned into coloured text and put into a clone of
 * the `_text` template, with separator lines between dialogues. A running `y` counts downwards as
 * a positive number and is negated for positions; its final value is the content height. Key
 * events only set `_direction`, and `Update` moves the scroll bar while it is not 0.
 */
#include "game/dialogue/history/dialogue_record_panel.h"

#include <regex>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/dialogue/actors/dialog_actor_config.h"
#include "game/dialogue/graph/chat_node.h"
#include "game/dialogue/graph/chat_node_manager.h"
#include "game/ui/keys/input_mode_glyphs.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

constexpr float kLineGap = 10.0f;
constexpr float kSeparatorGap = 15.0f;
// Equals two line gaps, the one `AddLine` leaves below a line and the one `Build` adds above the
// next. A swapped pair therefore takes up the same height as before; change it together with
// `kLineGap`.
constexpr float kChoiceDrop = 20.0f;
constexpr float kScrollSpeed = 0.8f;

/// A line's dialogue: its key up to the first "|".
std::string_view GroupOf(std::string_view key) {
    // "Quay|hello" gives "Quay". Without a "|", `find` returns `npos` and the whole key is the
    // group.
    return key.substr(0, key.find('|'));
}

}  // namespace

void DialogueRecordPanel::Describe(engine::Type<DialogueRecordPanel>& type) {
    type.Base<PopUI>()
        .Field("_closeBtn", &DialogueRecordPanel::_closeBtn)
        .Field("_parent", &DialogueRecordPanel::_parent)
        .Field("_line", &DialogueRecordPanel::_line)
        .Field("_text", &DialogueRecordPanel::_text)
        .Field("_scrollView", &DialogueRecordPanel::_scrollView)
        .Field("_empty", &DialogueRecordPanel::_empty);
}

std::string DialogueRecordPanel::LineText(const ChatNode& node) {
    static const std::regex kTag("<[^>]*>");
    // Tags written in the text are removed first, so that the colour tags added below survive.
    std::string text = std::regex_replace(node.GetDialogText(), kTag, "");
    text = ReplaceKeyPlaceholder(std::move(text));
    text = node.CurChatType() == ChatNode::ChatType::Choose
               ? fmt::format("<color=#004b5d>{}</color>", text)
               : fmt::format("<color=#292F2C>{}</color>", text);
    if (const ChatNode::ActorConfig* speaker = node.GetActor()) {
        const engine::Ref<DialogActorConfig> table = DialogActorConfig::Instance();
        // The name is put in front only when the node has a speaker and the table knows it;
        // otherwise the line stands alone.
        if (const auto* actor = table ? table->FindHeadData(speaker->_actorId) : nullptr) {
            text = fmt::format("<color=#724411>{} :  </color>{}",
                               LangMgr::GetValue(actor->HeadName()), text);
        }
    }
    return text;
}

// Handles the first placeholder of a text. In "Press {Jump} now" the braces stand at 6 and 11, so
// 4 characters from 7 on give "Jump".
std::string DialogueRecordPanel::ReplaceKeyPlaceholder(std::string text) {
    const std::size_t open = text.find('{');
    if (open == std::string::npos) {
        engine::LogInfo("{}", text);
        return text;
    }
    const std::size_t close = text.find('}', open + 1);
    const std::string id =
        text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    engine::LogInfo("s===={}", id);
    const engine::Ref<DialogActorConfig> table = DialogActorConfig::Instance();
    text = InputModeCodeSet::ReplaceToken(
        std::move(text), id, table ? table->InputSet() : std::span<const InputModeCodeSet>());
    engine::LogInfo("{}", text);
    return text;
}

float DialogueRecordPanel::ContentHeight() const {
    return _parent->Height();
}

void DialogueRecordPanel::OnCreate() {
    Build();
    PopUI::OnCreate();
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] { Close(true); });
    }
}

void DialogueRecordPanel::OnEnable() {
    PopUI::OnEnable();
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
    // Set while the panel is enabled; `OnDisable` clears it, and the two have to stay paired.
    CursorManager::Instance().SetIsShowDialogueRecordPanel(true);
}

void DialogueRecordPanel::OnDisable() {
    PopUI::OnDisable();
    CursorManager::Instance().SetIsShowDialogueRecordPanel(false);
}

void DialogueRecordPanel::Update() {
    if (_direction == 0) {
        return;
    }
    if (const auto bar = _scrollView->VerticalBar()) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: holding the
        // key for half a second moves the value by 0.4.
        bar->SetValue(bar->Value() + engine::Time::Delta() * _direction * kScrollSpeed);
    }
}

void DialogueRecordPanel::Build() {
    const auto world = GameManager::Instance().CurrentWorld();
    float y = 0.0f;
    std::string group;
    bool anyLine = false;
    engine::Ref<engine::RectTransform> previous;
    engine::Ref<engine::RectTransform> anchor;
    for (const std::string& key : world ? world->RecordChatList() : std::vector<std::string>()) {
        std::shared_ptr<const ChatNode> node;
        // A key can lack a binding, or have one whose node is null; both are left out and add no
        // height.
        if (!ChatNodeManager::TryGetNode(key, node) || !node) {
            continue;
        }
        // `group` starts empty, so the first dialogue gets a separator above it. Only neighbours
        // are compared: a dialogue that comes up again after another one is set off again.
        if (GroupOf(key) != group) {
            group = GroupOf(key);
            AddSeparator(y);
        }
        y += kLineGap;
        // The template itself is filled before `AddLine` clones it, so the clone already has the
        // text when its height is measured.
        _text->SetText(LineText(*node));
        engine::RectTransform& line = AddLine(y);
        anyLine = true;
        if (node->CurChatType() == ChatNode::ChatType::Text) {
            anchor = line;
        } else if (!node->flipChoose && previous && anchor) {
            // The answer was recorded before the choice that led to it: put the choice above.
            const engine::Vec2 above = anchor->AnchoredPosition();
            line.SetAnchoredPosition(above);
            // With the anchor at -100 and a choice 30 high, the choice goes to -100 and the anchor
            // to -150. The anchor remains the same line, so a further choice is placed between the
            // two.
            anchor->SetAnchoredPosition({above.x, above.y - line.Height() - kChoiceDrop});
        }
        previous = line;
    }
    if (anyLine) {
        AddSeparator(y);
    }
    if (_empty) {
        _empty->SetActive(!anyLine);
    }
    _parent->SetHeight(y);
    StartRoutine(ScrollToNewest());
}

engine::RectTransform& DialogueRecordPanel::AddLine(float& y) {
    engine::SceneObject& copy = engine::Instantiate(_text->Owner(), _parent->Owner());
    copy.SetActive(true);
    auto& rect = engine::RectTransform::Of(copy);
    rect.SetAnchoredPosition({0.0f, -y});
    const float height = copy.GetComponent<engine::Text>()->PreferredHeight();
    rect.SetHeight(height);
    y += height + kLineGap;
    return rect;
}

// Keeps the same gap on both sides: from 100 the separator goes to -115 and `y` becomes 130.
void DialogueRecordPanel::AddSeparator(float& y) {
    y += kSeparatorGap;
    engine::SceneObject& copy = engine::Instantiate(*_line, _parent->Owner());
    copy.SetActive(true);
    engine::RectTransform::Of(copy).SetAnchoredPosition({0.0f, -y});
    y += kSeparatorGap;
}

engine::Routine DialogueRecordPanel::ScrollToNewest() {
    // `Build` starts this during `OnCreate`; waiting a frame lets the creation finish before the
    // bar is moved.
    co_await engine::NextFrame();
    if (const auto bar = _scrollView->VerticalBar()) {
        bar->SetValue(0.0f);
    }
}

void DialogueRecordPanel::OnKey(const KeyEventData& key) {
    if (key.IsDown(KeyType::Esc) || key.IsDown(KeyType::CloseRecordDialog)) {
        Close(true);
    } else if (key.IsDown(KeyType::DialogueRecordMove)) {
        // The direction is kept until the key's up event, so one press scrolls over many frames. A
        // positive value raises the bar's value, anything else lowers it.
        _direction = key.Value > 0.0f ? 1 : -1;
    } else if (key.IsUp(KeyType::DialogueRecordMove)) {
        _direction = 0;
    }
}

}  // namespace game
