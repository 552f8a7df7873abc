/*
 * Lets the player dial a number on a phone keypad and runs the actions listed for it. Selecting a
 * key emits its click, which starts Press; that appends the key's character to _numText, redraws
 * the display, waits and then checks the number. A full number is looked up in one of two books,
 * picked by a global state, and ends in Call or WrongNumber, which both empty _numText. That text
 * is the shared state: the display is redrawn from it, so each change to it is followed by
 * UpdateText.
 */
#include "game/puzzles/locks/phone.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

/// How long a pressed key keeps the pad, and how long the wrong-number tip shows.
constexpr float kKeyPress = 1.5f;
constexpr float kWrongNumber = 0.5f;

/// A glyph's name is its file's, without folder and extension; read from the path, it needs no
/// picture loaded, as when the template is checked.
std::string_view GlyphName(const engine::Asset<engine::Sprite>& glyph) {
    // For a path such as "ui/keys/7.png", the first cut leaves "7.png" and the second leaves "7".
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // kept. The name ends at the first dot, not the last.
    std::string_view path = glyph.Path();
    path = path.substr(path.find_last_of('/') + 1);
    return path.substr(0, path.find('.'));
}

}  // namespace

void S04_PhoneBtn::Describe(engine::Type<S04_PhoneBtn>& type) {
    type.Base<UINavigationItem>()
        .Field("_high", &S04_PhoneBtn::_high)
        .Field("_normal", &S04_PhoneBtn::_normal);
}

void S04_PhoneBtn::Awake() {
    UINavigationItem::Awake();
    _image = Owner().GetComponent<engine::UiImage>();
}

void S04_PhoneBtn::OnSelectChanged(bool select) {
    UINavigationItem::OnSelectChanged(select);
    // Only gaining the selection emits a click, so Press can unselect the key without dialling it
    // again.
    if (select) {
        OnClick.Emit();
    }
}

void S04_PhoneBtn::OnFocusChanged(bool focus) {
    UINavigationItem::OnFocusChanged(focus);
    if (_image) {
        _image->SetSprite(focus ? _high : _normal);
    }
}

void S04_Phone::Data::Describe(engine::Type<Data>& type) {
    type.Field("_pwd", &Data::_pwd).Field("_actionList", &Data::_actionList);
}

void S04_Phone::Describe(engine::Type<S04_Phone>& type) {
    type.Base<LittleGamePanel>()
        .Field("_datas", &S04_Phone::_datas)
        .Field("_datas2", &S04_Phone::_datas2)
        .Field("_nums", &S04_Phone::_nums)
        .Field("_btns", &S04_Phone::_btns)
        .Field("_sprites", &S04_Phone::_sprites)
        .Field("_tips", &S04_Phone::_tips)
        .Field("_a", &S04_Phone::_a)
        .Field("_b", &S04_Phone::_b)
        .Field("_nightObject", &S04_Phone::_nightObject)
        .Check(&S04_Phone::FindMistakes);
}

// Read afresh at each call and not cached, so a change of the global state takes effect at the
// next number checked.
bool S04_Phone::InNightBook() {
    return GameManager::Instance().GetGlobalState(kBookState) == kNightBook;
}

void S04_Phone::OnCreate() {
    LittleGamePanel::OnCreate();
    // Both books are prepared, whichever is in use now, because the choice between them is made
    // only when a number is complete.
    for (std::vector<Data>* book : {&_datas, &_datas2}) {
        for (Data& entry : *book) {
            entry._actionList.BindTarget(*this);
            entry._actionList.OnInitialize();
        }
    }
    for (std::size_t i = 0; i < _btns.size(); ++i) {
        if (_btns[i]) {
            // The index is captured by value and Press uses it to look up the key, so the order of
            // _btns must stay as it is from here on.
            _btns[i]->OnClick.Connect(*this,
                                      [this, i] { StartRoutine(Press(static_cast<int>(i))); });
        }
    }
    _navigation = Owner().GetComponent<UINavigation>();
}

void S04_Phone::OnInitState() {
    LittleGamePanel::OnInitState();
    if (InNightBook() && _nightObject) {
        _nightObject->SetActive(true);
    }
}

void S04_Phone::OnLoaded() {
    LittleGamePanel::OnLoaded();
    RouteKeys(*this, _navigation,
              {.move = NavigationKeys::MoveFocus::NextLast,
               .trigger = NavigationKeys::Select::Direct,
               .tab = true},
              [this](const KeyEventData& key) {
                  // Acting on the down state alone keeps one stroke of R from clearing twice, on
                  // press and again on release.
                  if (key.KeyState != KeyState::Down) {
                      return false;
                  }
                  if (key.KeyId == KeyType::R) {
                      ClearNumber();
                      return true;
                  }
                  // Once the night call has gone through, the confirm key dials no more.
                  return key.KeyId == KeyType::Trigger && Isfinish;
              });
}

void S04_Phone::OnAnimationShow() {
    LittleGamePanel::OnAnimationShow();
    if (_b && _b->Owner().IsActiveInHierarchy()) {
        _b->Play("open");
    }
}

void S04_Phone::OnAnimationHide() {
    LittleGamePanel::OnAnimationHide();
    if (_b && _b->Owner().IsActiveInHierarchy()) {
        _b->Play("close");
    }
}

// Closing takes two steps while a number is being dialled: with "12" entered, the first call only
// clears it and the second closes the panel. While input is disabled the call does nothing.
void S04_Phone::Close(bool useAnimation) {
    if (!GameState::IsEnabledInput()) {
        return;
    }
    if (_numText.empty()) {
        LittleGamePanel::Close(useAnimation);
        return;
    }
    ClearNumber();
}

void S04_Phone::ClearNumber() {
    _numText.clear();
    UpdateText();
    if (_navigation) {
        _navigation->UnselectItem();
        _navigation->SwitchNextFocus();
    }
}

// Gives the first glyph of that name, or an empty asset if there is none; FindMistakes relies on
// the empty result to report a key without a picture.
engine::Asset<engine::Sprite> S04_Phone::Get(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _sprites, [name](const engine::Asset<engine::Sprite>& s) { return GlyphName(s) == name; });
    return found == _sprites.end() ? engine::Asset<engine::Sprite>{} : *found;
}

engine::Routine S04_Phone::Press(int index) {
    const engine::Ref<S04_PhoneBtn> button = _btns[static_cast<std::size_t>(index)];
    {
        const engine::ScopeExit input = GameState::HoldInput();
        // The name of the key's object serves three ends: it is the text dialled, the state played
        // on _a and, through UpdateText, the name of the glyph. Renaming a key therefore means
        // changing all of them together.
        const std::string& name = button->Owner().Name();
        _numText += name;
        if (_navigation) {
            _navigation->UnselectItem(button, /*andUnFocus=*/false);
        }
        PlayState(_a, name);
        UpdateText();
        // The check waits until the key press is over, so the last character is on display before
        // the call or the wrong-number tip begins.
        co_await engine::WaitSeconds(kKeyPress);
        CheckEvent();
    }
    if (_navigation && button) {
        _navigation->FocusItem(button);
    }
}

void S04_Phone::UpdateText() {
    // Hiding all slots first is what blanks the display when _numText is empty, and what removes
    // characters left from a longer number.
    for (const engine::Ref<engine::UiImage>& slot : _nums) {
        if (slot) {
            slot->Owner().SetActive(false);
        }
    }
    // The display shows three characters; a fourth, dialled during a call, goes unseen.
    const std::size_t shown = std::min({_numText.size(), kDigits, _nums.size()});
    for (std::size_t k = 0; k < shown; ++k) {
        const std::string character(1, _numText[k]);
        Log::Info(fmt::format("{}{}", k, character), this);
        if (const engine::Ref<engine::UiImage>& slot = _nums[k]) {
            slot->SetSprite(Get(character));
            slot->Owner().SetActive(true);
        }
    }
}

void S04_Phone::CheckEvent() {
    // After "1" and "12" this returns and the text stays for the next key; "123" goes on to the
    // lookup. The whole text must equal an entry, so a part of a number never matches.
    if (_numText.size() < kDigits) {
        return;
    }
    const std::vector<Data>& book = InNightBook() ? _datas : _datas2;
    const auto entry =
        std::ranges::find_if(book, [this](const Data& data) { return data._pwd == _numText; });
    if (entry != book.end()) {
        StartRoutine(Call(entry->_actionList));
        return;
    }
    StartRoutine(WrongNumber());
}

// The list is taken by value, so the coroutine holds its own parameter while it is suspended and
// keeps no reference into the book.
engine::Routine S04_Phone::Call(ActionList call) {
    // This test must come before _numText is cleared below. The flag is also set before the
    // actions start, so the confirm key is already blocked while they run.
    if (InNightBook() && _numText == kFinishNumber) {
        Isfinish = true;
    }
    co_await call.YieldDoAction();
    _numText.clear();
    UpdateText();
}

engine::Routine S04_Phone::WrongNumber() {
    {
        // Input is held just for the tip; the wrong number stays on display during that time and
        // is cleared afterwards.
        const engine::ScopeExit input = GameState::HoldInput();
        PlayState(_tips, "open");
        co_await engine::WaitSeconds(kWrongNumber);
    }
    _numText.clear();
    UpdateText();
}

std::vector<std::string> S04_Phone::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_nums.size() < kDigits) {
        mistakes.push_back(
            fmt::format("_nums needs {} display slots, has {}", kDigits, _nums.size()));
    }
    for (const std::vector<Data>* book : {&_datas, &_datas2}) {
        for (const Data& entry : *book) {
            if (entry._pwd.size() != kDigits) {
                mistakes.push_back(
                    fmt::format("number \"{}\" is not of {} characters, so it is never dialled",
                                entry._pwd, kDigits));
            }
        }
    }
    for (std::size_t i = 0; i < _btns.size(); ++i) {
        if (!_btns[i]) {
            mistakes.push_back(fmt::format("_btns[{}] is not set", i));
            continue;
        }
        const std::string& name = _btns[i]->Owner().Name();
        // Press appends the whole name, while UpdateText draws one character per slot. A key named
        // "10" would fill two places at once and look for the glyphs "1" and "0". The glyph is
        // looked up only for names of the right length, so a key is reported once at most.
        if (name.size() != 1) {
            mistakes.push_back(
                fmt::format("key \"{}\" must be named by the one character that it dials", name));
        } else if (!Get(name)) {
            mistakes.push_back(
                fmt::format("key \"{}\" has no glyph of that name in _sprites", name));
        }
    }
    if (_btns.empty()) {
        mistakes.emplace_back("_btns is empty, so nothing can be dialled");
    }
    return mistakes;
}

}  // namespace game
