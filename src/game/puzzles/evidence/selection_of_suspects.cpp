/*
 * Runs a board on which portrait buttons and two keys start designer action lists, and turns the
 * findings those lists report into progress. A click on a portrait goes through `Question`, which
 * plays its list and then gives navigation focus back. `SetFinish` records each finding in a saved
 * flag, and the second one leads through `ToSuccess` to the `Success` routine, which enters state
 * 1. `OnLoaded` rebuilds the poses from that state and the two flags without replaying the
 * reveals. Both ways of closing compare `Warking` before and after the base call to learn whether
 * the close took effect.
 */
#include "game/puzzles/evidence/selection_of_suspects.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scope_exit.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/delays.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/ui/hud/select_watch_button.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

void S06_SelectionOfSuspects::Describe(engine::Type<S06_SelectionOfSuspects>& type) {
    type.Base<LittleGamePanel>()
        .Field("_icons", &S06_SelectionOfSuspects::_icons)
        .Field("Dia", &S06_SelectionOfSuspects::Dia)
        .Field("DiaR", &S06_SelectionOfSuspects::DiaR)
        .Field("DiaE", &S06_SelectionOfSuspects::DiaE)
        .Field("_R", &S06_SelectionOfSuspects::_R)
        .Field("_E", &S06_SelectionOfSuspects::_E)
        .Field("SelectAnim1", &S06_SelectionOfSuspects::SelectAnim1)
        .Field("SelectAnim2", &S06_SelectionOfSuspects::SelectAnim2)
        .Field("ButtonAnim", &S06_SelectionOfSuspects::ButtonAnim)
        .Field("mainAnim", &S06_SelectionOfSuspects::mainAnim)
        .Field("Select1", &S06_SelectionOfSuspects::Select1)
        .Field("Select2", &S06_SelectionOfSuspects::Select2)
        .Field("_uivav", &S06_SelectionOfSuspects::_uivav)
        .Method("SetFinish", &S06_SelectionOfSuspects::SetFinish)
        .Method("ToSuccess", &S06_SelectionOfSuspects::ToSuccess)
        .Method("SetClose", &S06_SelectionOfSuspects::SetClose)
        .Method("SetName", &S06_SelectionOfSuspects::SetName);
}

void S06_SelectionOfSuspects::SetName() {
    for (std::size_t i = 0; i < Dia.size(); ++i) {
        Dia[i].SetTitle(fmt::format("第{}个角色", i + 1));
    }
}

void S06_SelectionOfSuspects::OnCreate() {
    LittleGamePanel::OnCreate();
    // Titled, a portrait's list that fails is named in the log by the portrait's place.
    SetName();
    for (auto& list : Dia) {
        list.BindTarget(*this);
        list.OnInitialize();
    }
    DiaR.BindTarget(*this);
    DiaR.OnInitialize();
    DiaE.BindTarget(*this);
    DiaE.OnInitialize();
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        if (_icons[i]) {
            // `i` is captured by value because the handler runs long after the loop has ended. It
            // is the button's place in `_icons`, and `Question` uses the same number for `Dia`, so
            // the two lists must keep the same order.
            _icons[i]->OnClickEvt.Connect(*this, [this, i] { StartRoutine(Question(i)); });
        }
    }
    if (_R) {
        _R->OnClickEvt.Connect(*this, [this] { RunKeyList(DiaR); });
    }
    if (_E) {
        _E->OnClickEvt.Connect(*this, [this] { RunKeyList(DiaE); });
    }
}

void S06_SelectionOfSuspects::RunKeyList(const ActionList& list) {
    list.DoAction();
    // The list is not awaited: the 0.5 second lock is counted from the key press, however long the
    // list itself runs.
    StartRoutine(DelayEnableClose(kKeyCloseLock));
}

engine::Routine S06_SelectionOfSuspects::Question(std::size_t icon) {
    // There may be more portraits than lists: with four icons and three lists, icon 3 does
    // nothing.
    if (icon >= Dia.size()) {
        co_return;
    }
    // Read before the list runs, since its actions may move the focus. Afterwards focus returns to
    // this item, or to the clicked portrait if nothing was focused.
    const auto focused = _uivav ? _uivav->CurrentFocusItem() : nullptr;
    co_await Dia[icon].YieldDoAction();
    // Tested anew after the wait, as the navigation may have gone while the list was playing.
    if (!_uivav) {
        co_return;
    }
    _uivav->UnselectItem();
    if (focused) {
        _uivav->FocusItem(focused);
    } else if (icon < _icons.size() && _icons[icon]) {
        _uivav->FocusItem(_icons[icon]);
    }
}

void S06_SelectionOfSuspects::OnLoaded() {
    LittleGamePanel::OnLoaded();
    // State 1 is set by `Success`, so both findings and the button go straight to their resting
    // poses. Before that, each finding is restored by its own flag and the button is left alone.
    if (IsState(1)) {
        PlayState(SelectAnim1, "open_def");
        PlayState(SelectAnim2, "open_def");
        PlayState(ButtonAnim, "p1_def");
        return;
    }
    if (Select1) {
        PlayState(SelectAnim1, "open_def");
    }
    if (Select2) {
        PlayState(SelectAnim2, "open_def");
    }
}

void S06_SelectionOfSuspects::SetFinish(int code) {
    bool& finding = code == 1 ? Select1 : Select2;
    // `finding` refers to `Select2` for any code but 1, so this test must come before the write:
    // code 3 leaves here with nothing changed. A repeated code leaves too, so its animation plays
    // once. `SetFinish(2)` followed by `SetFinish(1)` opens the second, then the first, and only
    // then calls `ToSuccess`.
    if ((code != 1 && code != 2) || finding) {
        return;
    }
    finding = true;
    PlayState(code == 1 ? SelectAnim1 : SelectAnim2, "open");
    if (Select1 && Select2) {
        ToSuccess();
    }
}

void S06_SelectionOfSuspects::ToSuccess() {
    StartRoutine(Success());
}

engine::Routine S06_SelectionOfSuspects::Success() {
    {
        GameState::DisabledInput(*this);
        // Gives input back whichever way the scope is left, even if the coroutine is destroyed
        // during one of its waits. The token is made now, so the release does not have to reach
        // the panel.
        const engine::ScopeExit input([token = Token(*this)] { GameState::EnabledInput(token); });
        co_await GameUtil::WaitForSeconds(kBeforeButton);
        PlayState(ButtonAnim, "p1");
        // Set before the animation is awaited, so a board left while the button is still coming
        // out already counts as being in its second stage.
        SetState(1);
        co_await GameUtil::WaitAnimationEnd(ButtonAnim, "p1");
    }
}

void S06_SelectionOfSuspects::Close(bool /*useAnimation*/) {
    // A close that went through shows as true here and false after the base call. Closing a panel
    // that is already closed gives false here, so the event is not sent twice.
    const bool wasWorking = Warking();
    LittleGamePanel::Close(false);
    // A refused close (closing forbidden, input held, a close dialogue) must leave the level
    // and the HUD as they were.
    if (!wasWorking || Warking()) {
        return;
    }
    EventMgr::Send(EventList::OnLittleGameClose);
    if (const auto watch = SelectWatchButton::Existing()) {
        watch->OpenSelectWatch();
    }
}

void S06_SelectionOfSuspects::SetClose() {
    const bool wasWorking = Warking();
    // Calls the base close rather than the override above, so `OnLittleGameClose` is not sent and
    // the watch is not opened just before it is put away.
    LittleGamePanel::Close(false);
    if (!wasWorking || Warking()) {
        return;
    }
    if (const auto watch = SelectWatchButton::Existing()) {
        watch->CloseSelectWatch();
    }
}

std::span<const SavedField> S06_SelectionOfSuspects::SavedFields() const {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr SavedField kFields[] = {
        SavedField::Of<&S06_SelectionOfSuspects::Select1>("Select1"),
        SavedField::Of<&S06_SelectionOfSuspects::Select2>("Select2"),
    };
    return kFields;
}

}  // namespace game
