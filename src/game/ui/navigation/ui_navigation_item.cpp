/*
 * Turns pointer events on one control into requests to the navigation found above it, which holds
 * the focus and the selection. Hovering is just noted when its event comes and is followed in the
 * late update, while clicks and mobile presses focus the item first and select it second.
 * `SetSelected` and `SetFocused` store the state and fire the hooks, without passing anything on
 * to the navigation.
 */
#include "game/ui/navigation/ui_navigation_item.h"

#include "engine/object/describe.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void UINavigationItem::Describe(engine::Type<UINavigationItem>& type) {
    type.Field("_canSelect", &UINavigationItem::_canSelect)
        .Field("_disableSelect", &UINavigationItem::_disableSelect)
        .Field("_repeatTriggerSelected", &UINavigationItem::_repeatTriggerSelected)
        .Method("SetCanSelect", &UINavigationItem::SetCanSelect);
}

engine::Ref<UINavigation> UINavigationItem::GetParent() const {
    // The search starts at the parent, so a navigation on the item's own object is passed over. A
    // root object has none.
    const engine::Ref<engine::SceneObject> parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<UINavigation>() : nullptr;
}

bool UINavigationItem::CanSelect() const {
    return _canSelect && Owner().IsActiveInHierarchy() && !Owner().IsDoomed();
}

void UINavigationItem::SetCanSelect(bool can) {
    // The new value is stored before the navigation is told, so `CanSelect` already answers with
    // it there.
    if (std::exchange(_canSelect, can) != can && _navigation) {
        _navigation->UpdateCurrentItem(*this);
    }
}

void UINavigationItem::SetSelected(bool selected) {
    // With `_repeatTriggerSelected` the hook fires for an unchanged value too, and that includes a
    // second false.
    if (std::exchange(_isSelected, selected) != selected || _repeatTriggerSelected) {
        OnSelectChanged(selected);
    }
}

void UINavigationItem::SetFocused(bool focused) {
    if (std::exchange(_isFocused, focused) != focused) {
        OnFocusChanged(focused);
    }
}

void UINavigationItem::Awake() {
    _navigation = GetParent();
    if (_navigation) {
        _navigation->RegisterItem(*this);
    }
}

void UINavigationItem::LateUpdate() {
    // While the cursor is inactive the flag stays up, so the last hover state is followed once the
    // cursor is back.
    if (_refreshFlag && CursorManager::Instance().IsActiveCursor()) {
        _refreshFlag = false;
        FollowHover();
    }
}

void UINavigationItem::OnDestroy() {
    BaseMono::OnDestroy();
    if (_navigation) {
        _navigation->UnRegisterItem(*this);
    }
}

void UINavigationItem::OnPointerEnter(engine::UiPointerEvent& /*event*/) {
    _isEnter = true;
    _refreshFlag = true;
}

void UINavigationItem::OnPointerExit(engine::UiPointerEvent& /*event*/) {
    _isEnter = false;
    _refreshFlag = true;
}

void UINavigationItem::OnPointerDown(engine::UiPointerEvent& event) {
    if (_navigation && GameUtil::IsMobile() && !GameUI::IsCovered(Owner())) {
        event.used = true;
        StartRoutine(FocusThenSelect());
    }
}

void UINavigationItem::OnPointerClick(engine::UiPointerEvent& event) {
    if (_navigation && event.IsLeft() && CursorManager::Instance().IsActiveCursor() &&
        !GameUI::IsCovered(Owner())) {
        // The focus goes with the click even where the keys last moved it and the pointer has not
        // moved since, so that the next key acts on what was clicked.
        _navigation->FocusItem(*this);
        _navigation->SelectItem(*this);
        event.used = true;
    }
}

void UINavigationItem::FollowHover() {
    if (!_navigation) {
        return;
    }
    // The flag is already down here: a hover turned away by the keyboard or a covering panel waits
    // for the pointer's next coming or going.
    if (_isEnter && !_isFocused && CanFocus()) {
        if (!GameInputManager::Instance().UseKeyBoard && !GameUI::IsCovered(Owner())) {
            _navigation->FocusByPointer(*this);
        }
    } else if (!_isEnter && _isFocused && CanUnFocus()) {
        _navigation->PointerLeft(*this);
    }
}

engine::Routine UINavigationItem::FocusThenSelect() {
    _navigation->FocusItem(*this);
    co_await engine::NextFrame();
    // The navigation may have gone during the frame between focusing and selecting.
    if (_navigation) {
        _navigation->SelectItem(*this);
    }
}

}  // namespace game
