/*
 * Runs a puzzle in which figures are swapped until their numbers, read from left to right, spell
 * one of two codes. Choosing a figure reaches Select, which lifts it, sets it down or swaps it
 * with the lifted one, _current. A figure's place is its x position: ByX and SortNavigation derive
 * the order from it, so both belong after a slide. After a swap, or once missing figures are put
 * in, CheckSuccess sends the order to Screwdriver_S, which copies it in the scene, and starts the
 * success routine on a match.
 */
#include "game/puzzles/locks/animal_screwdriver.h"

#include <algorithm>
#include <charconv>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/physics/collider.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/data/configs/world_configs.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

/// The figures' highlight plays on a layer of its own, over their lift and set-down.
constexpr int kHighlightLayer = 1;
constexpr float kAfterMove = 0.1f;
constexpr float kSlide = 0.5f;
constexpr float kPutInDelay = 0.1f;
constexpr float kSettle = 0.7f;
constexpr int kSuccessFrames = 3;

void PlayHighlight(const S04_AnimalScrewdriverBut& figure, std::string_view state) {
    PlayState(figure.Animator(), state, kHighlightLayer);
}

/// The numbers of a code, left to right; a part that is no number reads as 0, which no figure has.
std::vector<int> ReadCode(const std::string& code) {
    std::vector<int> numbers;
    std::size_t start = 0;
    // The bound includes the end, so a trailing comma yields one more number. For "3, 1,x" start
    // goes 0, 2, 5, and then 7, past the size of 6; the result is 3, 1, 0.
    while (start <= code.size()) {
        const std::size_t comma = std::min(code.find(',', start), code.size());
        int number = 0;
        const char* first = code.data() + start;
        const char* last = code.data() + comma;
        while (first < last && *first == ' ') {
            ++first;
        }
        // A number too big for an int fails here too and counts as 0, while characters after valid
        // digits are ignored.
        if (std::from_chars(first, last, number).ec != std::errc()) {
            number = 0;
        }
        numbers.push_back(number);
        start = comma + 1;
    }
    return numbers;
}

}  // namespace

void S04_AnimalScrewdriverBut::Describe(engine::Type<S04_AnimalScrewdriverBut>& type) {
    type.Base<UINavigationItem>().Field("_pwd", &S04_AnimalScrewdriverBut::_pwd);
}

S04_AnimalScrewdriverBut::S04_AnimalScrewdriverBut() {
    // Chosen again while it is lifted, it is set down.
    SetRepeatTriggerSelected(true);
}

void S04_AnimalScrewdriverBut::Awake() {
    UINavigationItem::Awake();
    _animator = Owner().GetComponent<engine::Animator>();
}

// Being selected counts as the click. With repeated selection turned on in the constructor, a
// lifted figure can report again and so be set down.
void S04_AnimalScrewdriverBut::OnSelectChanged(bool select) {
    UINavigationItem::OnSelectChanged(select);
    if (select) {
        OnClick.Emit();
    }
}

// A selected figure is a lifted one and has a highlight of its own, "uphight"; losing the focus
// clears either kind.
void S04_AnimalScrewdriverBut::OnFocusChanged(bool focus) {
    UINavigationItem::OnFocusChanged(focus);
    if (!focus) {
        PlayHighlight(*this, "hight_def");
    } else {
        PlayHighlight(*this, IsSelected() ? "uphight" : "hight");
    }
}

void Screwdriver_S::Describe(engine::Type<Screwdriver_S>& type) {
    type.Base<BaseMono>()
        .Field("_slots", &Screwdriver_S::_slots)
        .Field("_buts", &Screwdriver_S::_buts);
}

void Screwdriver_S::OnEnable() {
    AddGlobalEvent(
        EventList::SyncScrewdriver_S,
        EventCallback::Of<Arrangement>([this](const Arrangement& figures) { Sync(figures); }));
}

// Entry i describes the place _slots[i], and its number picks the figure, counted from 1: a first
// entry of 3 and true puts _buts[2] at _slots[0] and shows it. Too short a list moves nothing, so
// the scene is not left half arranged.
void Screwdriver_S::Sync(const Arrangement& figures) {
    if (figures.size() < _buts.size() || _slots.size() < _buts.size()) {
        Log::Error(fmt::format("the screwdriver sent {} figures for {} places and {} figures here",
                               figures.size(), _slots.size(), _buts.size()),
                   this);
        return;
    }
    for (std::size_t i = 0; i < _buts.size(); ++i) {
        const auto [number, visible] = figures[i];
        // A number of 0 or less wraps to a huge index, so it is tested as well before the index is
        // used.
        const auto index = static_cast<std::size_t>(number - 1);
        if (number < 1 || index >= _buts.size() || !_buts[index] || !_slots[i]) {
            Log::Error(fmt::format("the screwdriver has no figure {} here", number), this);
            continue;
        }
        engine::SceneObject& figure = *_buts[index];
        figure.GetTransform().SetPosition(engine::Vec2(_slots[i]->GetTransform().Position()));
        figure.SetActive(visible);
    }
}

void S04_AnimalScrewdriver::NeedConfig::Describe(engine::Type<NeedConfig>& type) {
    type.Field("_item", &NeedConfig::_item).Field("_gameObject", &NeedConfig::_gameObject);
}

void S04_AnimalScrewdriver::Describe(engine::Type<S04_AnimalScrewdriver>& type) {
    type.Base<LittleGamePanel>()
        .Field("_buts", &S04_AnimalScrewdriver::_buts)
        .Field("_navigation", &S04_AnimalScrewdriver::_navigation)
        .Field("_top", &S04_AnimalScrewdriver::_top)
        .Field("_view2", &S04_AnimalScrewdriver::_view2)
        .Field("_p1", &S04_AnimalScrewdriver::_p1)
        .Field("_p22", &S04_AnimalScrewdriver::_p22)
        .Field("_p3", &S04_AnimalScrewdriver::_p3)
        .Field("_successAnim1", &S04_AnimalScrewdriver::_successAnim1)
        .Field("_successAnim2", &S04_AnimalScrewdriver::_successAnim2)
        .Field("_pwd", &S04_AnimalScrewdriver::_pwd)
        .Field("_pwd2", &S04_AnimalScrewdriver::_pwd2)
        .Field("_lock", &S04_AnimalScrewdriver::_lock)
        .Field("_needConfigs", &S04_AnimalScrewdriver::_needConfigs)
        .Check(&S04_AnimalScrewdriver::FindMistakes);
}

// Returns one message for each mistake found in the panel's setup, and an empty list if there is
// none. More figures than kFigures pass, provided that both codes are as long as _buts.
std::vector<std::string> S04_AnimalScrewdriver::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_buts.size() < kFigures) {
        mistakes.push_back(fmt::format("it has {} _buts, but the screwdriver has {} figures",
                                       _buts.size(), kFigures));
    }
    if (std::ranges::find(_buts, nullptr) != _buts.end()) {
        mistakes.push_back("a figure of _buts names nothing");
    }
    for (const auto& [name, code] : {std::pair{"_pwd", &_pwd}, std::pair{"_pwd2", &_pwd2}}) {
        const std::size_t numbers = ReadCode(*code).size();
        if (numbers != _buts.size()) {
            mistakes.push_back(fmt::format("{} '{}' has {} numbers for {} figures", name, *code,
                                           numbers, _buts.size()));
        }
    }
    if (!_navigation) {
        mistakes.push_back("_navigation is not set");
    }
    if (!_top || !_view2) {
        mistakes.push_back("_top and _view2, where the figures swap and rest, must both be set");
    }
    for (std::size_t i = 0; i < _needConfigs.size(); ++i) {
        if (!_needConfigs[i]._gameObject) {
            mistakes.push_back(fmt::format("_needConfigs {} shows no _gameObject", i));
        }
    }
    return mistakes;
}

void S04_AnimalScrewdriver::OnCreate() {
    LittleGamePanel::OnCreate();
    for (const engine::Ref<S04_AnimalScrewdriverBut>& figure : _buts) {
        if (figure) {
            figure->OnClick.Connect(*this, [this, figure] { Select(figure); });
        }
    }
}

// Tells which needs have been met, by their index in _needConfigs; reordering those would give
// recorded flags to other figures.
std::span<const SavedField> S04_AnimalScrewdriver::SavedFields() const {
    static constexpr SavedField kFields[] = {
        SavedField::Array<&S04_AnimalScrewdriver::_putIn>("_putIn"),
    };
    return kFields;
}

void S04_AnimalScrewdriver::OnInitState() {
    LittleGamePanel::OnInitState();
    // The record is loaded by now and may hold fewer flags than there are needs, or none on a
    // first opening. Kept flags stay, new ones start as false, and OnLoaded can then index _putIn
    // by need.
    _putIn.resize(_needConfigs.size(), false);
    ShowPutIn();
    // Rebuilds what SuccessRoutine left behind, without playing it again.
    if (GetState() == kSolved) {
        if (_p22 && _p1) {
            _p22->SetParent(_p1);
        }
        if (_p3) {
            _p3->Owner().SetActive(false);
        }
    }
}

void S04_AnimalScrewdriver::ShowPutIn() {
    for (std::size_t i = 0; i < _needConfigs.size() && i < _putIn.size(); ++i) {
        if (_putIn[i] && _needConfigs[i]._gameObject) {
            _needConfigs[i]._gameObject->SetActive(true);
        }
    }
}

// Focus is given in one of three places: at once for a puzzle past state 0, at the end of Settle
// when figures are being put in, or at the end here when nothing is missing from the bag or there
// is nothing to put in.
void S04_AnimalScrewdriver::OnLoaded() {
    LittleGamePanel::OnLoaded();
    SortNavigation();
    if (_navigation) {
        _navigation->UnselectItem();
    }
    RouteKeys(*this, _navigation,
              {.move = NavigationKeys::MoveFocus::NextLast,
               .trigger = NavigationKeys::Select::Deferred,
               .tab = true},
              [this](const KeyEventData&) { return GetState() != 0; });
    if (GetState() != 0) {
        if (_navigation) {
            _navigation->SwitchNextFocus();
        }
        if (_lock) {
            _lock->SetEnabled(false);
        }
        return;
    }
    GameManager& game = GameManager::Instance();
    bool puttingIn = false;
    for (std::size_t i = 0; i < _needConfigs.size(); ++i) {
        // One already in has taken its item.
        if (!_putIn[i] && game.GetItemCount(_needConfigs[i]._item) > 0) {
            StartRoutine(PutIn(i));
            puttingIn = true;
        }
    }
    // However many figures are put in, one Settle follows, so the codes are checked once with all
    // of them shown.
    if (puttingIn) {
        StartRoutine(Settle());
    } else if (_navigation) {
        _navigation->SwitchNextFocus();
    }
}

// Puts in the figure of _needConfigs[need]. The item is taken and the flag set with no wait
// between them, so an interrupted routine cannot leave one without the other. A need without a
// _gameObject still uses up its item.
engine::Routine S04_AnimalScrewdriver::PutIn(std::size_t need) {
    co_await engine::WaitSeconds(kPutInDelay);
    GameManager::Instance().GainItemCount(_needConfigs[need]._item, -1);
    _putIn[need] = true;
    const engine::Ref<engine::SceneObject> figure = _needConfigs[need]._gameObject;
    if (figure) {
        figure->SetActive(true);
        co_await PlayStateSync(figure->GetComponent<engine::Animator>(), "putdown");
    }
}

// Holds input while the figures come in, then gives the focus and checks the codes, since the
// figures may already stand in the right order. The inner block ends the hold before the check,
// whose success routine takes its own.
engine::Routine S04_AnimalScrewdriver::Settle() {
    {
        const engine::ScopeExit input = GameState::HoldInput();
        co_await engine::WaitSeconds(kSettle);
    }
    if (_navigation) {
        _navigation->SwitchNextFocus();
    }
    CheckSuccess();
}

// Figures from left to right, hidden ones included and empty entries left out. Equal positions
// keep their order in _buts.
std::vector<engine::Ref<S04_AnimalScrewdriverBut>> S04_AnimalScrewdriver::ByX() const {
    std::vector<engine::Ref<S04_AnimalScrewdriverBut>> figures;
    for (const engine::Ref<S04_AnimalScrewdriverBut>& figure : _buts) {
        if (figure) {
            figures.push_back(figure);
        }
    }
    std::ranges::stable_sort(figures, {}, [](const engine::Ref<S04_AnimalScrewdriverBut>& f) {
        return f->Owner().GetTransform().Position().x;
    });
    return figures;
}

// Puts the navigation in the order seen on screen and records that order as a global state. It
// reads positions as they are now, so calling it during a slide would store an order between the
// old and the new.
void S04_AnimalScrewdriver::SortNavigation() {
    if (!_navigation) {
        return;
    }
    std::vector<engine::Ref<UINavigationItem>> items = _navigation->NavigationItems();
    std::ranges::stable_sort(items, {}, [](const engine::Ref<UINavigationItem>& item) {
        return item ? item->Owner().GetTransform().Position().x : 0.0f;
    });
    _navigation->SetNavigationItems(items);
    // The leftmost figure gives the lowest digit: figures 3, 1, 2 from left to right make 3 + 10 +
    // 200 = 213. An item that is no figure leaves a 0 in its place. Numbers above 9 would run into
    // the next digit.
    int order = 0;
    int place = 1;
    for (std::size_t i = 0; i < items.size() && i < kFigures; ++i) {
        if (const auto figure = items[i].As<S04_AnimalScrewdriverBut>()) {
            order += figure->Pwd() * place;
        }
        place *= 10;
    }
    GameManager::Instance().SetGlobalState(kOrderState, order);
}

// Sends pairs of number and visibility in screen order. Screwdriver_S uses the number as a
// position in its own _buts, so the two lists of figures must agree on their numbering.
void S04_AnimalScrewdriver::SyncScene() const {
    Screwdriver_S::Arrangement figures;
    for (const engine::Ref<S04_AnimalScrewdriverBut>& figure : ByX()) {
        figures.emplace_back(figure->Pwd(), figure->Owner().IsActiveInHierarchy());
    }
    EventMgr::Send(EventList::SyncScrewdriver_S, figures);
}

// Decides by _current alone: none lifted means lift, the same figure means set down, another means
// swap the two.
void S04_AnimalScrewdriver::Select(engine::Ref<S04_AnimalScrewdriverBut> target) {
    if (!target) {
        return;
    }
    if (!_current) {
        StartRoutine(Lift(target));
    } else if (_current == target) {
        StartRoutine(SetDown(target));
    } else {
        StartRoutine(Swap(_current, target));
    }
}

engine::Routine S04_AnimalScrewdriver::Lift(engine::Ref<S04_AnimalScrewdriverBut> target) {
    const engine::ScopeExit input = GameState::HoldInput();
    // Set before the first wait, so that the next choice already finds a lifted figure.
    _current = target;
    PlayHighlight(*target, "hight_def");
    co_await PlayStateSync(target->Animator(), "up");
    co_await engine::WaitSeconds(kAfterMove);
    // The highlight was cleared for the lift. Dropping the focus and giving it back lets
    // OnFocusChanged choose it anew, now for a selected figure.
    if (const auto navigation = target->Navigation()) {
        navigation->UnFocusItem();
        navigation->FocusItem(target);
    }
}

engine::Routine S04_AnimalScrewdriver::SetDown(engine::Ref<S04_AnimalScrewdriverBut> target) {
    const engine::ScopeExit input = GameState::HoldInput();
    PlayHighlight(*target, "hight_def");
    co_await PlayStateSync(target->Animator(), "down");
    co_await engine::WaitSeconds(kAfterMove);
    // Cancel clears _current without waiting for this routine, and the navigation is then left as
    // Cancel set it.
    if (_current) {
        if (const auto navigation = _current->Navigation()) {
            navigation->UnselectItem(navigation->CurrentSelectItem(), /*andUnFocus=*/false);
            navigation->FocusItem(_current);
        }
    }
    _current = nullptr;
}

// Trades the places of the lifted figure and the target: the target rises too, both slide under
// _top, and they come down together under _view2. Input is held until _current is cleared, so no
// choice can meet a swap that is half done.
engine::Routine S04_AnimalScrewdriver::Swap(engine::Ref<S04_AnimalScrewdriverBut> lifted,
                                            engine::Ref<S04_AnimalScrewdriverBut> target) {
    {
        const engine::ScopeExit input = GameState::HoldInput();
        PlayHighlight(*lifted, "hight_def");
        PlayHighlight(*target, "hight_def");
        co_await PlayStateSync(target->Animator(), "up");

        engine::SceneObject& from = lifted->Owner();
        engine::SceneObject& to = target->Owner();
        if (_top) {
            from.SetParent(_top);
            to.SetParent(_top);
        }
        // Read after both figures have moved under the same parent, as local positions under
        // different parents could not be exchanged. Both are read before either slide begins.
        const float fromX = from.GetTransform().LocalPosition().x;
        const float toX = to.GetTransform().LocalPosition().x;
        const auto slideX = [](engine::SceneObject& figure, float x) {
            engine::Transform& transform = figure.GetTransform();
            engine::Tween(
                figure, [&transform] { return transform.LocalPosition().x; },
                [&transform](float at) {
                    const engine::Vec3 now = transform.LocalPosition();
                    transform.SetLocalPosition(engine::Vec3(at, now.y, now.z));
                },
                x, {.seconds = kSlide});
        };
        // With the lifted figure at x 100 and the target at 300, the target slides to 100 and the
        // lifted one to 300; y and z stay as they are.
        slideX(to, fromX);
        slideX(from, toX);
        // As long as the tweens, so that the figures change parent after the slide and not in the
        // middle of it.
        co_await engine::WaitSeconds(kSlide);
        if (_view2) {
            from.SetParent(_view2);
            to.SetParent(_view2);
        }
        // Started without waiting, so that both figures come down at the same time; the wait is on
        // the target's animation.
        PlayState(lifted->Animator(), "down");
        co_await PlayStateSync(target->Animator(), "down");

        if (_navigation) {
            _navigation->UnselectItem(_navigation->CurrentSelectItem(), /*andUnFocus=*/false);
            _navigation->FocusItem(lifted);
        }
        // Has to follow the slide, since it sorts by the new positions.
        SortNavigation();
        _current = nullptr;
    }
    CheckSuccess();
}

// Sets the lifted figure down and drops its selection. SetDown has the figure as its argument, so
// it can finish although _current is cleared here while it is still running.
void S04_AnimalScrewdriver::Cancel() {
    if (!_current) {
        return;
    }
    StartRoutine(SetDown(_current));
    if (_navigation) {
        _navigation->UnselectItem(_navigation->CurrentSelectItem(), /*andUnFocus=*/false);
    }
    SortNavigation();
    _current = nullptr;
}

// With a figure lifted, the first close just puts it down and the panel stays open; closing again,
// with nothing selected, goes on to the base class and its checks.
void S04_AnimalScrewdriver::Close(bool useAnimation) {
    if (_current || (_navigation && _navigation->CurrentSelectItem())) {
        Cancel();
        return;
    }
    if (_navigation) {
        _navigation->UnFocusItem();
    }
    LittleGamePanel::Close(useAnimation);
}

// Compares the figures from left to right with the code. A hidden figure fails the match, so a
// code cannot be met before the missing figures are in. Numbers beyond the last figure are not
// looked at.
bool S04_AnimalScrewdriver::Matches(const std::string& code) const {
    const std::vector<int> numbers = ReadCode(code);
    const std::vector<engine::Ref<S04_AnimalScrewdriverBut>> figures = ByX();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // A code too short for the figures matches none of them.
        if (i >= numbers.size() || !figures[i]->Owner().IsActiveInHierarchy() ||
            figures[i]->Pwd() != numbers[i]) {
            return false;
        }
    }
    return true;
}

// The scene is told of the arrangement whether or not it solves the puzzle. _pwd is tried first
// and wins if both codes fit; IsPwdCode1 remembers which one matched, for SuccessRoutine to choose
// its animation.
void S04_AnimalScrewdriver::CheckSuccess() {
    SyncScene();
    if (Matches(_pwd)) {
        IsPwdCode1 = true;
    } else if (Matches(_pwd2)) {
        IsPwdCode1 = false;
    } else {
        return;
    }
    SuccessEvent();
}

// Has two roles, told apart by _reporting. Normally it starts SuccessRoutine, and that only from
// state 0; during the EndPuzzle call at the end of that routine it passes on to the base class
// instead of starting over.
void S04_AnimalScrewdriver::SuccessEvent() {
    if (_reporting) {
        LittleGamePanel::SuccessEvent();
        return;
    }
    if (GetState() == 0) {
        StartRoutine(SuccessRoutine());
    }
}

// Plays the ending and then reports it. The lock goes off first, and the input hold ends with the
// inner block, before EndPuzzle is called.
engine::Routine S04_AnimalScrewdriver::SuccessRoutine() {
    if (_lock) {
        _lock->SetEnabled(false);
    }
    {
        const engine::ScopeExit input = GameState::HoldInput();
        for (int frame = 0; frame < kSuccessFrames; ++frame) {
            co_await engine::NextFrame();
        }
        for (const engine::Ref<S04_AnimalScrewdriverBut>& figure : _buts) {
            if (figure) {
                PlayHighlight(*figure, "hight_def");
            }
        }
        // Set ahead of the animations, so a panel that goes away while they play already counts as
        // solved.
        SetState(kSolved);
        if (_p1) {
            if (_p22) {
                _p22->SetParent(_p1);
            }
            if (_successAnim1 && _successAnim1->Owner().Parent()) {
                _successAnim1->Owner().Parent()->SetParent(_p1);
            }
        }
        // _successAnim1 belongs to _pwd and _successAnim2 to _pwd2. The chosen object is activated
        // before Play, as an animator on an inactive object does not run.
        const engine::Ref<engine::Animator>& flourish = IsPwdCode1 ? _successAnim1 : _successAnim2;
        if (flourish) {
            flourish->Owner().SetActive(true);
            flourish->Play("p1");
        }
        co_await PlayStateSync(_p3, "open");
    }
    // Raised just around EndPuzzle, so that a SuccessEvent call made within it reaches
    // LittleGamePanel.
    _reporting = true;
    EndPuzzle(*this, kEnding);
    _reporting = false;
}

}  // namespace game
