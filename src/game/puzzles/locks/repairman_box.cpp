/*
 * Runs a combination box whose levers each turn a group of four-position gears, and opens its
 * second page once the gears match _password. A click reaches RepairmanBoxPanel through a lever's
 * OnClickEvt, the E key through the handler given to RouteKeys; both start DoGearController, which
 * plays the lever's turn with input held and then compares. A match goes on through CheckFinishP1
 * to FinishP1, which moves the panel state from kGearsPage to kOpenedPage and ends the puzzle. The
 * lever's _isRolling flag links the two sides: while it is set, that lever starts no further turn.
 */
#include "game/puzzles/locks/repairman_box.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/ui/controls/button.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

namespace {

constexpr std::string_view kLengthMismatch = "密码长度不匹配";

}  // namespace

void RepairmanBoxGear::Describe(engine::Type<RepairmanBoxGear>& type) {
    type.Base<BaseMono>()
        .Field("_number", &RepairmanBoxGear::_number)
        .Field("_sameNumber", &RepairmanBoxGear::_sameNumber)
        .Field("_hight", &RepairmanBoxGear::_hight);
}

void RepairmanBoxGear::Awake() {
    _animator = Owner().GetComponent<engine::Animator>();
    ShowRest();
}

void RepairmanBoxGear::OnEnable() {
    ShowRest();
}

void RepairmanBoxGear::ShowRest() {
    // The state name comes from the position, so position 2 rests in "p2_def", while Roll turns
    // into it with "p2".
    PlayState(_animator, fmt::format("p{0}_def", _number));
}

void RepairmanBoxGear::Roll() {
    // The remainder is taken before 1 is added, which keeps positions within 1 to 4: 3 % 4 + 1 is
    // 4, and 4 % 4 + 1 is 1.
    _number = _number % kPositions + 1;
    PlayState(_animator, fmt::format("p{0}", _number));
}

void RepairmanBoxGearController::Describe(engine::Type<RepairmanBoxGearController>& type) {
    type.Base<UINavigationItem>()
        .Field("_rollGear", &RepairmanBoxGearController::_rollGear)
        .Field("_idleAnimation", &RepairmanBoxGearController::_idleAnimation)
        .Field("_focusAnimation", &RepairmanBoxGearController::_focusAnimation)
        .Field("_clickAnimation", &RepairmanBoxGearController::_clickAnimation);
}

void RepairmanBoxGearController::Awake() {
    UINavigationItem::Awake();
    _animator = Owner().GetComponent<engine::Animator>();
}

void RepairmanBoxGearController::SetSelected(bool selected) {
    UINavigationItem::SetSelected(selected);
    // A choice is a click: the lever lets go at once, keeping its focus.
    if (selected && !_isRolling) {
        if (const auto navigation = Navigation()) {
            navigation->UnselectItem(engine::Ref<UINavigationItem>(*this), /*andUnFocus=*/false);
        }
    }
}

void RepairmanBoxGearController::OnSelectChanged(bool select) {
    // A selection that arrives during a turn is dropped whole: neither the click signal nor the
    // base class hears of it.
    if (_isRolling) {
        return;
    }
    if (select) {
        OnClickEvt.Emit();
    }
    UINavigationItem::OnSelectChanged(select);
}

void RepairmanBoxGearController::OnFocusChanged(bool focus) {
    // The highlights follow the focus even while the lever turns. Only the lever's own animation
    // and the base class are skipped then, so that the click animation is not cut short.
    for (const engine::Ref<RepairmanBoxGear>& gear : _rollGear) {
        if (gear && gear->Hight()) {
            gear->Hight()->SetActive(focus);
        }
    }
    if (_isRolling) {
        return;
    }
    PlayState(_animator, focus ? _focusAnimation : _idleAnimation);
    UINavigationItem::OnFocusChanged(focus);
}

engine::Routine RepairmanBoxGearController::PlayClickAnimation() {
    const engine::Ref<UINavigationItem> self(*this);
    // The focus goes before _isRolling is set, because OnFocusChanged leaves early once the flag
    // is up and the lever would not return to its idle state.
    if (const auto navigation = Navigation()) {
        navigation->UnselectItem(self, /*andUnFocus=*/true);
    }
    _isRolling = true;
    co_await engine::NextFrame();
    PlayState(_animator, _clickAnimation);
    for (const engine::Ref<RepairmanBoxGear>& gear : _rollGear) {
        if (gear) {
            gear->Roll();
        }
    }
    if (_animator) {
        co_await GameUtil::WaitAnimationEnd(_animator, _clickAnimation);
    }
    // Cleared before the focus comes back, so that OnFocusChanged plays the focus animation
    // instead of leaving early.
    _isRolling = false;
    if (const auto navigation = Navigation()) {
        navigation->FocusItem(self);
    }
}

void RepairmanBoxPanel::Describe(engine::Type<RepairmanBoxPanel>& type) {
    type.Base<LittleGamePanel>()
        .Field("_p1", &RepairmanBoxPanel::_p1)
        .Field("_p2", &RepairmanBoxPanel::_p2)
        .Field("_boxGearControllers", &RepairmanBoxPanel::_boxGearControllers)
        .Field("_gears", &RepairmanBoxPanel::_gears)
        .Field("_password", &RepairmanBoxPanel::_password)
        .Field("_keyButton", &RepairmanBoxPanel::_keyButton)
        .Check(&RepairmanBoxPanel::FindMistakes);
}

std::vector<std::string> RepairmanBoxPanel::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_gears.size() != _password.size()) {
        mistakes.push_back(fmt::format("_password has {} positions for {} gears", _password.size(),
                                       _gears.size()));
    }
    for (const int position : _password) {
        if (position < 1 || position > RepairmanBoxGear::kPositions) {
            mistakes.push_back(
                fmt::format("_password has position {}, but a gear has only the positions 1 to {}",
                            position, RepairmanBoxGear::kPositions));
        }
    }
    // IsGearRight is false for an empty reference, so one such gear keeps the whole row from
    // matching.
    if (std::ranges::find(_gears, nullptr) != _gears.end()) {
        mistakes.push_back("a gear of _gears names nothing");
    }
    if (!_p1) {
        mistakes.push_back("_p1, the gear page, is not set");
    } else if (!_p1->GetComponent<UINavigation>()) {
        mistakes.push_back("_p1 has no UINavigation over the levers");
    }
    if (!_p2) {
        mistakes.push_back("_p2, the opened page, is not set");
    }
    if (_boxGearControllers.empty()) {
        mistakes.push_back("_boxGearControllers is empty, so no gear can turn");
    }
    return mistakes;
}

void RepairmanBoxPanel::OnCreate() {
    for (const engine::Ref<RepairmanBoxGearController>& controller : _boxGearControllers) {
        if (controller) {
            controller->OnClickEvt.Connect(
                *this, [this, controller] { StartRoutine(DoGearController(controller)); });
        }
    }
    if (_keyButton) {
        // The check button judges the arrangement as it stands. It is the way to the "fail"
        // animation, since a lever's turn calls CheckFinishP1 only on a match.
        _keyButton->OnClickEvt.Connect(*this, [this] { StartRoutine(CheckFinishP1()); });
    }
    LittleGamePanel::OnCreate();
}

void RepairmanBoxPanel::OnLoaded() {
    _p1Nav = _p1 ? _p1->GetComponent<UINavigation>() : nullptr;
    const bool opened = GetState() == kOpenedPage;
    if (_p1) {
        _p1->SetActive(GetState() == kGearsPage);
    }
    if (_p2) {
        _p2->SetActive(opened);
    }
    if (opened) {
        SetHideCursorInHandle(false);
    }
    // The confirm key turns the focused lever here, rather than choosing it in the navigation,
    // so that one press is one turn.
    RouteKeys(*this, _p1Nav,
              {.move = NavigationKeys::MoveFocus::Direction,
               .trigger = NavigationKeys::Select::None,
               .tab = true},
              [this](const KeyEventData& key) {
                  // Returning true keeps the key from the navigation, so the levers no longer
                  // react once FinishP1 has changed the state, even while the gear page is still
                  // on screen.
                  if (GetState() != kGearsPage) {
                      return true;
                  }
                  if (key.IsDown(KeyType::E) && _p1Nav) {
                      if (const auto controller =
                              _p1Nav->CurrentFocusItem().As<RepairmanBoxGearController>()) {
                          StartRoutine(DoGearController(controller));
                      }
                      return true;
                  }
                  return false;
              });
    LittleGamePanel::OnLoaded();
}

// The index must lie within both lists, which OnlyCheck makes sure of by comparing their sizes
// first.
bool RepairmanBoxPanel::IsGearRight(std::size_t index) const {
    const RepairmanBoxGear* gear = _gears[index].Get();
    if (!gear) {
        return false;
    }
    // With an answer of 3 and a second position of 1, the gear is right at 3 and at 1; with a
    // second position of 0, only at 3.
    return gear->Number() == _password[index] ||
           (gear->SameNumber() > 0 && gear->Number() == gear->SameNumber());
}

bool RepairmanBoxPanel::OnlyCheck() const {
    if (_gears.size() != _password.size()) {
        Log::Error(kLengthMismatch, this);
        return false;
    }
    for (std::size_t i = 0; i < _gears.size(); ++i) {
        if (!IsGearRight(i)) {
            return false;
        }
    }
    return true;
}

engine::Routine RepairmanBoxPanel::DoGearController(
    engine::Ref<RepairmanBoxGearController> controller) {
    if (!controller || controller->IsRolling()) {
        co_return;
    }
    {
        // The hold ends with this block, before the comparison; the routine started on a match
        // takes a hold of its own.
        const engine::ScopeExit input = GameState::HoldInput(*controller);
        co_await controller->PlayClickAnimation();
    }
    if (OnlyCheck()) {
        StartRoutine(CheckFinishP1());
    }
}

engine::Routine RepairmanBoxPanel::CheckFinishP1() {
    // Tested apart from OnlyCheck, which is false in this case too, so that a mismatch in the
    // set-up is logged and does not play the animation for a wrong arrangement.
    if (_gears.size() != _password.size()) {
        Log::Error(kLengthMismatch, this);
        co_return;
    }
    if (!OnlyCheck()) {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        if (_p1) {
            co_await PlayStateSync(_p1->GetComponent<engine::Animator>(), "fail");
        }
        co_return;
    }
    co_await FinishP1();
}

engine::Routine RepairmanBoxPanel::FinishP1() {
    {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        SetHideCursorInHandle(false);
        SetState(kOpenedPage);
        if (_p2) {
            _p2->SetActive(true);
        }
        if (_p1) {
            co_await PlayStateSync(_p1->GetComponent<engine::Animator>(), "success");
            _p1->SetActive(false);
        }
    }
    // Input is released by the end of the block above, before the puzzle is ended.
    EndPuzzle(*this, kEnding);
}

void RepairmanBoxPanel::OnTestButton() {
    if (const auto button = TestBtn()) {
        button->Owner().SetActive(false);
    }
    // FinishP1 does not look at the gears, so the test button opens the box from any arrangement.
    StartRoutine(FinishP1());
}

}  // namespace game
