/*
 * Runs a dial of seven discs, a centre and six around it, which is solved when each outer disc
 * shows the symbol of the centre face turned towards it. Clicks and keys go through StartTurn to
 * ToRotate, which turns the focused disc, moves its step and calls CheckSuccess. That sets the
 * lamps and, when all six agree, starts Success, which closes the panel. The steps in NowCheckCode
 * decide and the angles only show them, so a turn has to change both. ResetDiscs restores both at
 * each opening.
 */
#include "game/puzzles/mechanical/underground_door.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/object/transform.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/data/records/common_data.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

constexpr int kCommonState = 2;

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

/// `value` brought into 0 to `count` - 1.
int Wrap(int value, int count) {
    // In C++ the remainder takes the sign of the left side: -1 % 6 is -1, which becomes 5, while 7
    // % 6 is 1. `count` must be above zero.
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

}  // namespace

void UndergroundDoor_Gear::Describe(engine::Type<UndergroundDoor_Gear>& type) {
    using G = UndergroundDoor_Gear;
    type.Base<BaseMono>()
        .Field("disc", &G::disc)
        .Field("discT", &G::discT)
        .Field("NowCheckCode", &G::NowCheckCode)
        .Field("Iscenter", &G::Iscenter)
        .Field("up", &G::up)
        .Field("down", &G::down)
        .Field("left", &G::left)
        .Field("right", &G::right)
        .Method("Add", &G::Add)
        .Method("Reduce", &G::Reduce)
        .Check(&G::FindMistakes);
}

std::vector<std::string> UndergroundDoor_Gear::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (std::cmp_not_equal(disc.size(), Steps())) {
        mistakes.push_back(fmt::format("{} disc has {} symbols in disc, but it turns in {} steps",
                                       Iscenter ? "the centre" : "an outer", disc.size(), Steps()));
    }
    if (NowCheckCode < 0 || NowCheckCode >= Steps()) {
        mistakes.push_back(fmt::format("NowCheckCode is {}, but the steps are 0 to {}",
                                       NowCheckCode, Steps() - 1));
    }
    return mistakes;
}

// Moves the step only; ToRotate turns the object. Add belongs to a clockwise turn, which lowers
// the angle by one StepAngle, matching the negative angle that ResetDiscs sets for a step.
void UndergroundDoor_Gear::Add() {
    NowCheckCode = Wrap(NowCheckCode + 1, Steps());
}

void UndergroundDoor_Gear::Reduce() {
    NowCheckCode = Wrap(NowCheckCode - 1, Steps());
}

int UndergroundDoor_Gear::Symbol(int step) const {
    return step >= 0 && At(step) < disc.size() ? disc[At(step)] : -1;
}

void UndergroundDoor_Gear::LateUpdate() {
    // After the tweens of the frame, so that the symbols never lean for a frame.
    const float angle = GetTransform().LocalAngle();
    for (const engine::Ref<engine::Transform>& symbol : discT) {
        if (symbol) {
            // Cancels the disc's own turn: with the disc at -60 a symbol stands at 60 within it
            // and stays upright.
            symbol->SetLocalAngle(-angle);
        }
    }
}

void UndergroundDoor::Describe(engine::Type<UndergroundDoor>& type) {
    using P = UndergroundDoor;
    type.Base<LittleGamePanel>()
        .Field("_gear", &P::_gear)
        .Field("_button", &P::_button)
        .Field("successList", &P::successList)
        .Field("uinav", &P::uinav)
        .Field("_mainAnim", &P::_mainAnim)
        .Field("_CenterBtnRight", &P::_CenterBtnRight)
        .Field("_mask", &P::_mask)
        .Field("_selectSound", &P::_selectSound)
        .Field("LoadAction", &P::LoadAction)
        .Field("NotHaveAction", &P::NotHaveAction)
        .Field("ItemID", &P::ItemID)
        .Method("init", &P::init)
        .Check(&P::FindMistakes);
}

// One entry for each face from the start, since CheckSuccess indexes the list by face without
// checking its size.
UndergroundDoor::UndergroundDoor() : _IsRight(kFaces, false) {}

std::vector<std::string> UndergroundDoor::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_gear.size() != kDiscs || _button.size() != kDiscs) {
        mistakes.push_back(fmt::format(
            "it has {} _gear and {} _button, but the dial has seven discs, the centre first",
            _gear.size(), _button.size()));
    }
    for (std::size_t i = 0; i < _gear.size(); ++i) {
        if (!_gear[i]) {
            mistakes.push_back(fmt::format("entry {} of _gear names no UndergroundDoor_Gear", i));
            continue;
        }
        if (_gear[i]->Iscenter != (i == 0)) {
            mistakes.push_back(
                fmt::format("disc {} {} Iscenter, but only the first disc is the centre", i,
                            _gear[i]->Iscenter ? "has" : "lacks"));
        }
        // ToRotate turns the button's transform and ResetDiscs the gear's, so both have to belong
        // to one object.
        if (i < _button.size() && (!_button[i] || &_button[i]->Owner() != &_gear[i]->Owner())) {
            mistakes.push_back(fmt::format(
                "entry {} of _button is not on the object of its disc, which it must turn", i));
        }
    }
    if (_CenterBtnRight.size() != kFaces) {
        mistakes.push_back(fmt::format("it has {} _CenterBtnRight, but the centre has six faces",
                                       _CenterBtnRight.size()));
    }
    if (!uinav) {
        mistakes.emplace_back("uinav names no UINavigation");
    }
    return mistakes;
}

// The list index of the outer disc that a centre face points at; 1 is added because the centre is
// entry 0. Face 4 at step 3 gives 7, wrapped to 1, so disc 2.
int UndergroundDoor::OuterFor(int face, int centerStep) {
    return Wrap(face + centerStep, kFaces) + 1;
}

void UndergroundDoor::OnCreate() {
    LittleGamePanel::OnCreate();
    SetState(kCommonState);
    successList.BindTarget(engine::Ref<engine::Component>(*this));
    successList.OnInitialize();
    for (const engine::Ref<NavigationButton>& button : _button) {
        if (button) {
            button->OnClickEvt.Connect(*this, [this] { StartTurn(/*clockwise=*/true); });
        }
    }
    for (const engine::Ref<UndergroundDoor_Gear>& gear : _gear) {
        // An empty entry still gets a 0, so that the index here stays the same as in _gear.
        _templateSteps.push_back(gear ? gear->NowCheckCode : 0);
    }
}

void UndergroundDoor::OnLoaded() {
    LittleGamePanel::OnLoaded();
    ResetDiscs();
    // Run at opening as well, so that pairs which already agree in the template have their lamps
    // lit before the first turn.
    CheckSuccess();
    // At each opening: hiding the panel ends its subscriptions.
    AddGlobalEvent(EventList::UIKeyEvent, EventCallback::Of<KeyEventData>(
                                              [this](const KeyEventData& key) { OnKey(key); }));
}

void UndergroundDoor::ResetDiscs() {
    // A panel closed with its animation is shown again as it was left; each opening starts from
    // the template's steps, as a new panel does. Its lamps start dark again with their animators.
    for (std::size_t i = 0; i < _gear.size() && i < _templateSteps.size(); ++i) {
        if (_gear[i]) {
            // A tween still running would go on turning the disc away from the angle set below.
            engine::KillTweens(_gear[i]->GetTransform());
            _gear[i]->NowCheckCode = _templateSteps[i];
            _gear[i]->GetTransform().SetLocalAngle(-static_cast<float>(_templateSteps[i]) *
                                                   _gear[i]->StepAngle());
        }
    }
    // With the flags cleared, CheckSuccess plays "open" for a pair that agrees, not "open_def".
    // The mask has to be hidden here because Success leaves it shown.
    _IsRight.assign(kFaces, false);
    if (_mask) {
        _mask->SetActive(false);
    }
    if (uinav && !uinav->CurrentFocusItem()) {
        uinav->FocusFirst();
    }
}

void UndergroundDoor::OnKey(const KeyEventData& key) {
    if (key.KeyState != KeyState::Down || !GameState::IsEnabledInput() || !uinav) {
        return;
    }
    // FocusedIndex falls back to the centre when nothing is focused, so without this test E and Q
    // would turn the centre disc.
    const bool focused = static_cast<bool>(uinav->CurrentFocusItem());
    if (key.KeyId == KeyType::E && focused) {
        StartTurn(/*clockwise=*/true);
    } else if (key.KeyId == KeyType::Q && focused) {
        StartTurn(/*clockwise=*/false);
    } else if (key.KeyId == KeyType::Move) {
        if (!focused) {
            uinav->FocusFirst();
        } else {
            FocusNeighbour(key.Value2);
        }
    }
}

// Follows the links that the focused disc holds. Any sideways part of the push decides alone, and
// a missing link leaves the focus where it is.
void UndergroundDoor::FocusNeighbour(engine::Vec2 direction) {
    const int index = FocusedIndex();
    const engine::Ref<UndergroundDoor_Gear>& gear = _gear[At(index)];
    if (!gear) {
        return;
    }
    engine::Ref<NavigationButton> next;
    if (direction.x < 0.0f) {
        next = gear->left;
    } else if (direction.x > 0.0f) {
        next = gear->right;
    } else if (direction.y > 0.0f) {
        next = gear->up;
    } else if (direction.y < 0.0f) {
        next = gear->down;
    }
    if (next) {
        uinav->FocusItem(next);
    }
}

// The items of uinav have to stand in the same order as _gear, since an item's place is taken as
// the disc's index. With no match the result is 0, the centre.
int UndergroundDoor::FocusedIndex() const {
    if (!uinav) {
        return 0;
    }
    const auto focus = uinav->CurrentFocusItem();
    const auto& items = uinav->NavigationItems();
    for (std::size_t i = 0; i < items.size() && i < _gear.size(); ++i) {
        if (focus && items[i].Get() == focus.Get()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void UndergroundDoor::StartTurn(bool clockwise) {
    // A click and a key in one frame, or a click as the door opens, turn nothing more.
    if (!GameState::IsEnabledInput()) {
        return;
    }
    StartRoutine(ToRotate(clockwise));
}

// Input is held until the routine ends, so a new turn cannot read the angle in mid-tween. The step
// changes at once, but the lamps are judged only after kTurnSeconds, when the disc has arrived.
engine::Routine UndergroundDoor::ToRotate(bool clockwise) {
    GameUtil::PlaySoundInstance(_selectSound);
    const int index = FocusedIndex();
    const engine::ScopeExit input = GameState::HoldInput(*this);
    const engine::Ref<UndergroundDoor_Gear> gear = _gear[At(index)];
    const engine::Ref<NavigationButton> button =
        At(index) < _button.size() ? _button[At(index)] : engine::Ref<NavigationButton>();
    if (gear) {
        const float step = gear->StepAngle();
        if (button) {
            engine::Transform& transform = button->GetTransform();
            engine::TweenLocalAngle(transform, transform.LocalAngle() + (clockwise ? -step : step),
                                    {.seconds = kTurnSeconds, .unscaled = true});
            PlayState(button->Owner().GetComponent<engine::Animator>(), "rotate");
        }
        if (clockwise) {
            gear->Add();
        } else {
            gear->Reduce();
        }
    }
    co_await GameUtil::WaitForSeconds(kTurnSeconds);
    CheckSuccess();
}

void UndergroundDoor::CheckSuccess() {
    if (_gear.size() < kDiscs || !_gear[0]) {
        return;
    }
    const UndergroundDoor_Gear& center = *_gear[0];
    bool solved = true;
    for (int k = 0; k < kFaces; ++k) {
        // k is a fixed place around the centre and disc k + 1 stands there; this finds the face
        // turned to it. With the centre at step 2, place 0 has face Wrap(-2, 6) = 4. It is the
        // reverse of OuterFor.
        const int face = Wrap(k - center.NowCheckCode, kFaces);
        const engine::Ref<UndergroundDoor_Gear>& outer = _gear[At(k + 1)];
        const bool agree = outer && outer->Symbol(outer->NowCheckCode) == center.Symbol(face);
        const engine::Ref<engine::Animator> marker = At(face) < _CenterBtnRight.size()
                                                         ? _CenterBtnRight[At(face)]
                                                         : engine::Ref<engine::Animator>();
        if (agree) {
            // A pair that agreed before gets "open_def", so its lamp does not play its opening
            // again after each turn.
            PlayState(marker, _IsRight[At(face)] ? "open_def" : "open");
            _IsRight[At(face)] = true;
        } else {
            solved = false;
            if (_IsRight[At(face)]) {
                PlayState(marker, "close");
                _IsRight[At(face)] = false;
            }
        }
    }
    if (solved) {
        StartRoutine(Success());
    }
}

// The inner block ends the input hold with the animation, before the actions of successList run.
// The panel closes only after that list has finished.
engine::Routine UndergroundDoor::Success() {
    if (uinav) {
        uinav->UnselectItem();
        uinav->UnFocusItem();
    }
    {
        const engine::ScopeExit input = GameState::HoldInput();
        if (_mask) {
            _mask->SetActive(true);
        }
        co_await PlayStateSync(_mainAnim, "success");
    }
    co_await successList.YieldDoAction();
    Close(/*useAnimation=*/false);
}

// Stores one digit for each disc, the centre first, whether or not the dial is solved. Steps must
// stay below 10: a step of 10 would give ':', and GetCode then returns nothing at all.
void UndergroundDoor::Close(bool useAnimation) {
    std::string steps;
    for (const engine::Ref<UndergroundDoor_Gear>& gear : _gear) {
        steps += static_cast<char>('0' + (gear ? gear->NowCheckCode : 0));
    }
    if (const CommonDataPtr store = GameManager::Instance().AnyData()) {
        store->SetValue(kRotateKey, std::string_view(steps));
    }
    LittleGamePanel::Close(useAnimation);
}

std::vector<int> UndergroundDoor::GetCode() {
    const CommonDataPtr store = GameManager::Instance().AnyData();
    std::vector<int> code;
    if (!store) {
        return code;
    }
    for (const char digit : store->GetString(kRotateKey)) {
        if (digit < '0' || digit > '9') {
            return {};
        }
        code.push_back(digit - '0');
    }
    return code;
}

// Sets angles only and leaves NowCheckCode alone. An empty code turns nothing, and a short one
// leaves the later discs as they are.
void UndergroundDoor::init() {
    const std::vector<int> code = GetCode();
    for (std::size_t i = 0; i < code.size() && i < _gear.size(); ++i) {
        if (_gear[i]) {
            _gear[i]->GetTransform().SetLocalAngle(static_cast<float>(code[i]) *
                                                   _gear[i]->StepAngle());
        }
    }
}

}  // namespace game
