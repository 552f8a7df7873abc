/*
 * Runs a two-button mechanism by playing action lists in an order that depends on the scene state
 * and the player's items. CheckSuccess starts the full sequence, while ReCheckSuccess and loading
 * start a shorter one that only puts the item in. Both run as routines that hold back input
 * through GameState and give it back by a scope exit. Closing has its own lock, SetDisableClose,
 * which Close respects and ToClose passes by.
 */
#include "game/puzzles/evidence/motion_panel.h"

#include "engine/object/describe.h"
#include "engine/object/scope_exit.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/data/configs/world_configs.h"
#include "game/scene/scene_state.h"
#include "game/world/game_manager.h"

namespace game {

void S06_MotnPanel::Describe(engine::Type<S06_MotnPanel>& type) {
    type.Base<LittleGamePanel>()
        .Field("OpenActions", &S06_MotnPanel::OpenActions)
        .Field("SetActions", &S06_MotnPanel::SetActions)
        .Field("HaveActions", &S06_MotnPanel::HaveActions)
        .Field("NotHaveActions", &S06_MotnPanel::NotHaveActions)
        .Field("_state", &S06_MotnPanel::_state)
        .Field("itemId", &S06_MotnPanel::itemId)
        .Field("SetDisableClose", &S06_MotnPanel::SetDisableClose)
        .Method("CheckSuccess", &S06_MotnPanel::CheckSuccess)
        .Method("ReCheckSuccess", &S06_MotnPanel::ReCheckSuccess)
        .Method("ToClose", &S06_MotnPanel::ToClose)
        .Method("CloseAnim", &S06_MotnPanel::CloseAnim);
}

void S06_MotnPanel::OnCreate() {
    LittleGamePanel::OnCreate();
    for (ActionList* list : {&SetActions, &OpenActions, &HaveActions, &NotHaveActions}) {
        list->BindTarget(*this);
        list->OnInitialize();
    }
}

void S06_MotnPanel::OnLoaded() {
    LittleGamePanel::OnLoaded();
    StartRoutine(ReCheck());
}

bool S06_MotnPanel::ButtonsSet() const {
    // Without a scene state the buttons count as not set. ReCheck relies on this test coming first
    // before it reads the state itself.
    return _state && _state->GetState(kLeftButton) == 1 && _state->GetState(kRightButton) == 1;
}

bool S06_MotnPanel::HoldsItem() const {
    return GameManager::Instance().GetItemCount(itemId) >= 1;
}

void S06_MotnPanel::CheckSuccess() {
    StartRoutine(Check());
}

engine::Routine S06_MotnPanel::Check() {
    // Whatever ends the check, the panel gives back what it held.
    const engine::ScopeExit release([token = Token(*this)] {
        GameState::EnabledCloseLittleGame(token);
        GameState::EnabledInput(token);
    });
    if (ButtonsSet()) {
        GameState::DisabledInput(*this);
        GameState::DisabledCloseLittleGame(*this);
        co_await OpenActions.YieldDoAction();
        // The item is counted only after the open list has finished, so one gained during that
        // list counts. Input comes back for the list that follows, while closing stays held until
        // the routine ends; with the item, input is held again for the set list.
        if (!HoldsItem()) {
            GameState::EnabledInput(*this);
            co_await NotHaveActions.YieldDoAction();
        } else {
            GameState::EnabledInput(*this);
            co_await HaveActions.YieldDoAction();
            GameState::DisabledInput(*this);
            co_await SetActions.YieldDoAction();
        }
    }
    co_await GameUtil::WaitForSeconds(kAfterCheck);
}

void S06_MotnPanel::ReCheckSuccess() {
    StartRoutine(ReCheck());
}

engine::Routine S06_MotnPanel::ReCheck() {
    const engine::ScopeExit release([token = Token(*this)] { GameState::EnabledInput(token); });
    // With both buttons at 1, the key state at 0 and the item held, the set list runs; once the
    // key state is no longer 0, a reload does not play it again.
    if (ButtonsSet() && _state->GetState(kKeyPlaced) == 0 && HoldsItem()) {
        GameState::DisabledInput(*this);
        co_await SetActions.YieldDoAction();
    }
}

void S06_MotnPanel::Close(bool useAnimation) {
    if (SetDisableClose) {
        return;
    }
    LittleGamePanel::Close(useAnimation);
}

void S06_MotnPanel::ToClose() {
    // The qualified call goes straight to the base class and so closes the panel even while
    // SetDisableClose is set.
    LittleGamePanel::Close(/*useAnimation=*/true);
}

void S06_MotnPanel::CloseAnim() {
    StartRoutine(HoldClose());
}

engine::Routine S06_MotnPanel::HoldClose() {
    SetDisableClose = true;
    const engine::ScopeExit release([this] { SetDisableClose = false; });
    co_await GameUtil::WaitForSeconds(kCloseAnimSeconds);
}

}  // namespace game
