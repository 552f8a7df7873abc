/*
 * Shows one page of a list at a time and closes on a button or a permitted key. Arrow clicks and
 * move keys both end in TurnTo, which stores the wanted index, and UpdatePage, which clamps it,
 * sets the arrows and swaps the pages.
 */
#include "game/ui/small_panels/novice_guide.h"

#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/keys/key_button.h"

namespace game {

void NoviceGuide::Describe(engine::Type<NoviceGuide>& type) {
    type.Base<PopUI>()
        .Field("_items", &NoviceGuide::_items)
        .Field("_leftBtn", &NoviceGuide::_leftBtn)
        .Field("_rightBtn", &NoviceGuide::_rightBtn)
        .Field("_playBtn", &NoviceGuide::_playBtn)
        .Field("_closeBtn", &NoviceGuide::_closeBtn)
        .Field("_esc", &NoviceGuide::_esc)
        .Field("_e", &NoviceGuide::_e)
        .Check(&NoviceGuide::FindMistake);
}

void NoviceGuide::OnCreate() {
    AwaitedPopUI::OnCreate();
    // The play and close buttons may be absent; the two arrows are used unchecked and must be set.
    if (_playBtn) {
        _playBtn->OnClickEvt.Connect(*this, [this] { Close(false); });
    }
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] { Close(true); });
    }
    UpdatePage();
    _rightBtn->OnClickEvt.Connect(*this, [this] { Next(); });
    _leftBtn->OnClickEvt.Connect(*this, [this] { Previous(); });
}

void NoviceGuide::OnEnable() {
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
}

void NoviceGuide::OnKey(const KeyEventData& key) {
    if (key.KeyState != KeyState::Down) {
        return;
    }
    if ((key.KeyId == KeyType::CloseExitMenu && _esc) || (key.KeyId == KeyType::Trigger && _e)) {
        Close(true);
    } else if (key.KeyId == KeyType::Move && key.Value2.x != 0.0f) {
        // Only the sign of the horizontal part counts, so a press turns one page however large the
        // value.
        TurnTo(_index + (key.Value2.x > 0.0f ? 1 : -1));
    }
}

void NoviceGuide::TurnTo(int index) {
    _index = index;
    UpdatePage();
}

void NoviceGuide::UpdatePage() {
    const int last = static_cast<int>(_items.size()) - 1;
    // With three pages last is 2, so a step from 2 to 3 comes back to 2 and the right arrow stays
    // hidden.
    _index = engine::Clamp(_index, 0, last);
    _rightBtn->Owner().SetActive(_index < last);
    _leftBtn->Owner().SetActive(_index > 0);
    if (_index != _lastIndex) {
        // The exchange yields the old page to hide and records the new one. On the first call both
        // are 0 and nothing is hidden, so the other pages must start inactive.
        _items[std::exchange(_lastIndex, _index)]->SetActive(false);
    }
    _items[_index]->SetActive(true);
}

// An empty list would make last -1 and leave UpdatePage no page to index.
std::string NoviceGuide::FindMistake() const {
    return _items.empty() ? "it needs a page" : "";
}

}  // namespace game
