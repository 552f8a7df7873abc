/*
 * Carries out changes to the options and keeps the rows, the settings and the display in step. The
 * Update methods read back what is stored (the settings, the current language or
 * _currentResolution), so a change has to be stored before they run. _currentResolution is the
 * size the panel takes to be in use, and it can differ from the stored resolution. Each showing
 * starts from the display itself through TakeDisplayInUse, and disabling the panel saves the
 * settings and writes the files.
 */
#include "game/ui/menus/setting_panel.h"

#include "engine/assets/template.h"
#include "engine/host/display.h"
#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "game/boot/main_game.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/saves/game_data_manager.h"
#include "game/data/saves/setting_data.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/menus/setting_values.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"

namespace game {

namespace {

using namespace setting_values;  // The values that the panel's sources share.

// Language ids of the two texts that UpdateFullScreenText chooses between.
constexpr int kFullScreen = 1010018;
constexpr int kWindow = 1010019;

// Shares of MainGame's InitScreen from which GameModeSize gets the picture size of the high and of
// the other game mode.
constexpr float kHighScreenShare = 0.95f;
constexpr float kOrdinaryScreenShare = 0.8f;

constexpr float kDimmedAlpha = 0.5f;

void SetLangId(const engine::Ref<LangTextMesh>& text, int id) {
    if (text) {
        text->SetLangId(id);
    }
}

}  // namespace

// The strings are the registered names, so renaming a member here does not rename its field.
// _root, _navigations, _entries, _currentResolution and makeRoleObject are not registered, because
// the panel fills them itself while it runs.
void SettingPanel::Describe(engine::Type<SettingPanel>& type) {
    type.Base<PopUI>()
        .Field("_missionTab", &SettingPanel::_missionTab)
        .Field("_missionLeftFocus", &SettingPanel::_missionLeftFocus)
        .Field("_missionRightFocus", &SettingPanel::_missionRightFocus)
        .Field("_missionInfo", &SettingPanel::_missionInfo)
        .Field("_missionView", &SettingPanel::_missionView)
        .Field("_missionItem", &SettingPanel::_missionItem)
        .Field("_missionViewParent", &SettingPanel::_missionViewParent)
        .Field("_missionBtn", &SettingPanel::_missionBtn)
        .Field("_fullScreenTab", &SettingPanel::_fullScreenTab)
        .Field("_fullScreenLeftFocus", &SettingPanel::_fullScreenLeftFocus)
        .Field("_fullScreenRightFocus", &SettingPanel::_fullScreenRightFocus)
        .Field("_fullScreenInfo", &SettingPanel::_fullScreenInfo)
        .Field("_gameModeTab", &SettingPanel::_gameModeTab)
        .Field("_gameModeTabLeftFocus", &SettingPanel::_gameModeTabLeftFocus)
        .Field("_gameModeTabRightFocus", &SettingPanel::_gameModeTabRightFocus)
        .Field("_GameModeInfo", &SettingPanel::_GameModeInfo)
        .Field("_gameModeView", &SettingPanel::_gameModeView)
        .Field("_gameModeItem", &SettingPanel::_gameModeItem)
        .Field("_gameModeViewParent", &SettingPanel::_gameModeViewParent)
        .Field("_gameModeBtn", &SettingPanel::_gameModeBtn)
        .Field("_languageTab", &SettingPanel::_languageTab)
        .Field("_languageInfo", &SettingPanel::_languageInfo)
        .Field("_languageView", &SettingPanel::_languageView)
        .Field("_languageItem", &SettingPanel::_languageItem)
        .Field("_languageViewParent", &SettingPanel::_languageViewParent)
        .Field("_languageBtn", &SettingPanel::_languageBtn)
        .Field("_screenResTab", &SettingPanel::_screenResTab)
        .Field("_resGroup", &SettingPanel::_resGroup)
        .Field("_resolutionInfo", &SettingPanel::_resolutionInfo)
        .Field("_resolutionRatioView", &SettingPanel::_resolutionRatioView)
        .Field("_resolutionItem", &SettingPanel::_resolutionItem)
        .Field("_resolutionParent", &SettingPanel::_resolutionParent)
        .Field("_resolutionRatioBtn", &SettingPanel::_resolutionRatioBtn)
        .Field("_FrameResTab", &SettingPanel::_FrameResTab)
        .Field("_GameFrameRateInfo", &SettingPanel::_GameFrameRateInfo)
        .Field("_frameView", &SettingPanel::_frameView)
        .Field("_frameItem", &SettingPanel::_frameItem)
        .Field("_FrameViewParent", &SettingPanel::_FrameViewParent)
        .Field("_FrameBtn", &SettingPanel::_FrameBtn)
        .Field("_musicTab", &SettingPanel::_musicTab)
        .Field("_musicSlider", &SettingPanel::_musicSlider)
        .Field("_soundEffectTab", &SettingPanel::_soundEffectTab)
        .Field("_soundEffectSlider", &SettingPanel::_soundEffectSlider)
        .Field("_operationTipsBtn", &SettingPanel::_operationTipsBtn)
        .Field("_makeRoleButton", &SettingPanel::_makeRoleButton)
        .Field("_deleteArchiveBtn", &SettingPanel::_deleteArchiveBtn)
        .Field("_DeleteSDKBtn", &SettingPanel::_DeleteSDKBtn)
        .Field("_YSBtn", &SettingPanel::_YSBtn)
        .Field("FPSControlBtn", &SettingPanel::FPSControlBtn)
        .Field("_confirmBtn", &SettingPanel::_confirmBtn)
        .Field("_windowBtn", &SettingPanel::_windowBtn)
        .Field("_fullScreenBtn", &SettingPanel::_fullScreenBtn)
        .Field("_bestGameModeBtn", &SettingPanel::_bestGameModeBtn)
        .Field("_frameGameModeBtn", &SettingPanel::_frameGameModeBtn)
        .Field("_closeBtn", &SettingPanel::_closeBtn)
        .Field("_resolutionViewClose", &SettingPanel::_resolutionViewClose)
        .Field("_languageViewClose", &SettingPanel::_languageViewClose)
        .Field("_frameViewClose", &SettingPanel::_frameViewClose)
        .Field("_missionViewClose", &SettingPanel::_missionViewClose)
        .Field("_gameModeViewClose", &SettingPanel::_gameModeViewClose)
        .Field("_makeRolePanel", &SettingPanel::_makeRolePanel)
        .Field("_policyAddress", &SettingPanel::_policyAddress)
        .Field("_noBrowser", &SettingPanel::_noBrowser)
        .Method("CloseMakeRole", &SettingPanel::CloseMakeRole)
        .Method("SwitchWindow", &SettingPanel::SwitchWindow)
        .Method("SwitchMission", &SettingPanel::SwitchMission)
        .Method("SwitchGameMode", &SettingPanel::SwitchGameMode)
        .Method("SwitchBestGameMode", &SettingPanel::SwitchBestGameMode)
        .Method("SwitchBadGameMode", &SettingPanel::SwitchBadGameMode)
        .Method("SwitchFrame", &SettingPanel::SwitchFrame);
}

// makeRoleObject is set when the credits open, and while it refers to an object the call does
// nothing. LogOutOfStore closes the panel through here too, so the same refusal applies to it.
void SettingPanel::Close(bool useAnimation) {
    if (!makeRoleObject) {
        PopUI::Close(useAnimation);
    }
}

void SettingPanel::CloseMakeRole() {
    if (_makeRoleButton) {
        _makeRoleButton->Owner().SetActive(false);
    }
}

// The arrow is taken by value, so the routine keeps its own reference across the wait instead of
// depending on the caller's.
engine::Routine SettingPanel::PlayFocusAnimation(engine::Ref<engine::SceneObject> arrow) {
    constexpr float kLit = 0.1f;
    if (!arrow) {
        co_return;
    }
    arrow->SetActive(true);
    co_await GameUtil::WaitForSeconds(kLit);
    // The arrow may have gone during the tenth of a second, so it is tested again.
    if (arrow) {
        arrow->SetActive(false);
    }
}

// Display

void SettingPanel::UpdateCurrentResolution() {
    if (_resolutionInfo) {
        _resolutionInfo->SetText(ResolutionText(_currentResolution));
    }
}

// A resolution can be chosen only in a window. In full screen the row is dimmed to half, takes no
// pointer and cannot be selected; the group and the tab are separate objects, so both have to be
// switched.
void SettingPanel::UpdateResState() {
    const bool isWindow = Settings().IsWindow();
    if (_resGroup) {
        _resGroup->SetAlpha(isWindow ? 1.0f : kDimmedAlpha);
        _resGroup->SetTakesPointer(isWindow);
    }
    if (_screenResTab) {
        _screenResTab->SetCanSelect(isWindow);
    }
}

void SettingPanel::UpdateMissionText() {
    SetLangId(_missionInfo, Settings().ShowMission() ? kQuestsShown : kQuestsHidden);
}

void SettingPanel::UpdateGameModeText() {
    SetLangId(_GameModeInfo, Settings().HighGameMode() ? kHighGameMode : kLowGameMode);
}

void SettingPanel::UpdateFullScreenText() {
    SetLangId(_fullScreenInfo, Settings().IsWindow() ? kWindow : kFullScreen);
}

void SettingPanel::UpdateFrameTitle() {
    SetLangId(_GameFrameRateInfo, Settings().HighFrameMode() ? kSixtyFrames : kThirtyFrames);
}

void SettingPanel::UpdateLanguageTitle() {
    if (_languageInfo) {
        _languageInfo->SetText(LangMgr::GetCurrentLanguageViewName());
    }
}

// Switches

void SettingPanel::SwitchWindow() {
    // The setting is flipped first, and everything after it follows the new value, the row texts
    // included.
    SettingData& settings = Settings();
    settings.SetIsWindow(!settings.IsWindow());
    if (settings.IsWindow()) {
        // The window keeps the picture's resolution, which is the one in use from now on.
        TheDisplay().SetMode(engine::WindowMode::Windowed);
        // Only the panel's own value changes here, not the stored resolution; the confirm button
        // or a choice from the resolution list stores one.
        _currentResolution = TheDisplay().Resolution();
        UpdateCurrentResolution();
    } else {
        TheDisplay().SetMode(engine::WindowMode::FullScreen);
        // Full screen starts from the default resolution, not from the window's size, and the
        // setting takes it at once, so the stored, shown and requested sizes agree.
        const engine::Vec2i resolution = SettingData::DefaultResources();
        TheDisplay().SetResolution(resolution, engine::WindowMode::FullScreen);
        _currentResolution = resolution;
        settings.SetResolution(resolution);
        UpdateCurrentResolution();
    }
    UpdateFullScreenText();
    UpdateResState();
}

void SettingPanel::SwitchMission() {
    Settings().SetShowMission(!Settings().ShowMission());
    UpdateMissionText();
}

void SettingPanel::SwitchGameMode() {
    Settings().SetHighGameMode(!Settings().HighGameMode());
    UpdateGameModeText();
}

void SettingPanel::SwitchBestGameMode() {
    ApplyGameMode(!Settings().HighGameMode());
}

void SettingPanel::SwitchBadGameMode() {
    ApplyGameMode(!Settings().HighGameMode());
}

void SettingPanel::SwitchFrame(int framesPerSecond) {
    TheDisplay().SetFrameCap(framesPerSecond);
    UpdateFrameTitle();
}

// Reckoned from InitScreen and not from the present resolution, so repeated switches do not shrink
// the picture further. An InitScreen of 1920 by 1080 gives 1824 by 1026 for the high mode and 1536
// by 864 for the other.
engine::Vec2i SettingPanel::GameModeSize(bool high) {
    const engine::Vec2 screen = MainGame::Instance().InitScreen;
    return engine::Vec2i(screen * (high ? kHighScreenShare : kOrdinaryScreenShare));
}

// The mode is stored before the display is read back. TakeDisplayInUse replaces it only if the
// resolution it finds points to a single mode, so otherwise the choice made here stands.
void SettingPanel::ApplyGameMode(bool high) {
    Settings().SetHighGameMode(high);
    // A picture size is a full screen's, so a window gives way to it, and the rows say so.
    TheDisplay().SetResolution(GameModeSize(high), engine::WindowMode::FullScreen);
    TakeDisplayInUse();
}

// Copies from the display to the settings, the reverse of the switches. The settings are written
// before the Update calls at the end, which read them.
void SettingPanel::TakeDisplayInUse() {
    SettingData& settings = Settings();
    const engine::Display& display = TheDisplay();
    const bool isWindow = display.Mode() == engine::WindowMode::Windowed;
    settings.SetIsWindow(isWindow);
    const engine::Vec2i resolution = display.Resolution();
    // The two comparisons must differ, so the mode is taken over only if the size fits exactly
    // one. With mode sizes of 1824 by 1026 and 1536 by 864, a full screen of 1536 by 864 stores
    // the lower mode, while 1280 by 720 fits neither and leaves the stored one alone. A window's
    // size says nothing about the mode and is not compared.
    if (!isWindow && (resolution == GameModeSize(true)) != (resolution == GameModeSize(false))) {
        settings.SetHighGameMode(resolution == GameModeSize(true));
    }
    // A resolution of zero is not taken over, so the row keeps the last known one.
    if (resolution != engine::Vec2i()) {
        _currentResolution = resolution;
    }
    UpdateCurrentResolution();
    UpdateResState();
    UpdateGameModeText();
    UpdateFullScreenText();
}

// Showing and going

// The rows show the display as it is, which the start-up and the other menus may have changed
// since the settings were kept.
void SettingPanel::OnShow() {
    PopUI::OnShow();
    TakeDisplayInUse();
}

void SettingPanel::OnEnable() {
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
}

// The settings are kept whenever the panel goes, however that happens, the end of the run too.
void SettingPanel::OnDisable() {
    PopUI::OnDisable();
    RemoveGlobalEvent();
    GameDataManager& data = GameDataManager::Instance();
    // The settings are saved into the game data first, so that the write that follows includes
    // them.
    data.Save(GameDataType::SettingData);
    data.WriteToFile();
}

}  // namespace game
