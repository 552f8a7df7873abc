/*
 * Joins a button and a toggle on the same object in Awake: the toggle loses its own input and
 * look, and each click signal of the button flips it.
 */
#include "game/ui/navigation/navigation_toggle.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/controls/button.h"
#include "game/core/log.h"
#include "game/ui/navigation/navigation_button.h"

namespace game {

void NavigationToggle::Describe(engine::Type<NavigationToggle>&) {}

void NavigationToggle::Awake() {
    const engine::Ref<NavigationButton> button = Owner().GetComponent<NavigationButton>();
    const engine::Ref<engine::Toggle> toggle = Owner().GetComponent<engine::Toggle>();
    if (!button || !toggle) {
        Log::Error(
            fmt::format("{}: a NavigationToggle needs a NavigationButton and a Toggle beside it",
                        Owner().Path()));
        // With one of the two missing, the other is left just as the template set it up.
        return;
    }
    toggle->SetInteractable(false);
    toggle->SetLook(engine::WidgetLook::None);
    button->OnClickEvt.Connect(*this, [toggle] {
        // The reference is tested at each click, since the toggle may be gone by then.
        if (toggle) {
            toggle->SetOn(!toggle->IsOn());
        }
    });
}

}  // namespace game
