/*
 * Passes the scroll position between a view and its bar, one method for each way, and in Update
 * shows or hides the bar with its companions.
 */
#include "game/ui/navigation/scroll_slider.h"

#include "engine/object/describe.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "game/ui/button_look.h"

namespace game {

void ScrollSlider::Describe(engine::Type<ScrollSlider>& type) {
    type.Field("sliderbar", &ScrollSlider::sliderbar)
        .Field("Check", &ScrollSlider::Check)
        .Field("_Line2Vertical", &ScrollSlider::Line2Vertical)
        .Field("Operation", &ScrollSlider::Operation)
        .Field("IsCheck", &ScrollSlider::IsCheck)
        .Method("UpdateSliderValue", &ScrollSlider::UpdateSliderValue)
        .Method("UpdateScrollValue", &ScrollSlider::UpdateScrollValue);
}

void ScrollSlider::UpdateSliderValue(engine::Vec2 position) {
    if (sliderbar) {
        sliderbar->SetValue(position.y);
    }
}

// The argument is ignored and the bar itself is read, so a call with any number still applies the
// bar's true value. The scroll view has to be on this object.
void ScrollSlider::UpdateScrollValue(float /*value*/) {
    if (sliderbar) {
        Owner().GetComponent<engine::ScrollView>()->SetVerticalPosition(sliderbar->Value());
    }
}

void ScrollSlider::Update() {
    if (!IsCheck || !Check) {
        return;
    }
    // This is the object's own switch, so hiding one of its parents does not hide the bar.
    const bool shown = Check->IsActiveSelf();
    ShowObject(sliderbar ? &sliderbar->Owner() : nullptr, shown);
    ShowObject(Line2Vertical, shown);
    ShowObject(Operation, shown);
}

}  // namespace game
