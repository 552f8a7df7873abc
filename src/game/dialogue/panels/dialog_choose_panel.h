#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/base_mono.h"

namespace engine {
class Template;
}

namespace game {

class ChooseButton;
class UINavigation;

/// The answers of a choice in the dialogue panel. It keeps every button that it has made, and
/// dresses as many as a choice needs.
class DialogChoosePanel final : public BaseMono {
public:
    using Action = std::function<void()>;

    static constexpr int kLockIcon = 1001;

    static void Describe(engine::Type<DialogChoosePanel>& type);

    /// A locked answer shows `lockStr`, greyed, and choosing it only says no.
    engine::Ref<ChooseButton> AddButton(const std::string& text, int chooseIconId, Action callback,
                                        bool isGray, bool isLock, const std::string& lockStr);
    void Clear();
    engine::Ref<ChooseButton> GetButton();
    /// Focuses the first answer that is not locked, for a player on the keys or a pad, so that the
    /// confirm key picks it at once. Call it once the list is shown.
    void FocusFirstOpen();

    engine::Ref<UINavigation> Navigation() const { return _uinav; }
    const std::vector<engine::Ref<ChooseButton>>& Buttons() const { return _buttons; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Pick(engine::Ref<ChooseButton> button, const Action& callback);
    engine::Routine LockFeedback(engine::Ref<ChooseButton> button);

    engine::Asset<engine::Template> _chooseBtn;
    engine::Ref<engine::Transform> _chooseBtnParent;
    engine::Ref<UINavigation> _uinav;
    std::vector<engine::Ref<ChooseButton>> _buttons;
    int _index = 0;
};

}  // namespace game
