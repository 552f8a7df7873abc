#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/game_util.h"
#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine

namespace game {

class LangTextMesh;
class NavigationButton;
class UINavigation;

/// The options. Each change takes effect at once; the settings are kept, and every data file
/// written, when the panel goes.
///
/// Its navigation is a column of rows (tabs), each with a small navigation of its own; five rows
/// open a list. The panel moves all of them itself, so none of them hears the keys.
class SettingPanel final : public PopUI {
public:
    static void Describe(engine::Type<SettingPanel>& type);

    SettingPanel() { AnimateWithStates(); }

    bool CanAutoClose() const override { return false; }
    /// Refused while the credits are over it.
    void Close(bool useAnimation) override;

    /// For the pause menu, which has no room for the credits.
    void CloseMakeRole();
    /// Lights an arrow for a moment.
    engine::Routine PlayFocusAnimation(engine::Ref<engine::SceneObject> arrow);

    void UpdateCurrentResolution();
    void UpdateResState();
    void UpdateMissionText();
    void UpdateGameModeText();
    void UpdateFullScreenText();
    void UpdateFrameTitle();
    void UpdateLanguageTitle();

    void SwitchWindow();
    void SwitchMission();
    void SwitchGameMode();
    void SwitchBestGameMode();
    void SwitchBadGameMode();
    void SwitchFrame(int framesPerSecond);

private:
    using Tab = engine::Ref<NavigationButton>;
    using List = engine::Ref<UINavigation>;

    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;
    void OnDisable() override;

    void MapTabs();
    void LeaveOutDesktopRows();
    void ConnectButtons();
    void ConnectTabFocus();
    void RefreshSettingValue();
    void FillResolutionList();
    void FillLanguageList();
    void FillFrameList();
    void FillMissionList();
    void FillGameModeList();
    void ConnectOpeners();

    /// `inUse` says whether the entry stands for the value that is in use now.
    engine::Ref<NavigationButton> AddEntry(const engine::Ref<engine::SceneObject>& item,
                                           const engine::Ref<engine::SceneObject>& parent,
                                           std::function<void(engine::SceneObject&)> label,
                                           std::function<void()> onSelect,
                                           std::function<bool()> inUse);
    /// Opens on the entry of the value in use, or else on the first.
    void OpenList(const List& list);
    void FocusInUse(const List& list);
    void HideList(const List& list);
    /// The first open list in the order resolution, language, frame, mission, game mode.
    std::optional<std::pair<List, Tab>> OpenedList() const;
    engine::Ref<UINavigation> GroupOf(const Tab& tab) const;
    /// The full screen's resolution in a game mode.
    static engine::Vec2i GameModeSize(bool high);
    void ApplyGameMode(bool high);
    /// Makes the display rows and the settings behind them say what the display shows now.
    void TakeDisplayInUse();
    void LogOutOfStore();

    void OnKey(const KeyEventData& key);
    /// Below the last row, the buttons stand in rows of their own: a move goes along a row or
    /// between rows, never from the end of one row to the far end of the next.
    void LinkButtonRows();
    void OnVerticalMove(float direction);
    void OnHorizontalMove(float direction);
    void OnTrigger();

    engine::Ref<UINavigation> _root;

    engine::Ref<NavigationButton> _missionTab;
    engine::Ref<engine::SceneObject> _missionLeftFocus;
    engine::Ref<engine::SceneObject> _missionRightFocus;
    engine::Ref<LangTextMesh> _missionInfo;
    engine::Ref<UINavigation> _missionView;
    engine::Ref<engine::SceneObject> _missionItem;
    engine::Ref<engine::SceneObject> _missionViewParent;
    engine::Ref<NavigationButton> _missionBtn;

    engine::Ref<NavigationButton> _fullScreenTab;
    engine::Ref<engine::SceneObject> _fullScreenLeftFocus;
    engine::Ref<engine::SceneObject> _fullScreenRightFocus;
    engine::Ref<LangTextMesh> _fullScreenInfo;

    engine::Ref<NavigationButton> _gameModeTab;
    engine::Ref<engine::SceneObject> _gameModeTabLeftFocus;
    engine::Ref<engine::SceneObject> _gameModeTabRightFocus;
    engine::Ref<LangTextMesh> _GameModeInfo;
    engine::Ref<UINavigation> _gameModeView;
    engine::Ref<engine::SceneObject> _gameModeItem;
    engine::Ref<engine::SceneObject> _gameModeViewParent;
    engine::Ref<NavigationButton> _gameModeBtn;

    engine::Ref<NavigationButton> _languageTab;
    engine::Ref<engine::Text> _languageInfo;
    engine::Ref<UINavigation> _languageView;
    engine::Ref<engine::SceneObject> _languageItem;
    engine::Ref<engine::SceneObject> _languageViewParent;
    engine::Ref<NavigationButton> _languageBtn;

    engine::Ref<NavigationButton> _screenResTab;
    engine::Ref<engine::CanvasGroup> _resGroup;
    engine::Ref<engine::Text> _resolutionInfo;
    engine::Ref<UINavigation> _resolutionRatioView;
    engine::Ref<engine::SceneObject> _resolutionItem;
    engine::Ref<engine::SceneObject> _resolutionParent;
    engine::Ref<NavigationButton> _resolutionRatioBtn;

    engine::Ref<NavigationButton> _FrameResTab;
    engine::Ref<LangTextMesh> _GameFrameRateInfo;
    engine::Ref<UINavigation> _frameView;
    engine::Ref<engine::SceneObject> _frameItem;
    engine::Ref<engine::SceneObject> _FrameViewParent;
    engine::Ref<NavigationButton> _FrameBtn;

    engine::Ref<NavigationButton> _musicTab;
    engine::Ref<engine::Slider> _musicSlider;
    engine::Ref<NavigationButton> _soundEffectTab;
    engine::Ref<engine::Slider> _soundEffectSlider;

    engine::Ref<NavigationButton> _operationTipsBtn;
    engine::Ref<NavigationButton> _makeRoleButton;
    engine::Ref<NavigationButton> _deleteArchiveBtn;
    engine::Ref<NavigationButton> _DeleteSDKBtn;
    engine::Ref<NavigationButton> _YSBtn;
    engine::Ref<NavigationButton> FPSControlBtn;
    engine::Ref<NavigationButton> _confirmBtn;
    engine::Ref<NavigationButton> _windowBtn;
    engine::Ref<NavigationButton> _fullScreenBtn;
    engine::Ref<NavigationButton> _bestGameModeBtn;
    engine::Ref<NavigationButton> _frameGameModeBtn;

    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _resolutionViewClose;
    engine::Ref<engine::Button> _languageViewClose;
    engine::Ref<engine::Button> _frameViewClose;
    engine::Ref<engine::Button> _missionViewClose;
    engine::Ref<engine::Button> _gameModeViewClose;

    GameUtil::Prefab _makeRolePanel;       ///< The credits.
    std::string _policyAddress;            ///< The privacy policy's page.
    engine::Ref<LangTextMesh> _noBrowser;  ///< Says where the page is, when it cannot be shown.

    std::map<engine::InstanceId, engine::Ref<UINavigation>> _navigations;
    std::vector<std::pair<engine::Ref<NavigationButton>, std::function<bool()>>> _entries;
    engine::Vec2i _currentResolution;
    engine::Ref<engine::SceneObject> makeRoleObject;
};

}  // namespace game
