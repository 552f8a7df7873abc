#include "game/puzzles/mechanical/star_wall.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scope_exit.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

namespace {

/// How long a star takes to go in or out, in seconds of real time.
constexpr float kStarTravel = 0.08f;

}  // namespace

void StarWall_Star::Describe(engine::Type<StarWall_Star>& type) {
    type.Field("Ispress", &StarWall_Star::Ispress).Field("uinav", &StarWall_Star::uinav);
}

void StarWall_Star::Awake() {
    _button = Owner().GetComponent<NavigationButton>();
    _animator = Owner().GetComponent<engine::Animator>();
    if (_button) {
        _button->OnClickEvt.Connect(*this, [this] { StartRoutine(ToPress()); });
    }
}

engine::Routine StarWall_Star::ToPress() {
    Ispress = !Ispress;
    PlayState(_animator, Ispress ? "press" : "homing");
    co_await GameUtil::WaitForSeconds(kStarTravel);
}

void StarWall_Star::OnDisable() {
    // A wall that closes lets every star out, so that the next opening starts from none.
    Ispress = false;
}

void StarWall_Star::Update() {
    if (GameState::IsEnabledInput()) {
        PlayState(_animator, Look());
    }
}

std::string_view StarWall_Star::Look() const {
    const bool focused = uinav && _button && uinav->CurrentFocusItem() == _button;
    if (focused) {
        return Ispress ? "press_focus" : "hight";
    }
    return Ispress ? "press_light" : "def";
}

void StarWall::Describe(engine::Type<StarWall>& type) {
    type.Base<LittleGamePanel>()
        .Field("CheckStar", &StarWall::CheckStar)
        .Field("CheckNotStar", &StarWall::CheckNotStar)
        .Field("successAction", &StarWall::successAction)
        .Field("_anim", &StarWall::_anim)
        .Check(&StarWall::FindMistakes);
}

std::vector<std::string> StarWall::FindMistakes() const {
    std::vector<std::string> mistakes;
    const auto checkNamed = [&mistakes](const std::vector<engine::Ref<StarWall_Star>>& stars,
                                        std::string_view list) {
        for (std::size_t i = 0; i < stars.size(); ++i) {
            if (!stars[i]) {
                mistakes.push_back(
                    fmt::format("star {} of {} names no StarWall_Star", i + 1, list));
            }
        }
    };
    checkNamed(CheckStar, "CheckStar");
    checkNamed(CheckNotStar, "CheckNotStar");
    for (const engine::Ref<StarWall_Star>& star : CheckStar) {
        if (star && std::ranges::find(CheckNotStar, star) != CheckNotStar.end()) {
            mistakes.push_back(fmt::format(
                "the star {} is in both CheckStar and CheckNotStar, so the wall can never open",
                star->Owner().Name()));
        }
    }
    return mistakes;
}

void StarWall::OnCreate() {
    LittleGamePanel::OnCreate();
    successAction.BindTarget(engine::Ref<engine::Component>(*this));
    successAction.OnInitialize();
}

void StarWall::OnShow() {
    LittleGamePanel::OnShow();
    // A wall closed with its animation is kept and shown again: a new wall has its first star in
    // focus, not the one that was left.
    if (const auto navigation = Owner().GetComponent<UINavigation>()) {
        navigation->FocusFirst();
    }
}

bool StarWall::IsSolved() const {
    const auto pressed = [](const engine::Ref<StarWall_Star>& star) {
        return star && star->IsPressed();
    };
    return std::ranges::all_of(CheckStar, pressed) && std::ranges::none_of(CheckNotStar, pressed);
}

void StarWall::Update() {
    LittleGamePanel::Update();
    if (!isSuccess && IsSolved()) {
        isSuccess = true;
        StartRoutine(Open());
    }
}

engine::Routine StarWall::Open() {
    {
        // Held by a guard, so that a wall that goes midway does not leave input shut.
        const engine::ScopeExit input = GameState::HoldInput(Token(*this));
        PlayState(_anim, "success");
        if (_anim) {
            co_await GameUtil::WaitAnimationEnd(_anim, "success");
        }
    }
    successAction.DoAction();
}

}  // namespace game
