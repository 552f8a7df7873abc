/*
 * Shows a document to read, in one column or two, and scrolls it by key. CheckDocument::Read looks
 * up the config, shows a CheckPanel and passes the config to Initialize, which picks the layout
 * and, for two columns, leaves the final arrangement to LayOutColumns a frame later. OnKey only
 * stores an impulse in `UpDownValue`; Update spends it on the scrollbar that Bar returns.
 * HideReadBtn stands apart and switches a group of reading buttons on and off.
 */
#include "game/dialogue/overlays/check_panel.h"

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/navigation/scroll_slider.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

constexpr float kImpulse = 0.5f;
// The scroll value grows upwards, with 1 at the top. At 0.99 a press up is ignored while a press
// down still works, and `kBottommost` does the same at the other end.
constexpr float kTopmost = 0.98f;
constexpr float kBottommost = 0.02f;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// For components, which are switched through the object that owns them. A `Ref<SceneObject>` takes
// the plain overload above, as it wins over a template when both fit exactly.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (part) {
        part->Owner().SetActive(shown);
    }
}

/// 3 left, 2 centred, 1 justified; any other code keeps the template's.
void Align(LangTextMesh& text, int code) {
    constexpr int kJustified = 1;
    constexpr int kCentred = 2;
    constexpr int kLeft = 3;
    engine::Text& mesh = text.TextMesh();
    switch (code) {
        case kJustified:
            mesh.SetAlignment(engine::TextAlignment::Justified);
            break;
        case kCentred:
            mesh.SetAlignment(engine::TextAlignment::Center);
            break;
        case kLeft:
            mesh.SetAlignment(engine::TextAlignment::Left);
            break;
        default:
            // Leaves before the vertical alignment too, so an unknown code changes neither axis.
            return;
    }
    mesh.SetVerticalAlignment(engine::VerticalAlignment::Middle);
}

// A language id of 0 means no text: the element is hidden and its old text and alignment stay
// untouched.
void Fill(const engine::Ref<LangTextMesh>& text, int langId, int alignment) {
    SetShown(text, langId != 0);
    if (text && langId != 0) {
        text->SetLangId(langId);
        Align(*text, alignment);
    }
}

}  // namespace

// Some names differ only in the case of one letter: `_contentLeft` and `_contentRight` are the
// texts, `_ContentLeft` and `_ContentRight` the rectangles whose heights LayOutColumns compares.
void CheckPanel::Describe(engine::Type<CheckPanel>& type) {
    type.Base<PopUI>()
        .Field("_title", &CheckPanel::_title)
        .Field("_content", &CheckPanel::_content)
        .Field("_Line1", &CheckPanel::_Line1)
        .Field("_Line2", &CheckPanel::_Line2)
        .Field("_horizontalLine1", &CheckPanel::_horizontalLine1)
        .Field("_horizontalLine2", &CheckPanel::_horizontalLine2)
        .Field("_ScrollView", &CheckPanel::_ScrollView)
        .Field("_ScrollbarVertical1", &CheckPanel::_ScrollbarVertical1)
        .Field("_ScrollbarVertical2", &CheckPanel::_ScrollbarVertical2)
        .Field("CheckBar2", &CheckPanel::CheckBar2)
        .Field("_contentLeft", &CheckPanel::_contentLeft)
        .Field("_contentRight", &CheckPanel::_contentRight)
        .Field("_scrollSlider", &CheckPanel::_scrollSlider)
        .Field("_check2", &CheckPanel::_check2)
        .Field("_ContentLeft", &CheckPanel::_ContentLeft)
        .Field("_ContentRight", &CheckPanel::_ContentRight)
        .Field("wsSpeed", &CheckPanel::wsSpeed)
        .Field("_closeBtn", &CheckPanel::_closeBtn);
}

void CheckPanel::Initialize(const LittleGameCheckConfig& config) {
    if (_title) {
        _title->SetLangId(config.title);
    }
    if (config.title == 0) {
        SetShown(_horizontalLine1, false);
        SetShown(_horizontalLine2, false);
        _ScrollView->GetTransform().SetLocalPosition(engine::Vec3(0.0f, -15.0f, 0.0f));
    }
    // A right-hand text is what selects two columns; the left one then comes from the same
    // `content` field that fills the single column.
    if (config.contentRight != 0) {
        SetShown(_Line1, false);
        SetShown(_Line2, true);
        SetShown(_ScrollbarVertical1, false);
        SetShown(_ScrollbarVertical2, true);
        SetShown(_content, false);
        if (_scrollSlider) {
            _scrollSlider->Check = _check2;
            // Bar reads this field, so the swap also sends key scrolling to the second scrollbar.
            _scrollSlider->sliderbar = _ScrollbarVertical2;
        }
        _ScrollView->SetVerticalBar(CheckBar2);
        Fill(_contentLeft, config.content, config.typeLeft);
        Fill(_contentRight, config.contentRight, config.typeRight);
        StartRoutine(LayOutColumns());
        return;
    }
    Fill(_content, config.content, config.typeLeft);
    SetShown(_contentLeft, false);
    SetShown(_contentRight, false);
}

void CheckPanel::Awake() {
    PopUI::Awake();
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] { Close(false); });
    }
}

void CheckPanel::OnEnable() {
    PopUI::OnEnable();
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
}

void CheckPanel::OnDisable() {
    // The base lets go of the input that the panel held while it animated.
    PopUI::OnDisable();
    RemoveGlobalEvent();
}

void CheckPanel::Update() {
    if (UpDownValue == 0.0f) {
        return;
    }
    const float delta = engine::Time::Delta();
    if (const engine::Ref<engine::Scrollbar> bar = Bar()) {
        bar->SetValue(bar->Value() + wsSpeed * delta * UpDownValue);
        if (_scrollSlider) {
            _scrollSlider->UpdateScrollValue(bar->Value());
        }
    }
    // The impulse fades by one unit a second and is clamped at 0, so it cannot cross over and
    // scroll back. Starting from 0.5 it lasts about half a second and, as the speed falls with it,
    // moves the bar by roughly `wsSpeed` * 0.125 in all.
    UpDownValue = UpDownValue > 0.0f ? std::max(0.0f, UpDownValue - delta)
                                     : std::min(0.0f, UpDownValue + delta);
}

void CheckPanel::OnKey(const KeyEventData& key) {
    if (key.KeyId == KeyType::Move) {
        const engine::Ref<engine::Scrollbar> bar = Bar();
        // Without a bar the value counts as 0.
        const float value = bar ? bar->Value() : 0.0f;
        if (key.Value2.y > 0.0f && value < kTopmost) {
            UpDownValue = kImpulse;
        } else if (key.Value2.y < 0.0f && value > kBottommost) {
            UpDownValue = -kImpulse;
        }
    } else if (key.IsDown(KeyType::CloseRead)) {
        Close(true);
    }
}

engine::Routine CheckPanel::LayOutColumns() {
    // The texts were set in the frame that started this routine; the wait gives the layout time to
    // work out their heights before they are read.
    co_await engine::NextFrame();
    const float left = _ContentLeft->Height();
    const float right = _ContentRight->Height();
    engine::LogInfo("{} {} {}", left, left > right ? "大于" : "小于", right);
    // The taller column sets how far the view can scroll. With heights 900 and 600 the left one is
    // taken; equal heights take the right one.
    const engine::Ref<engine::RectTransform> taller = left > right ? _ContentLeft : _ContentRight;
    const engine::Ref<engine::RectTransform> shorter = left > right ? _ContentRight : _ContentLeft;
    // As a child of the taller column, the shorter one moves with it when the view scrolls its
    // content.
    shorter->Owner().SetParent(taller->Owner());
    _ScrollView->SetContent(taller);
    SetShown(_check2, true);
}

engine::Ref<engine::Scrollbar> CheckPanel::Bar() const {
    return _scrollSlider ? _scrollSlider->sliderbar : nullptr;
}

void HideReadBtn::Describe(engine::Type<HideReadBtn>& type) {
    type.Field("Read", &HideReadBtn::Read)
        .Field("PreBtn", &HideReadBtn::PreBtn)
        .Field("NextBtn", &HideReadBtn::NextBtn)
        .Method("Show", &HideReadBtn::Show)
        .Method("Hide", &HideReadBtn::Hide);
}

void HideReadBtn::Show() {
    for (const auto& button : {Read, PreBtn, NextBtn}) {
        SetShown(button, true);
    }
    // Only after Read has been made active does its animator, if it has one, play the opening.
    if (Read) {
        if (const auto animator = Read->Owner().GetComponent<engine::Animator>()) {
            animator->Play("open");
        }
    }
}

void HideReadBtn::Hide() {
    for (const auto& button : {Read, PreBtn, NextBtn}) {
        SetShown(button, false);
    }
}

// Looks the buttons up by name among the object's children, independently of the three fields, and
// passes over a name that is not found.
void HideReadBtn::Start() {
    for (const std::string_view name :
         {"RButton(Clone)", "PreviousButton(Clone)", "NextButton(Clone)"}) {
        if (const auto child = Owner().Find(name)) {
            child->SetActive(false);
        }
    }
}

void CheckDocument::Describe(engine::Type<CheckDocument>& type) {
    type.Method("Read", &CheckDocument::Read);
}

void CheckDocument::Read(int checkId) {
    const auto config = ConfigMgr::Instance().GetConfig<LittleGameCheckConfig>(checkId);
    // An unknown id ends in a warning with that id, before a panel is opened, so Initialize can
    // rely on having a config.
    if (!config) {
        Log::Waring(fmt::format("未找到阅读配置:{}", checkId), this);
        return;
    }
    if (const auto reader = GameUI::Show<CheckPanel>()) {
        reader->Initialize(*config);
    }
}

}  // namespace game
