#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class Animator;
}

namespace game {

class NavigationButton;

/// The two looks that a `NavigationButton` lacks, pressed and disabled. It sets the bools "held"
/// and "disabled" and the trigger "clicked" of the animator beside it.
class ButtonFeedback final : public engine::Component, public engine::PointerPressHandler {
public:
    static void Describe(engine::Type<ButtonFeedback>& type);

private:
    void Awake() override;
    void Update() override;

    void OnPointerDown(engine::UiPointerEvent& event) override;
    void OnPointerUp(engine::UiPointerEvent& event) override;
    std::string FindMistake() const;

    std::string _deniedSound;  ///< For a press while the button cannot be selected.
    engine::Ref<NavigationButton> _button;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
