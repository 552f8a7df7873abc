/*
 * Passes a confirm on to the plain button of the focused navigation item; without a navigation, a
 * focused item or such a button, nothing happens.
 */
#include "game/ui/menus/focused_button.h"

#include "engine/ui/controls/button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace game {

void PressFocusedButton(const engine::Ref<UINavigation>& navigation) {
    const engine::Ref<UINavigationItem> focused =
        navigation ? navigation->CurrentFocusItem() : nullptr;
    if (const auto button = focused ? focused->Owner().GetComponent<engine::Button>() : nullptr) {
        button->Click();
    }
}

}  // namespace game
