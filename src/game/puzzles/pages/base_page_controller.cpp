/*
 * Keeps the ordered pages of a paged view and turns between them. Next and Previous go through
 * UpdatePage, which clamps the target and hands a real change to OnPageUpdate; LittleGameMainPage
 * has its own version of that step, with a turning animation on the controller. SetPage jumps
 * without animation. All these paths change the index through SetPageIndex, which runs the new
 * page's show list, and then emit OnPageChanged.
 */
#include "game/puzzles/pages/base_page_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/data/records/common_data.h"
#include "game/puzzles/pages/base_page.h"

namespace game {

namespace {

constexpr std::string_view kPageIndexKey = "_pageIndex";
constexpr std::string_view kManySuffix = "_many";

// The beats of a turn of `LittleGameMainPage`, in real seconds.
constexpr float kManyLead = 0.045f;    ///< From the turning animation to the page's hiding.
constexpr float kManyTurn = 0.655f;    ///< From the hiding to the new page.
constexpr float kTurnSettle = 0.308f;  ///< From the new page to input again.
constexpr int kIdleShowFrames = 3;

}  // namespace

void BasePageController::Describe(engine::Type<BasePageController>& type) {
    type.Field("_pageIndex", &BasePageController::_pageIndex)
        .Field("_disableRead", &BasePageController::_disableRead)
        .Method("SetPage", &BasePageController::SetPage)
        .Method("Next", &BasePageController::Next)
        .Method("Previous", &BasePageController::Previous);
}

void BasePageController::Awake() {
    _animator = Owner().GetComponent<engine::Animator>();
    _pages.clear();
    // Pages are numbered in child order; children without a BasePage take no number.
    for (const auto& child : Owner().Children()) {
        if (const auto page = child->GetComponent<BasePage>()) {
            _pages.push_back(page);
        }
    }
    for (int i = 0; i < PageCount(); ++i) {
        _pages[i]->SetMainPage(*this);
        _pages[i]->Show({}, /*direct=*/true);
        if (i != _pageIndex) {
            _pages[i]->Hide({}, /*direct=*/true);
        }
    }
    // No page counts as current yet, though the template's page is in view. Without this reset,
    // SetPageIndex would see that page's index as unchanged and skip its show list.
    _pageIndex = -1;
}

void BasePageController::SetPageIndex(int index) {
    // Staying on a page does not run its list again, even with _repeat; the page must be left and
    // re-entered.
    if (index == _pageIndex) {
        return;
    }
    // Stored before the show list runs, so the list already finds the new page current.
    _pageIndex = index;
    if (const auto page = GetPageByIndex(index)) {
        page->DoShowEvent();
    }
}

// Hides every page first, so it does not depend on which one was in view. Unlike Next and
// Previous, it does not clamp the index, and it emits the event even when the index stays the
// same.
void BasePageController::SetPage(int index) {
    for (const auto& page : _pages) {
        if (page) {
            page->Hide({}, /*direct=*/true);
        }
    }
    if (const auto page = GetPageByIndex(index)) {
        page->Show({}, /*direct=*/true);
    }
    SetPageIndex(index);
    OnPageChanged.Emit(GetCurrentPage());
}

void BasePageController::Next() {
    StartRoutine(UpdatePage(_pageIndex + 1));
}

void BasePageController::Previous() {
    StartRoutine(UpdatePage(_pageIndex - 1));
}

engine::Routine BasePageController::UpdatePage(int next) {
    // std::clamp needs a low bound no greater than the high one, and with no pages the range would
    // be 0 to -1.
    if (_pages.empty()) {
        co_return;
    }
    // With 4 pages, Next on page 3 asks for 4, gets 3 and does nothing. From the initial -1, Next
    // asks for 0 and turns to the first page.
    const int target = std::clamp(next, 0, PageCount() - 1);
    if (target != _pageIndex) {
        co_await OnPageUpdate(target);
    }
}

engine::Ref<BasePage> BasePageController::GetCurrentPage() const {
    if (_pages.empty()) {
        return nullptr;
    }
    return _pages[std::clamp(_pageIndex, 0, PageCount() - 1)];
}

engine::Ref<BasePage> BasePageController::GetPageByIndex(int index) const {
    if (index < 0 || index >= PageCount()) {
        return nullptr;
    }
    return _pages[index];
}

engine::Routine BasePageController::OnPageUpdate(int nextPage) {
    // The guard lives in the routine's frame, so input stays held across the waits until the turn
    // ends.
    const engine::ScopeExit input = GameState::HoldInput(*this);
    // Fetched before SetPageIndex, after which GetCurrentPage would return the new page.
    const auto current = GetCurrentPage();
    // Forwards, the old page vanishes at once and the new one animates in; backwards, the old one
    // animates out before the new one is placed. The show list thus runs before the animation
    // going forwards and after it going back.
    if (nextPage > _pageIndex) {
        if (current) {
            current->Hide({}, /*direct=*/true);
        }
        SetPageIndex(nextPage);
        if (const auto page = GetPageByIndex(nextPage)) {
            co_await page->ShowAnimation("next");
        }
    } else {
        if (current) {
            co_await current->HideAnimation("previous");
        }
        SetPageIndex(nextPage);
        if (const auto page = GetPageByIndex(nextPage)) {
            page->Show({}, /*direct=*/true);
        }
    }
    OnPageChanged.Emit(GetCurrentPage());
}

void BasePageController::Save(CommonData& data) {
    data.SetValue(kPageIndexKey, _pageIndex);
}

void BasePageController::Load(const CommonData& data) {
    const int index = data.GetInt(kPageIndexKey, _pageIndex);
    // A saved -1 or an index beyond the present pages is ignored, which keeps the layout from
    // Awake. A valid one goes through SetPage, so the show list runs if the page's _isShown is
    // still false at that moment or it repeats.
    if (GetPageByIndex(index)) {
        SetPage(index);
    }
}

void LittleGameMainPage::Describe(engine::Type<LittleGameMainPage>& type) {
    type.Base<BasePageController>()
        .Field("_previousName", &LittleGameMainPage::_previousName)
        .Field("_nextName", &LittleGameMainPage::_nextName)
        .Field("_previousMany", &LittleGameMainPage::_previousMany)
        .Field("_nextMany", &LittleGameMainPage::_nextMany)
        .Method("ControlMany_Pre", &LittleGameMainPage::ControlMany_Pre)
        .Method("ControlMany_Next", &LittleGameMainPage::ControlMany_Next);
}

engine::Routine LittleGameMainPage::TurnWithoutAnimator(int nextPage) {
    if (const auto current = GetCurrentPage()) {
        // Neither animation is awaited, so the old page's hiding and the new page's showing
        // overlap.
        current->Hide("hide", /*direct=*/false);
    }
    SetPageIndex(nextPage);
    if (const auto page = GetPageByIndex(nextPage)) {
        page->Show("show", /*direct=*/false);
    }
    OnPageChanged.Emit(GetCurrentPage());
    // With no co_await in the body, this is what makes the function a coroutine.
    co_return;
}

engine::Routine LittleGameMainPage::OnPageUpdate(int nextPage) {
    if (!Animator()) {
        co_await TurnWithoutAnimator(nextPage);
        co_return;
    }
    const engine::ScopeExit input = GameState::HoldInput(*this);
    // Read before SetPageIndex changes the index it compares with.
    const bool forwards = nextPage > PageIndex();
    const bool many = forwards ? _nextMany : _previousMany;
    // If _nextName were "turn" and _nextMany set, a forward turn would play "turn_many".
    const std::string turn =
        std::string(forwards ? _nextName : _previousName) + (many ? std::string(kManySuffix) : "");
    const auto current = GetCurrentPage();
    bool fullLook = true;
    if (current) {
        // The page's own list replaces only the turning animation; the waits, the hiding and the
        // index change below stay the same.
        if (current->OpenSetAction) {
            (forwards ? current->SetNextAction : current->SetPreAction).DoAction();
        } else {
            Animator()->Play(turn);
        }
        // The page being left decides the look for both sides: its own hiding and the new page's
        // showing.
        fullLook = forwards ? current->NextHide : current->PreHide;
    } else {
        Animator()->Play(turn);
    }
    // A "many" turn waits 0.045 s, hides the old page, waits 0.655 s, shows the new one and
    // settles for 0.308 s: 1.008 s in all, plus two frames for the idle look. Otherwise only the
    // settling time and those frames remain.
    if (many) {
        co_await GameUtil::WaitForSeconds(kManyLead);
    }
    if (current) {
        current->Hide(fullLook ? "hide" : "hide_idle", /*direct=*/false);
    }
    if (many) {
        co_await GameUtil::WaitForSeconds(kManyTurn);
    }
    SetPageIndex(nextPage);
    const auto page = GetPageByIndex(nextPage);
    if (fullLook) {
        if (page) {
            page->Show("show", /*direct=*/false);
        }
        OnPageChanged.Emit(GetCurrentPage());
    } else {
        // Asks for "show_idle" on three successive frames, with two waits between them; the event
        // goes out on the third.
        for (int frame = 1; frame <= kIdleShowFrames; ++frame) {
            if (page) {
                page->Show("show_idle", /*direct=*/false);
            }
            if (frame == kIdleShowFrames) {
                OnPageChanged.Emit(GetCurrentPage());
            } else {
                co_await engine::NextFrame();
            }
        }
    }
    // Input is still held here, so listeners of OnPageChanged run before the player regains
    // control.
    co_await GameUtil::WaitForSeconds(kTurnSettle);
}

}  // namespace game
