/*
 * Sets the cursor anew in every update, by whether the navigation found in Start has a focused
 * item; without a navigation it is the normal cursor.
 */
#include "game/ui/navigation/ui_cursor_control.h"

#include "engine/object/describe.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

void UICursorControl::Describe(engine::Type<UICursorControl>& type) {
    type.Field("_cursor", &UICursorControl::_cursor)
        .Field("_Normalcursor", &UICursorControl::_normalCursor);
}

void UICursorControl::Start() {
    _uINavigation = Owner().GetComponent<UINavigation>();
}

void UICursorControl::Update() {
    const bool hasFocus = _uINavigation && _uINavigation->CurrentFocusItem();
    CursorManager::Instance().SetCursor(hasFocus ? _cursor : _normalCursor);
}

void UICursorControl::OnDisable() {
    // No update follows while this is disabled, so the focus cursor would otherwise stay.
    CursorManager::Instance().SetCursor(_normalCursor);
}

}  // namespace game
