/*
 * Runs the pause menu: time stands still from its showing until it is hidden or destroyed. From
 * here the player can save, load, open the options, go back or leave. One of two leaving buttons
 * is visible, depending on whether saving on exit is allowed; one saves and leaves, the other asks
 * first. The menu also closes by itself when the player is no longer enabled.
 */
#include "game/ui/menus/exit_panel.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/menus/focused_button.h"
#include "game/ui/menus/setting_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/scene_games/scene_game_save_manager.h"

namespace game {
namespace {

constexpr int kLeaveWithoutSavingQuestion = 1010118;
constexpr std::string_view kPushBoxPanel = "PushBoxMainPanel";

void SetShown(const engine::Ref<NavigationButton>& button, bool shown) {
    if (button) {
        button->Owner().SetActive(shown);
    }
}

// Runs `action` only when the button becomes selected; the event fires with false as well, and
// acting on that would leave the game twice or at the wrong moment.
void ConnectSelected(NavigationButton& button, const engine::Object& owner,
                     std::function<void()> action) {
    button.OnSelectChangedEvt.Connect(owner, [action = std::move(action)](bool selected) {
        if (selected) {
            action();
        }
    });
}

}  // namespace

void ExitPanel::Describe(engine::Type<ExitPanel>& type) {
    type.Base<PopUI>()
        .Field("_manualSaveBtn", &ExitPanel::_manualSaveBtn)
        .Field("_loadBtn", &ExitPanel::_loadBtn)
        .Field("_saveExitBtn", &ExitPanel::_saveExitBtn)
        .Field("_directExitBtn", &ExitPanel::_directExitBtn)
        .Field("_backBtn", &ExitPanel::_backBtn)
        .Field("_optionsBtn", &ExitPanel::_optionsBtn);
}

// Runs only after a yes to the question about leaving without saving. It is static, so the confirm
// box can hold it without keeping a pointer to this panel.
void ExitPanel::directExit() {
    GameState::EnableSaveExit();
    GameManager::Instance().ExitToStartPanel(false);
}

void ExitPanel::OnCreate() {
    PopUI::OnCreate();
    _manualSaveBtn->clicked.Connect(*this, [] { GameManager::Instance().ManualSaveWorld(); });
    _optionsBtn->OnClickEvt.Connect(*this, [] {
        // The options may fail to open, hence the test before the second call.
        if (const auto options = GameUI::Show<SettingPanel>()) {
            options->CloseMakeRole();
        }
    });
    _backBtn->OnClickEvt.Connect(*this, [this] { Close(false); });
    _loadBtn->OnClickEvt.Connect(*this, [] { GameUI::Show("DataSelectPanel"); });
    ConnectSelected(*_saveExitBtn, *this, SaveAndLeave);
    ConnectSelected(*_directExitBtn, *this,
                    [] { ConfirmPanel::ShowConfirm(kLeaveWithoutSavingQuestion, directExit); });
}

void ExitPanel::OnEnable() {
    RegisterUIEvent([this](const KeyEventData& key) {
        if (key.IsDown(KeyType::CloseExitMenu)) {
            Close(true);
        } else if (key.IsDown(KeyType::Trigger)) {
            // The focus belongs to the navigation on this panel's own object, so the trigger key
            // acts on this menu's buttons.
            PressFocusedButton(Owner().GetComponent<UINavigation>());
        }
    });
}

void ExitPanel::OnShow() {
    PopUI::OnShow();
    engine::Time::SetScale(0.0f);
    // Done at each showing, so a flag that changed while the menu was hidden takes effect the next
    // time it opens.
    ShowLeaveButtons();
}

void ExitPanel::ShowLeaveButtons() {
    // Exactly one of the two is shown: with `CanSaveExit` false the saving button disappears and
    // the one that asks takes its place.
    const bool canSave = GameState::Flags().CanSaveExit;
    SetShown(_saveExitBtn, canSave);
    SetShown(_directExitBtn, !canSave);
}

// Checked every frame, because the player can become disabled while the menu is open. Time is set
// running before the closing begins.
void ExitPanel::Update() {
    if (!GameState::IsEnabledPlayer()) {
        engine::Time::SetScale(1.0f);
        Close(false);
    }
}

void ExitPanel::OnHideOrDestroy() {
    PopUI::OnHideOrDestroy();
    // Covers every way out, including destruction without a closing; otherwise the world would
    // stay frozen. The scale becomes 1, whatever it was before the menu opened.
    engine::Time::SetScale(1.0f);
}

// Leaves by one of two ways. While the panel named above is shown, only the scene game is left,
// under its current id; if there is no save manager then, nothing happens. In all other cases the
// world is left for the start menu.
void ExitPanel::SaveAndLeave() {
    GameManager& game = GameManager::Instance();
    if (!GameUI::IsShown(kPushBoxPanel)) {
        game.ExitToStartPanel(true);
    } else if (const auto sceneGame = SceneGameSaveManager::Instance()) {
        game.SceneExit(true, sceneGame->CurGameSceneID);
    }
}

}  // namespace game
