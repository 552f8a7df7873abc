/*
 * Gives a handful of small panels their behaviour. The role and game-over panels connect their
 * buttons when created, the save and sound panels dismiss themselves from OnShown, and the FPS
 * panel counts frames in Update and keeps its console button in step with edit mode.
 */
#include "game/ui/small_panels/small_panels.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "game/boot/main_game.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/scene_games/scene_game_save_manager.h"

namespace game {

void SelectRolePanel::Describe(engine::Type<SelectRolePanel>& type) {
    type.Base<PopUI>()
        .Field("_btn1", &SelectRolePanel::_btn1)
        .Field("_btn2", &SelectRolePanel::_btn2);
}

void SelectRolePanel::OnCreate() {
    AwaitedPopUI::OnCreate();
    for (const auto& button : {_btn1, _btn2}) {
        // Both buttons do the same here: which one was pressed is not recorded.
        button->OnClickEvt.Connect(*this, [this] { Close(false); });
    }
}

void GameOverPanel::Describe(engine::Type<GameOverPanel>& type) {
    type.Base<PopUI>().Field("_backBtn", &GameOverPanel::_backBtn);
}

void GameOverPanel::OnCreate() {
    PopUI::OnCreate();
    _backBtn->OnClickEvt.Connect(*this, [this] { TryAgain(); });
}

void GameOverPanel::TryAgain() {
    // A current scene is reloaded, and the panel is not closed here. Without one, an existing
    // scene game is reset and the panel closes; with neither, the press does nothing.
    if (GameManager::Instance().CurrentScene()) {
        GameManager::Instance().ReloadScene();
    } else if (const auto sceneGame = SceneGameSaveManager::Instance()) {
        sceneGame->ResetGame();
        Close(false);
    }
}

void SavePanel::OnShown() {
    AdditiveUI::OnShown();
    Hide();
}

void SoundPanel::OnShown() {
    AdditiveUI::OnShown();
    Close(true);
}

void FPSPanel::Describe(engine::Type<FPSPanel>& type) {
    type.Base<AdditiveUI>()
        .Field("_text", &FPSPanel::_text)
        .Field("OpenPEControlBtn", &FPSPanel::OpenPEControlBtn);
}

void FPSPanel::OnCreate() {
    AdditiveUI::OnCreate();
    GameUI::DontDestroy(this);
    OpenPEControlBtn->OnSelectChangedEvt.Connect(*this, [](bool selected) {
        if (selected) {
            GameUI::Show("ConsolePanel");
        }
    });
}

void FPSPanel::Update() {
    constexpr int kShownAboveCount = 4;
    // A player never sees the way to the console; a developer who has unlocked it can click it.
    const engine::Ref<MainGame> game = MainGame::Existing();
    // While there is no game object yet, this counts as not being in edit mode.
    const bool editMode = game && game->IsEditMode();
    // Touches the object only when its state differs, since this runs every frame.
    if (OpenPEControlBtn && OpenPEControlBtn->Owner().IsActiveSelf() != editMode) {
        OpenPEControlBtn->Owner().SetActive(editMode);
    }
    // Unscaled time keeps the window at about one real second when the game is slowed or paused.
    // At 1/64 s a frame, 64 frames fill it, and the next one writes FPS:68 without being counted
    // itself.
    if (_duration < 1.0f) {
        _duration += engine::Time::UnscaledDelta();
        ++_frameCount;
    } else {
        _text->SetText(fmt::format("FPS:{}", _frameCount + kShownAboveCount));
        _frameCount = 0;
        _duration = 0.0f;
    }
}

}  // namespace game
