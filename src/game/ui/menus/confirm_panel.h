#pragma once

#include <functional>

#include "game/ui/panels/pop_ui.h"

namespace game {

class LangTextMesh;
class NavigationButton;

/// The shared yes-or-no box. It is hidden after each answer, and used again.
class ConfirmPanel final : public PopUI {
public:
    using Action = std::function<void()>;

    static void Describe(engine::Type<ConfirmPanel>& type);

    /// Asks that row of the language table, and returns at once. Either action may be empty.
    static void ShowConfirm(int langId, Action onConfirm, Action onCancel = {});

    ConfirmPanel() { AnimateWithStates(); }

    int Layer() const override { return 15; }

    /// They run before the box begins to hide.
    Action OnConfirmAct;
    Action OnCancelAct;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;

    /// By value, since the action may replace itself.
    void Answer(Action action);

    engine::Ref<NavigationButton> _yes;
    engine::Ref<NavigationButton> _no;
    engine::Ref<LangTextMesh> _info;
};

}  // namespace game
