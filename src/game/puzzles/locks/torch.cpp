#include "game/puzzles/locks/torch.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/object/transform.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/sound/sound_player.h"
#include "game/data/configs/world_configs.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

/// Where each row's container stands, top to bottom.
constexpr std::array kRowY{246.5f, 2.0f, -243.5f};
/// A turn's wait beyond its slide, so that the symbol has settled.
constexpr float kTurnSettle = 0.2f;
/// The first opening's wait before the controls answer.
constexpr float kFirstDelay = 2.0f;
constexpr std::string_view kDialoguePanel = "DialogueSkins/DialoguePanel";

int Wrap(int index) {
    return ((index % S04_Torch::kSymbols) + S04_Torch::kSymbols) % S04_Torch::kSymbols;
}

}  // namespace

void S04_Torch::Describe(engine::Type<S04_Torch>& type) {
    type.Base<LittleGamePanel>()
        .Field("_ExitEventId", &S04_Torch::_ExitEventId)
        .Field("_moveTime", &S04_Torch::_moveTime)
        .Field("_Button1", &S04_Torch::_Button1)
        .Field("_Button2", &S04_Torch::_Button2)
        .Field("_Button3", &S04_Torch::_Button3)
        .Field("_ButtonParents", &S04_Torch::_ButtonParents)
        .Field("_nav", &S04_Torch::_nav)
        .Field("_NavButtons1", &S04_Torch::_NavButtons1)
        .Field("_NavButtons2", &S04_Torch::_NavButtons2)
        .Field("_NavButtons3", &S04_Torch::_NavButtons3)
        .Field("isLeft", &S04_Torch::isLeft)
        .Field("Conversion1", &S04_Torch::Conversion1)
        .Field("Conversion2", &S04_Torch::Conversion2)
        .Field("Conversion3", &S04_Torch::Conversion3)
        .Field("_buttonAnim", &S04_Torch::_buttonAnim)
        .Field("finishMask", &S04_Torch::finishMask)
        .Field("_sp", &S04_Torch::_sp)
        .Check(&S04_Torch::FindMistakes);
}

const std::vector<int>& S04_Torch::Conversion(int row) const {
    const std::array rows{&Conversion1, &Conversion2, &Conversion3};
    return *rows[static_cast<std::size_t>(row)];
}

const std::vector<engine::Ref<engine::Transform>>& S04_Torch::Buttons(int row) const {
    const std::array rows{&_Button1, &_Button2, &_Button3};
    return *rows[static_cast<std::size_t>(row)];
}

const std::vector<engine::Ref<NavigationButton>>& S04_Torch::NavButtons(int row) const {
    const std::array rows{&_NavButtons1, &_NavButtons2, &_NavButtons3};
    return *rows[static_cast<std::size_t>(row)];
}

void S04_Torch::OnCreate() {
    LittleGamePanel::OnCreate();
    _delayInput = StartRoutine(ToDelayInput());
    for (int row = 0; row < kRows; ++row) {
        for (const engine::Ref<NavigationButton>& button : NavButtons(row)) {
            if (!button) {
                continue;
            }
            button->OnClickEvt.Connect(*this, [this, row] {
                if (Blocked()) {
                    return;
                }
                curNavCode = row;
                StartRoutine(Turn(row, +1));
            });
            button->OnFocusChangedEvt.Connect(*this, [this, row](bool focus) {
                if (focus) {
                    curNavCode = row;
                }
            });
        }
    }
}

void S04_Torch::OnLoaded() {
    LittleGamePanel::OnLoaded();
    // A panel hidden during its first wait lost the routine that would end it: the wait starts
    // again, or the kept panel would stay masked for good.
    if (!_delayInput && GameManager::Instance().GetGlobalState(kDelayShownState) != kDelayShown) {
        _delayInput = StartRoutine(ToDelayInput());
    }
    const GameManager& game = GameManager::Instance();
    for (int row = 0; row < kRows; ++row) {
        const int value = game.GetGlobalState(Which().states[static_cast<std::size_t>(row)]);
        const std::vector<int>& numbers = Conversion(row);
        int index = 0;
        for (int i = 0; i < kSymbols && i < static_cast<int>(numbers.size()); ++i) {
            if (numbers[static_cast<std::size_t>(i)] == value) {
                index = i;
            }
        }
        curCode[static_cast<std::size_t>(row)] = index;
    }
    for (int row = 0; row < kRows; ++row) {
        ReArray(row);
    }
    RouteKeys(*this, _nav,
              {.move = NavigationKeys::MoveFocus::None,
               .trigger = NavigationKeys::Select::None,
               .tab = false},
              [this](const KeyEventData& key) { return OnKey(key); });
}

bool S04_Torch::OnKey(const KeyEventData& key) {
    if (key.KeyState != KeyState::Down || Blocked() || !GameState::IsEnabledInput()) {
        return true;
    }
    switch (key.KeyId) {
        case KeyType::Move:
            if (key.Value2.x > 0.0f) {
                StartRoutine(Turn(curNavCode, +1));
            } else if (key.Value2.x < 0.0f) {
                StartRoutine(Turn(curNavCode, -1));
            } else if (key.Value2.y < 0.0f) {
                ChangeNav(/*IsDown=*/true);
            } else if (key.Value2.y > 0.0f) {
                ChangeNav(/*IsDown=*/false);
            }
            return true;
        case KeyType::Tab:
            ChangeNav(/*IsDown=*/true);
            return true;
        case KeyType::Trigger:
            StartRoutine(Turn(curNavCode, +1));
            return true;
        default:
            return true;
    }
}

void S04_Torch::ChangeNav(bool IsDown) {
    curNavCode = (curNavCode + (IsDown ? 1 : kRows - 1)) % kRows;
    FocusRow(curNavCode);
}

void S04_Torch::FocusRow(int row) {
    const std::vector<engine::Ref<NavigationButton>>& buttons = NavButtons(row);
    const auto index = static_cast<std::size_t>(curCode[static_cast<std::size_t>(row)]);
    if (_nav && index < buttons.size() && buttons[index]) {
        _nav->FocusItem(buttons[index]);
    }
}

void S04_Torch::ReArray(int row) {
    const auto r = static_cast<std::size_t>(row);
    if (r < _ButtonParents.size() && _ButtonParents[r]) {
        engine::KillTweens(*_ButtonParents[r]);
        _ButtonParents[r]->SetLocalPosition(engine::Vec3{0.0f, kRowY[r], 0.0f});
    }
    const int centre = curCode[r];
    const std::vector<engine::Ref<engine::Transform>>& symbols = Buttons(row);
    for (int offset = -2; offset <= 2; ++offset) {
        const auto index = static_cast<std::size_t>(Wrap(centre + offset));
        if (index < symbols.size() && symbols[index]) {
            symbols[index]->SetLocalPosition(
                engine::Vec3{static_cast<float>(offset) * kSymbolStep, 0.0f, 0.0f});
        }
    }

    GameManager& game = GameManager::Instance();
    bool solved = true;
    for (std::size_t i = 0; i < kRows; ++i) {
        const std::vector<int>& numbers = Conversion(static_cast<int>(i));
        const auto at = static_cast<std::size_t>(curCode[i]);
        const int number = at < numbers.size() ? numbers[at] : 0;
        game.SetGlobalState(Which().states[i], number);
        solved = solved && number == Which().code[i];
    }
    if (solved && !inFinish) {
        inFinish = true;
        StartRoutine(ToFinish());
    }
}

engine::Routine S04_Torch::Turn(int row, int direction) {
    const auto r = static_cast<std::size_t>(row);
    {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        if (_sp) {
            _sp->PlayInstance(kClickSound);
        }
        if (_nav) {
            _nav->UnFocusItem();
        }
        if (r < _ButtonParents.size() && _ButtonParents[r]) {
            engine::Transform& parent = *_ButtonParents[r];
            engine::Tween(
                parent, [&parent] { return parent.LocalPosition().x; },
                [&parent](float x) {
                    const engine::Vec3 at = parent.LocalPosition();
                    parent.SetLocalPosition(engine::Vec3{x, at.y, at.z});
                },
                static_cast<float>(direction) * -kSymbolStep, {.seconds = _moveTime});
        }
        co_await GameUtil::WaitForSeconds(_moveTime + kTurnSettle);
        curCode[r] = Wrap(curCode[r] + direction);
        ReArray(row);
        if (!inFinish) {
            FocusRow(row);
        }
    }
}

engine::Routine S04_Torch::ToFinish() {
    {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        const engine::ScopeExit closing = GameState::HoldCloseLittleGame(*this);
        if (_nav) {
            _nav->UnFocusItem();
        }
        if (finishMask) {
            finishMask->SetActive(true);
        }
        if (_buttonAnim) {
            _buttonAnim->Play("success");
            co_await GameUtil::WaitAnimationChange(_buttonAnim, "success");
        }
        if (const auto panel = Owner().GetComponent<engine::Animator>()) {
            panel->Play("close");
            co_await GameUtil::WaitAnimationChange(panel, "close");
        }
        // Its own close is refused while closing is held, so the panel is still up after.
        co_await ToSuccessEvent(/*useAnim=*/false);
    }
    Close(/*useAnimation=*/false);
}

engine::Routine S04_Torch::ToDelayInput() {
    GameManager& game = GameManager::Instance();
    if (game.GetGlobalState(kDelayShownState) == kDelayShown) {
        co_return;
    }
    CanUse = false;
    if (finishMask) {
        finishMask->SetActive(true);
    }
    co_await GameUtil::WaitForSeconds(kFirstDelay);
    while (GameUI::IsShown(kDialoguePanel)) {
        co_await engine::NextFrame();
    }
    CanUse = true;
    if (finishMask && !inFinish) {
        finishMask->SetActive(false);
    }
    game.SetGlobalState(kDelayShownState, kDelayShown);
}

void S04_Torch::Close(bool useAnimation) {
    if (!GameState::IsEnabledInput() || !GameState::IsEnabledCloseLittleGame()) {
        return;
    }
    // A panel that has hidden with its animation is asked to close once more by the pop-up; it
    // has said it is leaving already.
    if (Owner().IsActiveInHierarchy()) {
        EventMgr::Send(EventList::TriggerSceneEvent, _ExitEventId);
    }
    LittleGamePanel::Close(useAnimation);
}

std::vector<std::string> S04_Torch::FindMistakes() const {
    std::vector<std::string> mistakes;
    for (int row = 0; row < kRows; ++row) {
        if (Buttons(row).size() != kSymbols || NavButtons(row).size() != kSymbols ||
            Conversion(row).size() != kSymbols) {
            mistakes.push_back(fmt::format(
                "row {} needs {} symbols, buttons and numbers; has {}, {} and {}", row + 1,
                kSymbols, Buttons(row).size(), NavButtons(row).size(), Conversion(row).size()));
        }
        const int wanted = Which().code[static_cast<std::size_t>(row)];
        if (std::ranges::find(Conversion(row), wanted) == Conversion(row).end()) {
            mistakes.push_back(
                fmt::format("row {} has no symbol numbered {}, so the {} torch never lights",
                            row + 1, wanted, isLeft ? "left" : "right"));
        }
    }
    if (_ButtonParents.size() != kRows) {
        mistakes.push_back(
            fmt::format("_ButtonParents needs {} rows, has {}", kRows, _ButtonParents.size()));
    }
    if (!_nav) {
        mistakes.push_back("_nav is not set");
    }
    return mistakes;
}

}  // namespace game
