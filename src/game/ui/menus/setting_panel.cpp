#include "game/ui/menus/setting_panel.h"

#include "engine/assets/template.h"
#include "engine/host/display.h"
#include "engine/host/platform.h"
#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "game/core/boot/main_game.h"
#include "game/core/events/event_mgr.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/saves/game_data_manager.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/setting_data.h"
#include "game/platform/single_demo.h"
#include "game/platform/tap_tap_control.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/menus/start_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

constexpr int kQuestsShown = 1010016;
constexpr int kQuestsHidden = 1010017;
constexpr int kFullScreen = 1010018;
constexpr int kWindow = 1010019;
constexpr int kHighGameMode = 1010038;
constexpr int kLowGameMode = 1010039;
constexpr int kThirtyFrames = 1010040;
constexpr int kSixtyFrames = 1010041;
constexpr int kHighFrameRate = 60;
constexpr int kOrdinaryFrameRate = 30;
constexpr float kHighScreenShare = 0.95f;
constexpr float kOrdinaryScreenShare = 0.8f;
constexpr float kVolumeStep = 0.1f;
constexpr float kDimmedAlpha = 0.5f;
constexpr int kCreditsLayer = 15;

enum class Store { None, First, Second };

engine::Display& TheDisplay() {
    return engine::Service<engine::Display>();
}

SettingData& Settings() {
    return SettingData::Instance();
}

std::string ResolutionText(engine::Vec2i size) {
    return fmt::format("{}x{}", size.x, size.y);
}

void SetLangId(const engine::Ref<LangTextMesh>& text, int id) {
    if (text) {
        text->SetLangId(id);
    }
}

void ShowPanelNamed(std::string_view name) {
    GameUI::Show(name);
}

/// Every localised text of an entry shows that row; a plain one shows the row's text too.
void LabelWithLangId(engine::SceneObject& entry, int id) {
    const auto localised = entry.GetComponentsInChildren<LangTextMesh>(engine::Inactive::Include);
    for (const auto& text : localised) {
        text->SetLangId(id);
    }
    if (localised.empty()) {
        for (const auto& text :
             entry.GetComponentsInChildren<engine::Text>(engine::Inactive::Include)) {
            text->SetText(LangMgr::GetValue(id));
        }
    }
}

void LabelWithText(engine::SceneObject& entry, const std::string& value) {
    for (const auto& text :
         entry.GetComponentsInChildren<engine::Text>(engine::Inactive::Include)) {
        text->SetText(value);
    }
}

void ConnectSelected(NavigationButton& button, const engine::Object& owner,
                     std::function<void()> action) {
    button.OnSelectChangedEvt.Connect(owner, [action = std::move(action)](bool selected) {
        if (selected) {
            action();
        }
    });
}

void ConnectClick(const engine::Ref<engine::Button>& button, const engine::Object& owner,
                  std::function<void()> action) {
    if (button) {
        button->clicked.Connect(owner, std::move(action));
    }
}

}  // namespace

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
        .Method("CloseMakeRole", &SettingPanel::CloseMakeRole)
        .Method("SwitchWindow", &SettingPanel::SwitchWindow)
        .Method("SwitchMission", &SettingPanel::SwitchMission)
        .Method("SwitchGameMode", &SettingPanel::SwitchGameMode)
        .Method("SwitchBestGameMode", &SettingPanel::SwitchBestGameMode)
        .Method("SwitchBadGameMode", &SettingPanel::SwitchBadGameMode)
        .Method("SwitchFrame", &SettingPanel::SwitchFrame);
}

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

engine::Routine SettingPanel::PlayFocusAnimation(engine::Ref<engine::SceneObject> arrow) {
    constexpr float kLit = 0.1f;
    if (!arrow) {
        co_return;
    }
    arrow->SetActive(true);
    co_await GameUtil::WaitForSeconds(kLit);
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
    SettingData& settings = Settings();
    settings.SetIsWindow(!settings.IsWindow());
    if (settings.IsWindow()) {
        TheDisplay().SetMode(engine::WindowMode::Windowed);
    } else {
        TheDisplay().SetMode(engine::WindowMode::FullScreen);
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

void SettingPanel::ApplyGameMode(bool high) {
    Settings().SetHighGameMode(high);
    const engine::Vec2 screen = MainGame::Instance().InitScreen;
    const engine::Vec2 size = screen * (high ? kHighScreenShare : kOrdinaryScreenShare);
    TheDisplay().SetResolution(engine::Vec2i(size), engine::WindowMode::FullScreen);
    UpdateGameModeText();
}

// Creation

void SettingPanel::OnCreate() {
    PopUI::OnCreate();
    _root = Owner().GetComponent<UINavigation>();
    MapTabs();
    ConnectButtons();
    ConnectTabFocus();
    RefreshSettingValue();
}

void SettingPanel::MapTabs() {
    for (const Tab& tab : {_missionTab, _fullScreenTab, _gameModeTab, _languageTab, _musicTab,
                           _screenResTab, _FrameResTab, _soundEffectTab}) {
        if (tab) {
            _navigations[tab->GetInstanceId()] =
                tab->Owner().GetComponentInChildren<UINavigation>(engine::Inactive::Include);
        }
    }
}

engine::Ref<UINavigation> SettingPanel::GroupOf(const Tab& tab) const {
    const auto found = tab ? _navigations.find(tab->GetInstanceId()) : _navigations.end();
    return found == _navigations.end() ? nullptr : found->second;
}

void SettingPanel::ConnectButtons() {
    _operationTipsBtn->OnClickEvt.Connect(*this, [] { ShowPanelNamed("NoviceGuideSetting"); });
    _makeRoleButton->OnClickEvt.Connect(*this, [this] {
        // The layer's canvas is made if nothing has used that layer yet.
        engine::Canvas& layer = GameUI::CreateLayer(kCreditsLayer);
        makeRoleObject = GameUtil::CreatePrefab(_makeRolePanel, &layer.Owner());
    });
    _deleteArchiveBtn->OnClickEvt.Connect(*this, [] {
        const auto box = GameUI::Show("DeleteArchivePanel").As<ConfirmPanel>();
        if (!box) {
            return;
        }
        box->OnCancelAct = nullptr;
        box->OnConfirmAct = [] {
            ProfileData::Instance().CreateData();
            EventMgr::Send(EventList::OnProfileSelectChanged);
            GameDataManager::Instance().Save();
            GameDataManager::Instance().WriteToFile();
        };
    });
    ConnectClick(_closeBtn, *this, [this] { Close(true); });
    ConnectClick(_resolutionViewClose, *this, [this] { HideList(_resolutionRatioView); });
    for (const auto& [close, tab, list] :
         {std::tuple(_languageViewClose, _languageTab, _languageView),
          {_frameViewClose, _FrameResTab, _frameView},
          {_missionViewClose, _missionTab, _missionView},
          {_gameModeViewClose, _gameModeTab, _gameModeView}}) {
        ConnectClick(close, *this, [this, tab, list] {
            if (const auto group = GroupOf(tab)) {
                group->UnselectItem();
            }
            HideList(list);
        });
    }
    if (_confirmBtn) {
        ConnectSelected(*_confirmBtn, *this, [this] {
            if (Settings().Resolution() != _currentResolution) {
                Settings().SetResolution(_currentResolution);
            }
        });
    }
    for (const auto& [button, list] :
         {std::pair(_languageBtn, _languageView), {_FrameBtn, _frameView}}) {
        ConnectSelected(*button, *this, [this, list] { OpenList(list); });
    }
    ConnectSelected(*_resolutionRatioBtn, *this, [this] {
        if (Settings().IsWindow()) {
            OpenList(_resolutionRatioView);
        }
    });
}

void SettingPanel::ConnectTabFocus() {
    for (const Tab& tab : {_missionTab, _fullScreenTab, _gameModeTab}) {
        tab->OnFocusChangedEvt.Connect(*this, [this, tab](bool focused) {
            if (const auto group = GroupOf(tab)) {
                focused ? group->UnFocusItem() : group->FocusSelect();
            }
        });
    }
    for (const Tab& tab : {_soundEffectTab, _musicTab, _screenResTab, _FrameResTab, _languageTab}) {
        tab->OnFocusChangedEvt.Connect(*this, [this, tab](bool focused) {
            if (const auto group = GroupOf(tab)) {
                focused ? group->FocusFirst() : group->UnFocusItem();
            }
        });
    }
}

void SettingPanel::RefreshSettingValue() {
    const SettingData& settings = Settings();
    if (const auto group = GroupOf(_gameModeTab)) {
        group->SelectItem(settings.IsWindow() ? _windowBtn : _fullScreenBtn);
    }
    _musicSlider->SetValueSilently(settings.BackgroundVolume());
    _soundEffectSlider->SetValueSilently(settings.EffectVolume());
    _musicSlider->changed.Connect(*this,
                                  [](float volume) { Settings().SetBackgroundVolume(volume); });
    _soundEffectSlider->changed.Connect(*this,
                                        [](float volume) { Settings().SetEffectVolume(volume); });

    _currentResolution = settings.Resolution();
    UpdateCurrentResolution();
    UpdateResState();
    UpdateMissionText();
    UpdateGameModeText();
    UpdateFullScreenText();
    UpdateFrameTitle();
    UpdateLanguageTitle();

    FillResolutionList();
    FillLanguageList();
    FillFrameList();
    FillMissionList();
    FillGameModeList();
    ConnectOpeners();
}

engine::Ref<NavigationButton> SettingPanel::AddEntry(
    const engine::Ref<engine::SceneObject>& item, const engine::Ref<engine::SceneObject>& parent,
    std::function<void(engine::SceneObject&)> label, std::function<void()> onSelect) {
    engine::SceneObject& entry = engine::Instantiate(*item, parent);
    // Numbered from 1 in their order, so that each can be named.
    entry.SetName(fmt::format("{}{}", item->Name(), parent->Children().size() - 1));
    label(entry);
    entry.SetActive(true);
    const engine::Ref<NavigationButton> button = entry.GetComponent<NavigationButton>();
    ConnectSelected(*button, *this, std::move(onSelect));
    return button;
}

void SettingPanel::FillResolutionList() {
    std::vector<engine::Vec2i> sizes;
    for (const engine::Vec2i& size : SettingData::ResolutionArray()) {
        if (std::ranges::find(sizes, size) == sizes.end()) {
            sizes.push_back(size);
        }
    }
    for (const engine::Vec2i& size : sizes) {
        const auto label = [text = ResolutionText(size)](engine::SceneObject& entry) {
            LabelWithText(entry, text);
        };
        AddEntry(_resolutionItem, _resolutionParent, label, [this, size] {
            SettingData& settings = Settings();
            if (!settings.IsWindow()) {
                return;
            }
            _currentResolution = size;
            HideList(_resolutionRatioView);
            UpdateCurrentResolution();
            if (settings.Resolution() != size) {
                settings.SetResolution(size);
                TheDisplay().SetResolution(size, settings.CurrentFullSceneMode());
            }
        });
    }
}

void SettingPanel::FillLanguageList() {
    for (const LangMgr::Language& language : LangMgr::AllLanguageConfig()) {
        const auto label = [text = language->view_name](engine::SceneObject& entry) {
            LabelWithText(entry, text);
        };
        AddEntry(_languageItem, _languageViewParent, label, [this, id = language->id] {
            LangMgr::ChangeLanguage(id);
            HideList(_languageView);
            if (const auto group = GroupOf(_languageTab)) {
                group->UnselectItem();
            }
            UpdateLanguageTitle();
            Settings().SetLanguageId(id);
        });
    }
}

void SettingPanel::FillFrameList() {
    for (const auto [textId, high] : {std::pair(kSixtyFrames, true), {kThirtyFrames, false}}) {
        const auto label = [textId](engine::SceneObject& entry) { LabelWithLangId(entry, textId); };
        AddEntry(_frameItem, _FrameViewParent, label, [this, high] {
            Settings().SetHighFrameMode(high);
            TheDisplay().SetFrameCap(high ? kHighFrameRate : kOrdinaryFrameRate);
            UpdateFrameTitle();
            HideList(_frameView);
            if (const auto group = GroupOf(_FrameResTab)) {
                group->UnselectItem();
            }
        });
    }
}

void SettingPanel::FillMissionList() {
    for (const auto [textId, shown] : {std::pair(kQuestsShown, true), {kQuestsHidden, false}}) {
        const auto label = [textId](engine::SceneObject& entry) { LabelWithLangId(entry, textId); };
        AddEntry(_missionItem, _missionViewParent, label, [this, shown] {
            Settings().SetShowMission(shown);
            HideList(_missionView);
            if (const auto group = GroupOf(_missionTab)) {
                group->UnselectItem();
            }
            UpdateMissionText();
        });
    }
}

void SettingPanel::FillGameModeList() {
    for (const auto [textId, high] : {std::pair(kHighGameMode, true), {kLowGameMode, false}}) {
        const auto label = [textId](engine::SceneObject& entry) { LabelWithLangId(entry, textId); };
        AddEntry(_gameModeItem, _gameModeViewParent, label, [this, high] {
            HideList(_gameModeView);
            if (const auto group = GroupOf(_gameModeTab)) {
                group->UnselectItem();
            }
            ApplyGameMode(high);
        });
    }
}

void SettingPanel::ConnectOpeners() {
    ConnectSelected(*_missionBtn, *this, [this] { OpenList(_missionView); });
    ConnectSelected(*_gameModeBtn, *this, [this] { OpenList(_gameModeView); });
    if (_DeleteSDKBtn) {
        _DeleteSDKBtn->Owner().SetActive(MainGame::Instance().SDKType != 0);
        ConnectSelected(*_DeleteSDKBtn, *this, [this] { LogOutOfStore(); });
    }
    if (_YSBtn) {
        ConnectSelected(*_YSBtn, *this,
                        [this] { engine::Service<engine::Platform>().OpenUrl(_policyAddress); });
    }
    if (FPSControlBtn) {
        ConnectSelected(*FPSControlBtn, *this, [] {
            constexpr std::string_view kFpsPanel = "FPSPanel";
            if (GameUI::IsShown(kFpsPanel)) {
                GameUI::Hide(kFpsPanel);
            } else {
                GameUI::Show(kFpsPanel);
            }
        });
    }
}

void SettingPanel::LogOutOfStore() {
    switch (static_cast<Store>(MainGame::Instance().SDKType)) {
        case Store::First:
            TapTapControl::Instance().Logout();
            break;
        case Store::Second:
            SingleDemo::Instance().Release();
            break;
        default:
            return;
    }
    Close(true);
    if (const auto start = GameUI::FindUI<StartPanel>()) {
        start->ReStart();
    }
}

// Lists

void SettingPanel::OpenList(const List& list) {
    if (!list) {
        return;
    }
    _root->UnFocusItem();
    list->Owner().SetActive(true);
    list->FocusFirst();
}

void SettingPanel::HideList(const List& list) {
    if (list) {
        list->UnFocusItem();
        list->Owner().SetActive(false);
    }
}

std::optional<std::pair<SettingPanel::List, SettingPanel::Tab>> SettingPanel::OpenedList() const {
    for (const auto& [list, tab] : {std::pair(_resolutionRatioView, _screenResTab),
                                    {_languageView, _languageTab},
                                    {_frameView, _FrameResTab},
                                    {_missionView, _missionTab},
                                    {_gameModeView, _gameModeTab}}) {
        if (list && list->Owner().IsActiveSelf()) {
            return std::pair(list, tab);
        }
    }
    return std::nullopt;
}

// Showing and going

void SettingPanel::OnShow() {
    PopUI::OnShow();
    const engine::Vec2i stored = Settings().Resolution();
    _currentResolution = stored == engine::Vec2i() ? TheDisplay().Resolution() : stored;
    UpdateCurrentResolution();
}

void SettingPanel::OnEnable() {
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
}

// The settings are kept whenever the panel goes, however that happens, the end of the run too.
void SettingPanel::OnDisable() {
    PopUI::OnDisable();
    RemoveGlobalEvent();
    GameDataManager& data = GameDataManager::Instance();
    data.Save(GameDataType::SettingData);
    data.WriteToFile();
}

// Keys

void SettingPanel::OnKey(const KeyEventData& key) {
    // The credits take every key while they are over the panel.
    if (makeRoleObject) {
        return;
    }
    const bool isMove = key.KeyId == KeyType::Move &&
                        (key.KeyState == KeyState::Down || key.KeyState == KeyState::Press);
    if (key.IsDown(KeyType::CloseSettingPanel)) {
        if (const auto opened = OpenedList()) {
            HideList(opened->first);
            _root->FocusItem(opened->second);
        } else {
            Close(true);
        }
    } else if (isMove && key.Value2.y != 0.0f) {
        OnVerticalMove(key.Value2.y);
    } else if (isMove && key.Value2.x != 0.0f) {
        OnHorizontalMove(key.Value2.x);
    } else if (key.IsDown(KeyType::Trigger)) {
        OnTrigger();
    }
}

void SettingPanel::OnVerticalMove(float direction) {
    if (const auto opened = OpenedList()) {
        opened->first->UseDirectionFocus({0.0f, direction});
        return;
    }
    _root->UseDirectionFocus({0.0f, direction});
    const auto focused = _root->CurrentFocusItem();
    for (const Tab& tab : {_missionTab, _fullScreenTab, _gameModeTab}) {
        if (focused == tab) {
            GroupOf(tab)->FocusSelect();
        }
    }
    if (focused == _screenResTab) {
        GroupOf(_screenResTab)->FocusFirst();
    }
}

void SettingPanel::OnHorizontalMove(float direction) {
    const bool right = direction > 0.0f;
    const auto focused = _root->CurrentFocusItem();
    if (focused == _musicTab || focused == _soundEffectTab) {
        const engine::Ref<engine::Slider>& slider =
            focused == _musicTab ? _musicSlider : _soundEffectSlider;
        slider->SetValue(slider->Value() + (right ? kVolumeStep : -kVolumeStep));
    } else if (focused == _missionTab) {
        StartRoutine(PlayFocusAnimation(right ? _missionRightFocus : _missionLeftFocus));
        _missionView->Owner().SetActive(true);
        _missionView->FocusFirst();
    } else if (focused == _fullScreenTab) {
        StartRoutine(PlayFocusAnimation(right ? _fullScreenRightFocus : _fullScreenLeftFocus));
        SwitchWindow();
    } else if (focused == _gameModeTab) {
        StartRoutine(PlayFocusAnimation(right ? _gameModeTabRightFocus : _gameModeTabLeftFocus));
        _gameModeView->Owner().SetActive(true);
        _gameModeView->FocusFirst();
    } else if (focused && !_navigations.contains(focused->GetInstanceId())) {
        // The buttons below the rows stand side by side.
        _root->UseDirectionFocus({direction, 0.0f});
    }
}

void SettingPanel::OnTrigger() {
    if (const auto opened = OpenedList()) {
        opened->first->SelectFocus(true);
        _root->FocusItem(opened->second);
        return;
    }
    const auto focused = _root->CurrentFocusItem();
    if (!focused) {
        return;
    }
    for (const Tab& tab :
         {_missionTab, _fullScreenTab, _gameModeTab, _screenResTab, _FrameResTab, _languageTab}) {
        if (focused == tab) {
            GroupOf(tab)->SelectFocus(true);
            return;
        }
    }
    // The sliders' rows have nothing to press; every other button presses itself.
    if (focused != _musicTab && focused != _soundEffectTab) {
        _root->SelectFocus(true);
    }
}

}  // namespace game
