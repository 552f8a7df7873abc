#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "game/core/base_mono.h"

namespace game {

class UINavigation;

/// A control that a navigation can focus and select. Hovering focuses it; a click or a tap
/// selects it. An override of any hook calls the one it overrides.
class UINavigationItem : public BaseMono,
                         public engine::PointerHoverHandler,
                         public engine::PointerPressHandler {
public:
    static void Describe(engine::Type<UINavigationItem>& type);

    /// The nearest navigation above its own object, now and when it woke.
    engine::Ref<UINavigation> GetParent() const;
    engine::Ref<UINavigation> Navigation() const { return _navigation; }

    /// False also while its object is inactive.
    bool CanSelect() const;
    void SetCanSelect(bool can);

    /// It takes the focus, but is never selected.
    bool DisableSelect() const { return _disableSelect; }
    /// Selecting it again fires again.
    bool RepeatTriggerSelected() const { return _repeatTriggerSelected; }

    // These setters do not tell the navigation: to move its focus or selection, ask it.
    virtual bool IsSelected() const { return _isSelected; }
    virtual void SetSelected(bool selected);
    bool IsFocused() const { return _isFocused; }
    void SetFocused(bool focused);

protected:
    virtual void OnSelectChanged(bool /*select*/) {}
    virtual void OnFocusChanged(bool /*focus*/) {}

    /// Whether the mouse's coming and going may move the focus.
    virtual bool CanFocus() const { return true; }
    virtual bool CanUnFocus() const { return true; }
    void SetRepeatTriggerSelected(bool repeat) { _repeatTriggerSelected = repeat; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnPointerEnter(engine::UiPointerEvent& event) override;
    void OnPointerExit(engine::UiPointerEvent& event) override;
    void OnPointerDown(engine::UiPointerEvent& event) override;
    void OnPointerClick(engine::UiPointerEvent& event) override;

private:
    void FollowHover();
    engine::Routine FocusThenSelect();

    engine::Ref<UINavigation> _navigation;
    bool _canSelect = true;
    bool _disableSelect = false;
    bool _repeatTriggerSelected = false;
    bool _isSelected = false;
    bool _isFocused = false;
    bool _isEnter = false;
    bool _refreshFlag = false;  ///< `_isEnter` has changed since it was last followed.
};

}  // namespace game
