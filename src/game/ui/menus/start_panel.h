#pragma once

#include "engine/math/vector.h"
#include "game/ui/panels/pop_ui.h"

namespace engine {
class Animator;
}

namespace game {

class NavigationButton;
class Parallax;
class UINavigationItem;

/// The title screen. Its buttons come after a store's login or, without a store, after any key.
class StartPanel final : public PopUI {
public:
    static void Describe(engine::Type<StartPanel>& type);

    StartPanel() { AnimateWithStates(); }

    bool UseMask() const override { return false; }
    int Layer() const override { return 5; }

    /// Opens the menu, and goes back to the login.
    void ToStart();
    void ReStart();
    /// Opens the menu as a key would, unless a store's login comes first.
    void OpenMenu();

    /// Shows what needs progress exactly when the archives hold an item.
    void RefreshBtn();

    /// Shows the guide and then starts the first chapter. It outlives the menu.
    static engine::Routine StartGame();

private:
    enum class Store { None, First, Second };

    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;
    void Update() override;
    void OnDisable() override;
    /// A panel opened over the menu may leave it with no button lit, the pointer having left
    /// them: it gets back the one that it had, so that the keys go on from there.
    void OnFocusChanged() override;

    static Store LoginType();
    engine::Routine Prepare();
    engine::Routine PrepareLogin();
    void ShowLoginButton(engine::Ref<NavigationButton> button);
    void FocusLoginButton();
    void ConnectButtons();
    void OnKey(const KeyEventData& key);
    std::optional<engine::Vec2> PointerOnScreen();

    engine::Ref<NavigationButton> _startBtn;
    engine::Ref<NavigationButton> _coroutineBtn;  ///< Continues.
    engine::Ref<NavigationButton> _loadBtn;
    engine::Ref<NavigationButton> _exitGameBtn;
    engine::Ref<NavigationButton> _optionsBtn;
    engine::Ref<NavigationButton> _chapterSelectionBtn;
    engine::Ref<NavigationButton> _archivesBtn;
    engine::Ref<Parallax> _parallax;
    engine::Ref<engine::Animator> _btnGroup;
    engine::Ref<engine::Animator> _IconbtnGroup;
    engine::Ref<engine::Animator> _loginFirstTip;
    engine::Ref<NavigationButton> _taptapBtn;  ///< These two log in to the mobile stores.
    engine::Ref<NavigationButton> _haoyouBtn;

    bool _isShowBtnGroup = false;
    engine::Ref<UINavigationItem> _focusedBefore;    ///< When a panel last came over the menu.
    engine::Ref<engine::SceneObject> _followCursor;  ///< What the background follows.
    engine::Vec2 _screenPos;                         ///< Of a pad's pointer.
    engine::Vec2 _screenDir;
    bool _moveScreen = false;
};

}  // namespace game
