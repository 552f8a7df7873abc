/*
 * Builds the options panel once, on creation: it finds each row's inner navigation, connects the
 * buttons, sets the rows to the stored values and fills the five lists. An opener button shows its
 * list when it is selected, and selecting an entry applies the value, hides the list and updates
 * the row. AddEntry makes the entries of all the lists and records in _entries how to tell whether
 * each stands for the value in use. The handlers share _navigations, reached through GroupOf, and
 * _currentResolution.
 */
#include "engine/assets/template.h"
#include "engine/host/display.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/auto_layout.h"
#include "game/boot/main_game.h"
#include "game/core/events/event_mgr.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/saves/game_data_manager.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/setting_data.h"
#include "game/platform/single_demo.h"
#include "game/platform/tap_tap_control.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/menus/setting_panel.h"
#include "game/ui/menus/setting_values.h"
#include "game/ui/menus/start_panel.h"
#include "game/ui/menus/web_page.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"

namespace game {

namespace {

using namespace setting_values;  // The values that the panel's sources share.

constexpr int kHighFrameRate = 60;
constexpr int kOrdinaryFrameRate = 30;

constexpr int kCreditsLayer = 15;

// Values of MainGame's SDKType as LogOutOfStore reads them: 0, 1 and 2 in this order. The order
// has to stay, because the number is cast straight to the enum.
enum class Store { None, First, Second };

void ShowPanelNamed(std::string_view name) {
    GameUI::Show(name);
}

/// Every localised text of an entry shows that row; a plain one shows the row's text too.
void LabelWithLangId(engine::SceneObject& entry, int id) {
    // Inactive children are included because AddEntry labels an entry before it switches it on.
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

// The signal comes for selecting and for unselecting alike. The action runs for selecting alone,
// so clearing a selection neither opens a list nor applies a value.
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

// Creation

void SettingPanel::OnCreate() {
    PopUI::OnCreate();
    _root = Owner().GetComponent<UINavigation>();
    // The rows' navigations are mapped before anything else here, since RefreshSettingValue
    // already looks one up through GroupOf.
    MapTabs();
    LeaveOutDesktopRows();
    ConnectButtons();
    ConnectTabFocus();
    RefreshSettingValue();
}

// Keyed by the tab's instance id. A row that has no inner navigation gets a null entry, and
// inactive navigations are found too.
void SettingPanel::MapTabs() {
    for (const Tab& tab : {_missionTab, _fullScreenTab, _gameModeTab, _languageTab, _musicTab,
                           _screenResTab, _FrameResTab, _soundEffectTab}) {
        if (tab) {
            _navigations[tab->GetInstanceId()] =
                tab->Owner().GetComponentInChildren<UINavigation>(engine::Inactive::Include);
        }
    }
}

// A phone shows the picture on its whole screen, in its own resolution: there is no window to
// choose, nor a size or a resolution for it. The frame closes up over those rows, and the lists of
// the others, which lie beside their rows, move with them.
void SettingPanel::LeaveOutDesktopRows() {
    if (!GameUtil::IsMobile()) {
        return;
    }
    const std::array<std::pair<List, Tab>, 3> listed{
        {{_missionView, _missionTab}, {_languageView, _languageTab}, {_frameView, _FrameResTab}}};
    // The layout is forced before each reading, or the second could still give the heights from
    // before the rows were hidden. An absent tab counts as 0 both times, which leaves its list
    // where it is.
    const auto heights = [&] {
        engine::LayOutNow(_missionTab->Owner());
        std::vector<float> at;
        for (const auto& [list, tab] : listed) {
            at.push_back(tab ? tab->GetTransform().Position().y : 0.0f);
        }
        return at;
    };
    const std::vector<float> before = heights();
    for (const Tab& tab : {_fullScreenTab, _gameModeTab, _screenResTab}) {
        if (tab) {
            tab->Owner().SetActive(false);
        }
    }
    const std::vector<float> after = heights();
    // A list's catch for the pointer reaches well beyond the screen, so it still covers it.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (const List& list = listed[i].first) {
            // A row that went from 200 to 260 moves its list up by 60.
            list->GetTransform().Translate({0.0f, after[i] - before[i]});
        }
    }
}

// Gives null for an unassigned tab, for one that MapTabs did not map and for a row without a
// navigation of its own, so the callers test the result.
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
            // The data is made anew before the event goes out, so that the listeners find the new
            // state. Saving and writing follow at once and do not wait for the panel to go.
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
        // The tab and the list are copied into the handler, as the loop's tuples are gone by the
        // time of a click. The row's group is unselected too, because its opener acts only on a
        // change to selected.
        ConnectClick(close, *this, [this, tab, list] {
            if (const auto group = GroupOf(tab)) {
                group->UnselectItem();
            }
            HideList(list);
        });
    }
    if (_confirmBtn) {
        // Stores the size in use without touching the display. After SwitchWindow has gone to a
        // window of 1600 by 900 while 1280 by 720 is stored, selecting this button stores 1600 by
        // 900.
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
    // The mode is tested when the button is selected, not when it is connected, since the player
    // can switch between window and full screen while the panel is open.
    ConnectSelected(*_resolutionRatioBtn, *this, [this] {
        if (Settings().IsWindow()) {
            OpenList(_resolutionRatioView);
        }
    });
}

void SettingPanel::ConnectTabFocus() {
    // These three rows clear their inner focus when the row gains the focus and call FocusSelect
    // when it loses it. The five rows below do the reverse: the first inner item is focused with
    // the row and unfocused when the row loses the focus.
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

// Meant to run once, from OnCreate: a second call would add all the list entries again. The rows
// are given their values before the lists are filled, and the lists need no values then, as they
// ask for the one in use through their inUse functions.
void SettingPanel::RefreshSettingValue() {
    const SettingData& settings = Settings();
    if (const auto group = GroupOf(_gameModeTab)) {
        group->SelectItem(settings.IsWindow() ? _windowBtn : _fullScreenBtn);
    }
    // The stored volumes are set silently and before the handlers are connected, so showing them
    // does not count as a change by the player.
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

// Copies the template, labels the copy while it may still be inactive, and then switches it on.
// The template must carry a NavigationButton, whose selection runs onSelect. The inUse function is
// kept, not its present answer, so that it can be asked again after the value has changed.
engine::Ref<NavigationButton> SettingPanel::AddEntry(
    const engine::Ref<engine::SceneObject>& item, const engine::Ref<engine::SceneObject>& parent,
    std::function<void(engine::SceneObject&)> label, std::function<void()> onSelect,
    std::function<bool()> inUse) {
    engine::SceneObject& entry = engine::Instantiate(*item, parent);
    // Numbered from 1 in their order, so that each can be named.
    entry.SetName(fmt::format("{}{}", item->Name(), parent->Children().size() - 1));
    label(entry);
    entry.SetActive(true);
    const engine::Ref<NavigationButton> button = entry.GetComponent<NavigationButton>();
    ConnectSelected(*button, *this, std::move(onSelect));
    _entries.emplace_back(button, std::move(inUse));
    return button;
}

void SettingPanel::FillResolutionList() {
    std::vector<engine::Vec2i> sizes;
    // Repeated sizes are dropped and the first of each keeps its place: 1280 by 720, 1920 by 1080,
    // 1280 by 720 gives two entries in that order.
    for (const engine::Vec2i& size : SettingData::ResolutionArray()) {
        if (std::ranges::find(sizes, size) == sizes.end()) {
            sizes.push_back(size);
        }
    }
    for (const engine::Vec2i& size : sizes) {
        const auto label = [text = ResolutionText(size)](engine::SceneObject& entry) {
            LabelWithText(entry, text);
        };
        AddEntry(
            _resolutionItem, _resolutionParent, label,
            [this, size] {
                SettingData& settings = Settings();
                if (!settings.IsWindow()) {
                    return;
                }
                _currentResolution = size;
                HideList(_resolutionRatioView);
                UpdateCurrentResolution();
                // The stored one may not be the one in use, which the start-up sets.
                if (settings.Resolution() != size || TheDisplay().Resolution() != size) {
                    settings.SetResolution(size);
                    TheDisplay().SetResolution(size, settings.CurrentFullSceneMode());
                }
            },
            [this, size] { return _currentResolution == size; });
    }
}

void SettingPanel::FillLanguageList() {
    for (const LangMgr::Language& language : LangMgr::AllLanguageConfig()) {
        const auto label = [text = language->view_name](engine::SceneObject& entry) {
            LabelWithText(entry, text);
        };
        AddEntry(
            _languageItem, _languageViewParent, label,
            [this, id = language->id] {
                // The language changes before the title is updated, because the title reads the
                // name of the current language.
                LangMgr::ChangeLanguage(id);
                HideList(_languageView);
                if (const auto group = GroupOf(_languageTab)) {
                    group->UnselectItem();
                }
                UpdateLanguageTitle();
                Settings().SetLanguageId(id);
            },
            [id = language->id] { return LangMgr::CurConfig() && LangMgr::CurConfig()->id == id; });
    }
}

void SettingPanel::FillFrameList() {
    for (const auto [textId, high] : {std::pair(kSixtyFrames, true), {kThirtyFrames, false}}) {
        const auto label = [textId](engine::SceneObject& entry) { LabelWithLangId(entry, textId); };
        AddEntry(
            _frameItem, _FrameViewParent, label,
            [this, high] {
                // The setting comes before the title, which reads it. The first entry caps the
                // display at 60 frames and the second at 30.
                Settings().SetHighFrameMode(high);
                TheDisplay().SetFrameCap(high ? kHighFrameRate : kOrdinaryFrameRate);
                UpdateFrameTitle();
                HideList(_frameView);
                if (const auto group = GroupOf(_FrameResTab)) {
                    group->UnselectItem();
                }
            },
            [high] { return Settings().HighFrameMode() == high; });
    }
}

void SettingPanel::FillMissionList() {
    for (const auto [textId, shown] : {std::pair(kQuestsShown, true), {kQuestsHidden, false}}) {
        const auto label = [textId](engine::SceneObject& entry) { LabelWithLangId(entry, textId); };
        AddEntry(
            _missionItem, _missionViewParent, label,
            [this, shown] {
                // Stored before UpdateMissionText, which takes its text from this setting.
                Settings().SetShowMission(shown);
                HideList(_missionView);
                if (const auto group = GroupOf(_missionTab)) {
                    group->UnselectItem();
                }
                UpdateMissionText();
            },
            [shown] { return Settings().ShowMission() == shown; });
    }
}

void SettingPanel::FillGameModeList() {
    for (const auto [textId, high] : {std::pair(kHighGameMode, true), {kLowGameMode, false}}) {
        const auto label = [textId](engine::SceneObject& entry) { LabelWithLangId(entry, textId); };
        AddEntry(
            _gameModeItem, _gameModeViewParent, label,
            [this, high] {
                HideList(_gameModeView);
                if (const auto group = GroupOf(_gameModeTab)) {
                    group->UnselectItem();
                }
                // Applying a mode also goes to full screen and reads the display back, so a choice
                // made in a window changes the window and resolution rows as well.
                ApplyGameMode(high);
            },
            [high] { return Settings().HighGameMode() == high; });
    }
}

void SettingPanel::ConnectOpeners() {
    ConnectSelected(*_missionBtn, *this, [this] { OpenList(_missionView); });
    ConnectSelected(*_gameModeBtn, *this, [this] { OpenList(_gameModeView); });
    if (_DeleteSDKBtn) {
        // With an SDKType of 0 there is no store to log out of, so the button is hidden.
        _DeleteSDKBtn->Owner().SetActive(MainGame::Instance().SDKType != 0);
        ConnectSelected(*_DeleteSDKBtn, *this, [this] { LogOutOfStore(); });
    }
    if (_YSBtn) {
        ConnectSelected(*_YSBtn, *this, [this] { OpenWebPage(_policyAddress, _noBrowser); });
    }
    if (FPSControlBtn) {
        ConnectSelected(*FPSControlBtn, *this, [] {
            constexpr std::string_view kFpsPanel = "FPSPanel";
            // GameUI is asked each time instead of a flag being kept here, so the button still
            // toggles correctly if the panel was shown or hidden elsewhere.
            if (GameUI::IsShown(kFpsPanel)) {
                GameUI::Hide(kFpsPanel);
            } else {
                GameUI::Show(kFpsPanel);
            }
        });
    }
}

// A number other than 1 or 2 returns from the switch, so the panel closes and the start menu
// restarts only after a call to one of the stores.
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
    // The options can also be open without a start menu, in which case there is nothing to
    // restart.
    if (const auto start = GameUI::FindUI<StartPanel>()) {
        start->ReStart();
    }
}

}  // namespace game
