/*
 * Gives each of the five pointer events, enter, exit, down, up and click, a string of its own that
 * names the sound for it. The handlers are private overrides, so they are reached through the two
 * pointer interfaces and not by calls on this class.
 */
#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace game {

/// Sounds for what the pointer does to its object.
class ButtonSound final : public engine::Component,
                          public engine::PointerHoverHandler,
                          public engine::PointerPressHandler {
public:
    static void Describe(engine::Type<ButtonSound>& type);

private:
    void OnPointerEnter(engine::UiPointerEvent& event) override;
    void OnPointerExit(engine::UiPointerEvent& event) override;
    void OnPointerDown(engine::UiPointerEvent& event) override;
    void OnPointerUp(engine::UiPointerEvent& event) override;
    void OnPointerClick(engine::UiPointerEvent& event) override;

    std::string _downSound;
    std::string _upSound;
    std::string _clickSound;
    std::string _enterSound;
    std::string _exitSound;
};

}  // namespace game
