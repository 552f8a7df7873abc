/*
 * Scrolls the credits by moving a bar whose value stands for the position, 1 being the top. Move
 * keys only set a direction in `UpDown`; `Update` turns it into steps of the bar, and
 * `UpdateScrollValue` passes a bar value on to the view. While the object is enabled it keeps the
 * hints covered, with a flag that pairs each covering with one release. Closing plays an animation
 * in a routine and then destroys the object.
 */
#include "game/ui/menus/credits.h"

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/data/saves/setting_data.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void ProductionStaffPanel::Describe(engine::Type<ProductionStaffPanel>& type) {
    type.Field("sliderbar", &ProductionStaffPanel::sliderbar)
        .Field("_closeBtn", &ProductionStaffPanel::_closeBtn)
        .Field("_anim", &ProductionStaffPanel::_anim)
        .Field("UpDown", &ProductionStaffPanel::UpDown)
        .Method("Close", &ProductionStaffPanel::Close)
        .Method("UpdateScrollValue", &ProductionStaffPanel::UpdateScrollValue)
        .Method("UpdateSliderValue", &ProductionStaffPanel::UpdateSliderValue);
}

void ProductionStaffPanel::Close(bool /*useAnimation*/) {
    // The key and the button in one frame close it once.
    if (!std::exchange(_isClosing, true)) {
        StartRoutine(RunClose());
    }
}

void ProductionStaffPanel::UpdateScrollValue(float value) {
    // `_view` is looked up in `Awake`, so a value that arrives earlier is dropped.
    if (sliderbar && _view) {
        _view->SetVerticalPosition(value);
    }
}

void ProductionStaffPanel::UpdateSliderValue(engine::Vec2 /*position*/) {}

void ProductionStaffPanel::Awake() {
    constexpr float kHandleSize = 0.1f;
    _view = Owner().GetComponentInChildren<engine::ScrollView>();
    if (sliderbar) {
        sliderbar->SetValue(1.0f);
        // The handle keeps a tenth of the bar's length, however long the content is.
        sliderbar->SetHandleSize(kHandleSize);
    }
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] { Close(true); });
    }
}

void ProductionStaffPanel::OnEnable() {
    AddGlobalEvent(EventList::UIKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const auto& key) { OnKey(key); }));
    StartRoutine(StartAtTop());
    CursorManager::Instance().RestUntilMouseMoves();
    // The options' hints would show through its veil among its own.
    if (!std::exchange(_coversHints, true)) {
        GameUI::CoverHints(true);
    }
}

void ProductionStaffPanel::OnDisable() {
    // The exchange comes first, so the flag is cleared even at shutdown, when only the call to
    // `GameUI` is left out. An object disabled and enabled again covers the hints anew.
    if (std::exchange(_coversHints, false) && !engine::Application::Current().IsShuttingDown()) {
        GameUI::CoverHints(false);
    }
    BaseMono::OnDisable();
}

// The layout of the first frames may move the view.
engine::Routine ProductionStaffPanel::StartAtTop() {
    // The bar is set in each of the next two frames, in addition to the value from `Awake`.
    for (int i = 0; i < 2; ++i) {
        co_await engine::NextFrame();
        if (sliderbar) {
            sliderbar->SetValue(1.0f);
        }
    }
}

// Keeps the direction of the last move until the key is released, so holding it scrolls on. Only
// the sign of the vertical part counts: 0.3 gives 1 and -0.8 gives -1. A purely sideways move
// leaves the direction as it was.
void ProductionStaffPanel::OnKey(const KeyEventData& key) {
    if (!GameState::IsEnabledInput()) {
        return;
    }
    if (key.KeyId == KeyType::Move) {
        if (key.KeyState == KeyState::Up) {
            UpDown = 0.0f;
        } else if (key.Value2.y != 0.0f) {
            UpDown = key.Value2.y > 0.0f ? 1.0f : -1.0f;
        }
    } else if (key.IsDown(KeyType::CloseExitMenu)) {
        Close(true);
    }
}

void ProductionStaffPanel::Update() {
    constexpr float kLengthsPerSecond = 0.1f;
    if (UpDown != 0.0f && sliderbar) {
        // The step follows the frame time, so the speed doesn't depend on the frame rate. At 0.1
        // of the whole length per second, a frame of 0.02 seconds moves the bar by 0.002, and the
        // way from 1 to 0 takes ten seconds whatever the content's height.
        const float step = engine::Time::Delta() * kLengthsPerSecond;
        sliderbar->SetValue(sliderbar->Value() + (UpDown < 0.0f ? -step : step));
    }
}

engine::Routine ProductionStaffPanel::RunClose() {
    constexpr std::string_view kClose = "close";
    if (_anim) {
        _anim->Play(kClose);
        // The object must outlive the animation, so the routine waits here. Without an animator it
        // is destroyed at once.
        co_await GameUtil::WaitAnimationEnd(_anim, std::string(kClose));
    }
    engine::Destroy(Owner());
}

void ProductionStaffFontControl::Describe(engine::Type<ProductionStaffFontControl>& type) {
    type.Field("_target", &ProductionStaffFontControl::_target)
        .Method("Refresh", &ProductionStaffFontControl::Refresh);
}

// Picks one of two fixed sizes of equal width; the Chinese one is about two and a half times as
// tall. `Start` calls this once, so a language changed afterwards needs another call.
void ProductionStaffFontControl::Refresh() {
    constexpr engine::Vec2 kChineseSize{1200.0f, 23534.9f};
    constexpr engine::Vec2 kOtherSize{1200.0f, 9522.0f};
    if (_target) {
        _target->SetSize(SettingData::Instance().LanguageId() == kChineseId ? kChineseSize
                                                                            : kOtherSize);
    }
}

}  // namespace game
