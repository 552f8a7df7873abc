#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace engine {
class Animator;
class Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

/// One answer of a choice list. Choosing the same answer again fires again.
class ChooseButton final : public UINavigationItem {
public:
    using Action = std::function<void()>;

    static void Describe(engine::Type<ChooseButton>& type);

    void SetText(const std::string& text);
    void SetGray(bool gray);
    /// A `DialogueChooseIconConfig`; an unknown one leaves the icon as it is.
    void SetIcon(int id);
    /// Gives back the icon that the button was made with. A pooled button is dressed from it, so
    /// that no answer keeps the icon of one that it showed before.
    void ResetIcon();
    void SetClickAction(Action action) { _onSelect = std::move(action); }
    /// Plays in the next update.
    void PlayAnimation(std::string state) { _playAnimation = std::move(state); }

    engine::Ref<engine::UiImage> GetIcon() const { return _icon; }
    engine::Ref<engine::Animator> Animator() const { return _animator; }
    /// The answer as shown, for the log and for tests.
    std::string GetText() const;
    bool IsGray() const { return _isGray; }
    /// It shows why it cannot be chosen, and choosing it only says no.
    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool locked) { _isLocked = locked; }

private:
    void Awake() override;
    void Update() override;
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;

    engine::Color _normalTextColor;
    engine::Color _grayTextColor;
    std::string _normal = "normal";
    std::string _focus = "focused";
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::UiImage> _icon;
    /// Taken before the first dressing, which may come before the button wakes.
    std::optional<std::shared_ptr<const engine::Sprite>> _madeWithIcon;
    Action _onSelect;
    std::string _playAnimation;
    bool _isGray = false;
    bool _isLocked = false;
};

}  // namespace game
