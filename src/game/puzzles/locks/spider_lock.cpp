/*
 * Runs a lock of digit wheels, from setting up its panel to opening it. A wheel keeps its items in
 * an order whose front stands in the window; a turn rotates that order and rolls the strip by one
 * spacing. Clicks arrive through the wheel's signal and keys through the routed handler, and both
 * end in Scroll, which starts Turn and then CheckSuccess. Input is held during the roll, and again
 * while the answer is judged and the opening plays. The common state and the saved digits decide
 * what a reopened panel shows.
 */
#include "game/puzzles/locks/spider_lock.h"

#include <algorithm>
#include <charconv>

#include <fmt/ranges.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/puzzles/hotspots/little_game_trigger.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/puzzles/open_little_game_button.h"
#include "game/ui/navigation/nav_ani_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

namespace {

/// A digit item's name as a number, or -1.
int DigitOf(const engine::SceneObject& item) {
    const std::string& name = item.Name();
    int digit = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), digit);
    // The whole name has to be the number: "7" and "07" give 7, while "7a" stops at the letter and
    // gives -1. An empty name, or a number too large for an int, sets `error` and gives -1 as
    // well.
    return error == std::errc{} && end == name.data() + name.size() ? digit : -1;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ScrollLine::Describe(engine::Type<ScrollLine>& type) {
    type.Field("_aniButtons", &ScrollLine::_aniButtons).Check(&ScrollLine::FindMistake);
}

std::string ScrollLine::FindMistake() const {
    if (_aniButtons.empty()) {
        return "a wheel needs its digits in _aniButtons";
    }
    for (const engine::Ref<NavAniButton>& item : _aniButtons) {
        if (!item) {
            return "a digit of _aniButtons is not set";
        }
        // A name such as "-3" does parse, so the test is for any negative number and not for -1
        // alone.
        if (DigitOf(item->Owner()) < 0) {
            return fmt::format("the digit '{}' is not named for a number", item->Owner().Name());
        }
    }
    return "";
}

// A click on any digit is passed on as a click on its wheel, so the listener learns which wheel
// was meant.
void ScrollLine::Awake() {
    for (const engine::Ref<NavAniButton>& item : _aniButtons) {
        if (item) {
            item->OnClickEvt.Connect(*this,
                                     [this] { OnClickEvt.Emit(engine::Ref<ScrollLine>(*this)); });
        }
    }
}

engine::Ref<NavAniButton> ScrollLine::Current() const {
    return _aniButtons.empty() ? engine::Ref<NavAniButton>() : _aniButtons.front();
}

int ScrollLine::CurrentDigit() const {
    const engine::Ref<NavAniButton> current = Current();
    return current ? DigitOf(current->Owner()) : -1;
}

// Places follow the order in `_aniButtons`: item 0 at y 0, item 1 at 131, item 2 at 262, with x
// kept. Call it after any reordering, or the digit on screen and the one that CurrentDigit reads
// part ways.
void ScrollLine::Refresh() {
    for (std::size_t k = 0; k < _aniButtons.size(); ++k) {
        const engine::Ref<NavAniButton>& item = _aniButtons[k];
        if (!item) {
            continue;
        }
        if (const auto rect = item->Owner().GetComponent<engine::RectTransform>()) {
            const engine::Vec2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({at.x, kItemSpacing * static_cast<float>(k)});
        }
        item->SetCanSelect(k == 0);
    }
}

// Moves the front item to the back, so 0 1 2 3 becomes 1 2 3 0. The size test also keeps `begin()
// + 1` valid on an empty wheel.
void ScrollLine::DirectNext() {
    if (_aniButtons.size() > 1) {
        std::rotate(_aniButtons.begin(), _aniButtons.begin() + 1, _aniButtons.end());
    }
}

// Only reorders; the caller has to lay the strip out with Refresh. From 0 on a strip of 0 to 9 in
// order, asking for 3 takes three turns. A digit the wheel lacks uses up all 100: seven items then
// stop two places on, after 14 full rounds.
void ScrollLine::SetPwd(int digit) {
    for (int turns = 0; turns < kMostTurns && CurrentDigit() != digit; ++turns) {
        DirectNext();
    }
}

void ScrollLine::SetStripY(float y) {
    if (const auto rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

engine::TweenHandle ScrollLine::TweenStripY(float y) {
    const auto rect = Owner().GetComponent<engine::RectTransform>();
    if (!rect) {
        return {};
    }
    // Both functions copy `rect`, since the tween calls them after this method has returned.
    return engine::Tween(
        *rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float to) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, to}); }, y,
        {.seconds = kScrollSeconds});
}

// Rolls first and reorders after. The strip slides from 0 to -131, which brings item 1 from 131
// down into the window; then the strip returns to 0 and item 1 becomes the front at 0 without a
// wait between, so the digit appears to stay where it is.
engine::Routine ScrollLine::ScrollNext() {
    const engine::TweenHandle roll = TweenStripY(-kItemSpacing);
    co_await GameUtil::WaitForSecondsScale(kScrollSeconds);
    // The wait and the roll end together; the roll's last step must not land after the reset.
    roll.Kill();
    SetStripY(0.0f);
    DirectNext();
    Refresh();
}

// Reorders first and rolls after, the reverse of ScrollNext. The last item becomes the front and
// is put at -131, below the window, and the strip's rise by 131 carries it to 0. CurrentDigit
// therefore names the new digit as soon as the roll starts.
engine::Routine ScrollLine::ScrollLast() {
    const engine::TweenHandle roll = TweenStripY(kItemSpacing);
    if (_aniButtons.size() > 1) {
        // Rotating through reverse iterators brings the last item to the front: 0 1 2 3 becomes 3
        // 0 1 2.
        std::rotate(_aniButtons.rbegin(), _aniButtons.rbegin() + 1, _aniButtons.rend());
        if (const auto item = _aniButtons.front()) {
            if (const auto rect = item->Owner().GetComponent<engine::RectTransform>()) {
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, -kItemSpacing});
            }
        }
    }
    co_await GameUtil::WaitForSecondsScale(kScrollSeconds);
    roll.Kill();
    SetStripY(0.0f);
    // The other items kept their old places during the roll and get their new ones here.
    Refresh();
}

// Lasts until the next Refresh, which lets the front digit be chosen again.
void ScrollLine::Disable() {
    for (const engine::Ref<NavAniButton>& item : _aniButtons) {
        if (item) {
            item->SetCanSelect(false);
        }
    }
}

// Rolls the wheel alone, without the input hold and the check of the answer that Turn adds.
void ScrollLine::TestScroll() {
    StartRoutine(ScrollNext());
}

void S03_SpiderLock::Describe(engine::Type<S03_SpiderLock>& type) {
    type.Base<LittleGamePanel>()
        .Field("_uiNavigation", &S03_SpiderLock::_uiNavigation)
        .Field("_scrollLines", &S03_SpiderLock::_scrollLines)
        .Field("_initPwd", &S03_SpiderLock::_initPwd)
        .Field("_password", &S03_SpiderLock::_password)
        .Field("_successAni", &S03_SpiderLock::_successAni)
        .Field("_button", &S03_SpiderLock::_button)
        .Field("_openEvt", &S03_SpiderLock::_openEvt)
        .Field("_AD", &S03_SpiderLock::_AD)
        .Field("_WS", &S03_SpiderLock::_WS)
        .Field("_E", &S03_SpiderLock::_E)
        .Field("_coin", &S03_SpiderLock::_coin)
        .Field("_MoveSound", &S03_SpiderLock::_MoveSound)
        .Field("Code", &S03_SpiderLock::Code)
        .Field("_openGameButton", &S03_SpiderLock::_openGameButton)
        .Method("Success", &S03_SpiderLock::Success)
        .Check(&S03_SpiderLock::FindMistakes);
}

// Collects every mistake instead of stopping at the first. Both digit lists go by position, entry
// i for wheel i, hence the equal lengths.
std::vector<std::string> S03_SpiderLock::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_scrollLines.empty()) {
        mistakes.push_back("_scrollLines has no wheel");
    }
    if (_password.size() != _scrollLines.size()) {
        mistakes.push_back(fmt::format("_password needs {} digits, one for each wheel, has {}",
                                       _scrollLines.size(), _password.size()));
    }
    if (_initPwd.size() != _scrollLines.size()) {
        mistakes.push_back(fmt::format("_initPwd needs {} digits, one for each wheel, has {}",
                                       _scrollLines.size(), _initPwd.size()));
    }
    if (!_uiNavigation) {
        mistakes.push_back("_uiNavigation is not set");
    }
    if (Code == kOpensOnCoin && !_coin) {
        mistakes.push_back("_coin is not set, and the lock opens on a coin");
    }
    return mistakes;
}

// The wheels get their starting digits here; OnLoaded turns them again if the panel was opened
// before.
void S03_SpiderLock::OnCreate() {
    LittleGamePanel::OnCreate();
    _openEvt.BindTarget(engine::Ref<engine::Component>(*this));
    _openEvt.OnInitialize();
    SetWheels(_initPwd);
    for (const engine::Ref<ScrollLine>& line : _scrollLines) {
        if (line) {
            line->OnClickEvt.Connect(*this, [this](engine::Ref<ScrollLine> clicked) {
                Scroll(std::move(clicked), /*isNext=*/false);
            });
        }
    }
}

// An open lock comes first, since `_isInit` is normally set by then too and would bring live
// wheels back. A lock opened before gets its saved digits, and a first opening keeps those from
// OnCreate.
void S03_SpiderLock::OnLoaded() {
    LittleGamePanel::OnLoaded();
    if (IsState(kOpen)) {
        SetShown(_button, true);
        UnFocus();
        if (_uiNavigation) {
            _uiNavigation->SetEnabled(false);
        }
        if (Code == kOpensOnCoin) {
            _openEvt.DoAction();
        }
        for (const engine::Ref<ScrollLine>& line : _scrollLines) {
            if (line) {
                line->Disable();
            }
        }
        PlayState(_successAni, "open_def");
        SetShown(_AD, false);
        SetShown(_WS, false);
        SetShown(_E, true);
    } else if (_isInit) {
        KeepSavedDigitsValid();
        SetWheels(_savePwd);
        UnFocus();
        if (_uiNavigation) {
            _uiNavigation->FocusFirst();
        }
    } else {
        _isInit = true;
        _savePwd.assign(_initPwd.size(), 0);
        // Shown, every digit took the pointer again; only the one in each window may.
        for (const engine::Ref<ScrollLine>& line : _scrollLines) {
            if (line) {
                line->Refresh();
            }
        }
    }
    // Needed in all three cases: an open lock still takes the confirm key for its coin.
    RouteKeys(*this, _uiNavigation,
              {.move = NavigationKeys::MoveFocus::Direction,
               .trigger = NavigationKeys::Select::Direct,
               .tab = true},
              [this](const KeyEventData& key) { return OnKey(key); });
    if (_openGameButton) {
        _openGameButton->ToOpen();
    }
}

// Returns true for a key that is dealt with here and false to leave it to the navigation.
bool S03_SpiderLock::OnKey(const KeyEventData& key) {
    if (_openGameButton && _openGameButton->InOpen()) {
        return true;
    }
    if (key.IsDown(KeyType::Trigger) && IsState(kOpen)) {
        // The coin takes the confirm key as it takes a click.
        if (_coin) {
            _coin->ToClick();
        }
        return true;
    }
    if (key.KeyId != KeyType::Move && key.KeyId != KeyType::RightDir) {
        return false;
    }
    const engine::Vec2 move = key.Value2;
    const auto focused = _uiNavigation ? _uiNavigation->CurrentFocusItem() : nullptr;
    // A fresh press clears the flag. Until then, further events of the press that chose a wheel
    // are swallowed, so holding the key does not go on to turn it.
    if (key.KeyState == KeyState::Down) {
        _choosingPress = false;
    } else if (_choosingPress) {
        return true;
    }
    if (move.y != 0.0f) {
        engine::Ref<ScrollLine> chosen;
        // The navigation may still name an item that no longer shows as focused, so both are
        // tested.
        if (focused && focused->IsFocused()) {
            for (const engine::Ref<ScrollLine>& line : _scrollLines) {
                if (line && line->Current() && line->Current().Get() == focused.Get()) {
                    chosen = line;
                    break;
                }
            }
        }
        if (chosen) {
            Scroll(chosen, /*isNext=*/move.y > 0.0f);
        } else if (_uiNavigation) {
            // A click beside the wheels leaves none shown as chosen; the turn keys choose the
            // first one again, as the select keys do, rather than doing nothing.
            _uiNavigation->UnFocusItem();
            _uiNavigation->FocusFirst();
            _choosingPress = true;
        }
        return true;
    }
    if (move.x != 0.0f && !focused) {
        if (_uiNavigation) {
            _uiNavigation->FocusFirst();
        }
        return true;
    }
    // Across the wheels, by the navigation.
    return key.KeyId == KeyType::RightDir;
}

void S03_SpiderLock::Scroll(engine::Ref<ScrollLine> line, bool isNext) {
    if (line) {
        StartRoutine(Turn(std::move(line), isNext));
    }
}

// Holds input for one turn to keep a second from starting while the strip moves. Focus goes to the
// new front item, as Refresh has made the old one unselectable. The block ends this hold before
// CheckSuccess takes its own.
engine::Routine S03_SpiderLock::Turn(engine::Ref<ScrollLine> line, bool isNext) {
    {
        const engine::ScopeExit input = GameState::HoldInput();
        UnFocus();
        GameUtil::PlaySoundInstance(_MoveSound);
        co_await (isNext ? line->ScrollNext() : line->ScrollLast());
        if (_uiNavigation && line) {
            _uiNavigation->FocusItem(line->Current());
        }
    }
    co_await CheckSuccess();
}

// Compares by position: for 3 0 7 the wheels must read 3, 0 and 7. An unset wheel, or one without
// an answer digit, makes the reading wrong, and a lock without wheels is never right.
bool S03_SpiderLock::IsRight() const {
    for (std::size_t i = 0; i < _scrollLines.size(); ++i) {
        const ScrollLine* line = _scrollLines[i].Get();
        if (!line || i >= _password.size() || line->CurrentDigit() != _password[i]) {
            return false;
        }
    }
    return !_scrollLines.empty();
}

// A wrong reading leaves at once and the hold goes with it. A right one waits for the variant's
// animation before the wheels are shut, and input is released before the state changes or the
// puzzle ends.
engine::Routine S03_SpiderLock::CheckSuccess() {
    {
        const engine::ScopeExit input = GameState::HoldInput();
        if (!IsRight()) {
            co_return;
        }
        UnFocus();
        if (Code == kOpensOnCoin) {
            _openEvt.DoAction();
        }
        if (Code == kOpensOnCoin || Code == kSolvesAtOnce) {
            const char* state = Code == kSolvesAtOnce ? "success" : "open";
            PlayState(_successAni, state);
            SetShown(_button, true);
            if (_successAni) {
                co_await GameUtil::WaitAnimationEnd(_successAni, state);
            }
        }
        ShowOpen();
    }
    // The coin variant is not finished yet: it rests at kOpen until Success is called.
    if (Code == kOpensOnCoin) {
        SetState(kOpen);
        co_return;
    }
    EndPuzzle(*this, SuccessList(), /*useAnimation=*/true);
}

// OnLoaded repeats these steps for a lock that is already open, so a change here usually belongs
// there too.
void S03_SpiderLock::ShowOpen() {
    for (const engine::Ref<ScrollLine>& line : _scrollLines) {
        if (line) {
            line->Disable();
        }
    }
    SetShown(_AD, false);
    SetShown(_WS, false);
    if (Code == kOpensOnCoin) {
        SetShown(_E, true);
    }
    if (_uiNavigation) {
        _uiNavigation->SetEnabled(false);
    }
}

// Registered by name in Describe; nothing in this code calls it directly.
void S03_SpiderLock::Success() {
    SetState(kSolved);
    UnFocus();
    EndPuzzle(*this, kEnding);
}

// Stores the standing digits before the base closes the panel. An unset wheel is stored as 0,
// which keeps the later entries at their own wheels.
void S03_SpiderLock::Close(bool useAnimation) {
    if (Code == kOpensOnCoin) {
        _savePwd.resize(_scrollLines.size());
        for (std::size_t i = 0; i < _scrollLines.size(); ++i) {
            _savePwd[i] = _scrollLines[i] ? _scrollLines[i]->CurrentDigit() : 0;
        }
    }
    LittleGamePanel::Close(useAnimation);
}

void S03_SpiderLock::KeepSavedDigitsValid() {
    // A record from elsewhere may hold fewer digits than the lock has wheels; the missing ones
    // read as 0, as a first opening's do.
    if (_savePwd.size() == _scrollLines.size()) {
        return;
    }
    Log::Waring(
        fmt::format("_savePwd has {} digits for {} wheels", _savePwd.size(), _scrollLines.size()),
        this);
    // Resizing also cuts a record that is too long: five digits for three wheels keep the first
    // three.
    _savePwd.resize(_scrollLines.size(), 0);
}

// SetPwd changes the order only, so each wheel is laid out right after it. Wheels beyond the end
// of `digits` are turned to 0.
void S03_SpiderLock::SetWheels(const std::vector<int>& digits) {
    for (std::size_t i = 0; i < _scrollLines.size(); ++i) {
        if (_scrollLines[i]) {
            _scrollLines[i]->SetPwd(i < digits.size() ? digits[i] : 0);
            _scrollLines[i]->Refresh();
        }
    }
}

void S03_SpiderLock::UnFocus() {
    if (_uiNavigation) {
        _uiNavigation->UnFocusItem();
    }
}

std::span<const SavedField> S03_SpiderLock::SavedFields() const {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr SavedField kFields[] = {
        SavedField::Array<&S03_SpiderLock::_savePwd>("_savePwd"),
        SavedField::Of<&S03_SpiderLock::_isInit>("_isInit"),
    };
    return kFields;
}

}  // namespace game
