#include "game/puzzles/locks/tools_box.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/data/configs/world_configs.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

constexpr float kSymbolChange = 0.1f;
constexpr float kSymbolShown = 0.5f;

}  // namespace

void ToolsBoxCoin::Describe(engine::Type<ToolsBoxCoin>& type) {
    type.Base<BaseMono>()
        .Field("_passwordIcon", &ToolsBoxCoin::_passwordIcon)
        .Field("_icon", &ToolsBoxCoin::_icon)
        .Field("_rollAnimation", &ToolsBoxCoin::_rollAnimation)
        .Field("_rollFailAnimation", &ToolsBoxCoin::_rollFailAnimation)
        .Field("_animator", &ToolsBoxCoin::_animator)
        .Field("_password", &ToolsBoxCoin::_password)
        .Field("_light", &ToolsBoxCoin::_light)
        .Field("_iconSelf", &ToolsBoxCoin::_iconSelf);
}

void ToolsBoxCoin::Awake() {
    if (const auto button = Owner().GetComponent<NavigationButton>()) {
        button->OnClickEvt.Connect(*this, [this] { StartRoutine(Roll()); });
    }
    SetPassword(1);
}

void ToolsBoxCoin::SetPassword(int password) {
    _currentPassword = password > kSymbols ? 1 : password;
    const std::size_t index = static_cast<std::size_t>(_currentPassword - 1);
    for (const engine::Ref<engine::UiImage>& icon : _icon) {
        if (icon && index < _passwordIcon.size()) {
            icon->SetSprite(_passwordIcon[index]);
        }
    }
}

void ToolsBoxCoin::SetOperation(bool operation, bool useAnimation) {
    _canOperation = operation;
    if (_canOperation) {
        PlayState(_animator, useAnimation ? "set" : "set_def");
        PlayState(_password, "open");
    }
    if (_light) {
        _light->SetActive(_canOperation);
    }
    StartUpdate();
}

void ToolsBoxCoin::StartUpdate() {
    if (!_canOperation) {
        return;
    }
    const int shown = _currentPassword == 0 ? kSymbols : _currentPassword - 1;
    PlayState(_animator, fmt::format("{}_{}_def", _rollAnimation, shown));
}

engine::Routine ToolsBoxCoin::Roll() {
    {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        if (_animator) {
            PlayState(_animator, _canOperation
                                     ? fmt::format("{}_{}", _rollAnimation, _currentPassword)
                                     : _rollFailAnimation);
        }
        if (_canOperation) {
            PlayState(_password, "close");
            co_await engine::WaitSeconds(kSymbolChange);
            SetPassword(_currentPassword + 1);
            PlayState(_password, "open");
            co_await engine::WaitSeconds(kSymbolShown);
        }
    }
    OnRefresh.Emit();
}

void ToolsBox::Describe(engine::Type<ToolsBox>& type) {
    type.Base<LittleGamePanel>()
        .Field("_password1", &ToolsBox::_password1)
        .Field("_password2", &ToolsBox::_password2)
        .Field("_password3", &ToolsBox::_password3)
        .Field("_up", &ToolsBox::_up)
        .Field("_left", &ToolsBox::_left)
        .Field("_right", &ToolsBox::_right)
        .Field("_clickBtn", &ToolsBox::_clickBtn)
        .Field("_successAnimation", &ToolsBox::_successAnimation)
        .Field("_itemUp", &ToolsBox::_itemUp)
        .Field("_itemLeft", &ToolsBox::_itemLeft)
        .Field("_itemRight", &ToolsBox::_itemRight)
        .Check(&ToolsBox::FindMistakes);
}

std::vector<std::string> ToolsBox::FindMistakes() const {
    std::vector<std::string> mistakes;
    const std::pair<const char*, const engine::Ref<ToolsBoxCoin>*> wheels[] = {
        {"_up", &_up}, {"_left", &_left}, {"_right", &_right}};
    for (const auto& [name, coin] : wheels) {
        if (!*coin) {
            mistakes.push_back(fmt::format("{} names no wheel, so the box can never open", name));
        }
    }
    const std::pair<const char*, int> answers[] = {
        {"_password1", _password1}, {"_password2", _password2}, {"_password3", _password3}};
    for (const auto& [name, answer] : answers) {
        if (answer < 1 || answer > ToolsBoxCoin::kSymbols) {
            mistakes.push_back(fmt::format(
                "{} is {}, but a wheel shows only the symbols 1 to {}, so the box can never open",
                name, answer, ToolsBoxCoin::kSymbols));
        }
    }
    return mistakes;
}

std::array<ToolsBox::Wheel, 3> ToolsBox::Wheels() {
    return {Wheel{_up, _insertCoinUp, _itemUp}, Wheel{_left, _insertCoinLeft, _itemLeft},
            Wheel{_right, _insertCoinRight, _itemRight}};
}

void ToolsBox::OnCreate() {
    LittleGamePanel::OnCreate();
    _navigation = Owner().GetComponent<UINavigation>();
}

void ToolsBox::OnLoaded() {
    LittleGamePanel::OnLoaded();
    RouteKeys(*this, _navigation,
              {.move = NavigationKeys::MoveFocus::Direction,
               .trigger = NavigationKeys::Select::Direct,
               .tab = true});
    GameManager& game = GameManager::Instance();
    for (const Wheel& wheel : Wheels()) {
        bool insertedNow = false;
        if (!wheel.inserted && game.GetItemCount(wheel.item) > 0) {
            game.GainItemCount(wheel.item, -1);
            wheel.inserted = true;
            insertedNow = true;
        }
        if (wheel.coin) {
            wheel.coin->SetOperation(wheel.inserted, insertedNow);
        }
    }
    if (std::exchange(_subscribed, true)) {
        return;
    }
    for (const Wheel& wheel : Wheels()) {
        if (wheel.coin) {
            wheel.coin->OnRefresh.Connect(*this, [this] { StartRoutine(CheckSuccess()); });
        }
    }
    if (_clickBtn) {
        _clickBtn->OnClickEvt.Connect(*this, [this] {
            if (_navigation) {
                _navigation->SelectFocus(/*direct=*/true);
            }
        });
    }
}

engine::Routine ToolsBox::CheckSuccess() {
    const std::array answer{_password1, _password2, _password3};
    const std::array wheels = Wheels();
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const ToolsBoxCoin* coin = wheels[i].coin.Get();
        if (!coin || !coin->CanOperation() || coin->CurrentPassword() != answer[i]) {
            co_return;
        }
    }
    {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        if (const auto animator = Owner().GetComponent<engine::Animator>()) {
            animator->Play(_successAnimation);
            co_await GameUtil::CheckAnimationEnd(animator, 0);
        }
    }
    EndPuzzle(*this, kEnding);
}

std::span<const SavedField> ToolsBox::SavedFields() const {
    static constexpr SavedField kFields[] = {
        SavedField::Of<&ToolsBox::_insertCoinUp>("_insertCoinUp"),
        SavedField::Of<&ToolsBox::_insertCoinLeft>("_insertCoinLeft"),
        SavedField::Of<&ToolsBox::_insertCoinRight>("_insertCoinRight"),
    };
    return kFields;
}

}  // namespace game
