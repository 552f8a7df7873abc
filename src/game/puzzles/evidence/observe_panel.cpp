/*
 * Shows a panel that closes on Esc unless a dialogue is on screen. Loading subscribes it to the UI
 * key event, OnKey picks out the press that counts, and Close has the last word on whether the
 * panel goes.
 */
#include "game/puzzles/evidence/observe_panel.h"

#include "engine/object/describe.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/navigation/scroll_slider.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void GbserveLittleGame::Describe(engine::Type<GbserveLittleGame>& type) {
    type.Base<LittleGamePanel>()
        .Field("mainArt", &GbserveLittleGame::mainArt)
        .Field("curSize", &GbserveLittleGame::curSize)
        .Field("TargetAddSize", &GbserveLittleGame::TargetAddSize)
        .Field("sensitivity", &GbserveLittleGame::sensitivity)
        .Field("UpDownSensitivity", &GbserveLittleGame::UpDownSensitivity)
        .Field("_scrollSlider", &GbserveLittleGame::_scrollSlider)
        .Field("_scrollRect", &GbserveLittleGame::_scrollRect)
        .Field("_rangeView", &GbserveLittleGame::_rangeView)
        .Field("_scrollbar", &GbserveLittleGame::_scrollbar)
        .Field("upDown", &GbserveLittleGame::upDown);
}

void GbserveLittleGame::OnLoaded() {
    LittleGamePanel::OnLoaded();
    AddGlobalEvent(EventList::UIKeyEvent, EventCallback::Of<KeyEventData>(
                                              [this](const KeyEventData& key) { OnKey(key); }));
}

void GbserveLittleGame::OnKey(const KeyEventData& key) {
    // Only the press counts, not the release, and only while input is enabled, so a sequence that
    // has disabled input cannot be cut short by Esc.
    if (key.KeyId == KeyType::Esc && key.KeyState == KeyState::Down &&
        GameState::IsEnabledInput()) {
        Close(/*useAnimation=*/true);
    }
}

void GbserveLittleGame::Close(bool useAnimation) {
    // The test sits in the override and not in OnKey, so it also holds for other callers of Close.
    // A refused close is dropped, not queued: it must be asked for again after the dialogue.
    if (GameUI::IsShown(kDialoguePanel2) || GameUI::IsShown(kDialoguePanel)) {
        return;
    }
    LittleGamePanel::Close(useAnimation);
}

void GbserveLittleGame::Update() {
    LittleGamePanel::Update();
}

}  // namespace game
