#pragma once

#include <functional>
#include <string>
#include <vector>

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
    /// The same with the row's "{0}", "{1}" and so on filled in.
    static void ShowConfirm(int langId, std::vector<std::string> args, Action onConfirm,
                            Action onCancel = {});
    /// Says it in the box that has only one answer, "NoticePanel", which calls `onClose`.
    static void ShowNotice(int langId, std::vector<std::string> args, Action onClose = {});

    ConfirmPanel() { AnimateWithStates(); }

    int Layer() const override { return 15; }

    /// They run before the box begins to hide.
    Action OnConfirmAct;
    Action OnCancelAct;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;

    void Ask(int langId, std::vector<std::string> args, Action onConfirm, Action onCancel);
    /// By value, since the action may replace itself.
    void Answer(Action action);

    engine::Ref<NavigationButton> _yes;
    engine::Ref<NavigationButton> _no;
    engine::Ref<LangTextMesh> _info;
};

}  // namespace game
