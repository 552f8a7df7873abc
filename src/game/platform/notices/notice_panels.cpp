/*
 * Drives the notices that interrupt the game until the player answers. NoticePanel gives them
 * their shared behaviour: UI input mode is held from OnEnable to OnDisable, and showing a panel
 * makes sure that something has the focus. Each notice then wires its buttons in OnCreate, after
 * the base has done its part. The answers lead on to the start panel, out of the application, to a
 * web page or to a list of calls set up as data.
 */
#include "game/platform/notices/notice_panels.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "game/boot/main_game.h"
#include "game/core/input/game_input_manager.h"
#include "game/data/saves/game_data_manager.h"
#include "game/data/saves/setting_data.h"
#include "game/platform/tap_tap_control.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/menus/web_page.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

constexpr std::string_view kStartPanel = "StartPanel";

void Quit() {
    engine::Application::Current().Quit();
}

}  // namespace

void NoticePanel::OnEnable() {
    GameInputManager::Instance().SetUIMode();
}

/// Shown again, it answers a key or a pad again.
void NoticePanel::OnShow() {
    FocusUI::OnShow();
    // An item that already has the focus keeps it; the first one is taken only when there is none.
    // A panel without a UINavigation is left alone.
    if (const auto navigation = Owner().GetComponent<UINavigation>();
        navigation && !navigation->CurrentFocusItem()) {
        navigation->FocusFirst();
    }
}

// Undoes the SetUIMode of OnEnable, so the two must stay paired.
void NoticePanel::OnDisable() {
    GameInputManager::Instance().RemoveUIMode();
    FocusUI::OnDisable();
}

void FCMPanelControl_YS::Describe(engine::Type<FCMPanelControl_YS>& type) {
    type.Base<BaseUI>()
        .Field("_button", &FCMPanelControl_YS::_button)
        .Field("_button2", &FCMPanelControl_YS::_button2)
        .Field("_button3", &FCMPanelControl_YS::_button3)
        .Field("_policyAddress", &FCMPanelControl_YS::_policyAddress)
        .Field("_noBrowser", &FCMPanelControl_YS::_noBrowser);
}

void FCMPanelControl_YS::OnCreate() {
    NoticePanel::OnCreate();
    _button->OnClickEvt.Connect(*this, [this] { Agree(); });
    _button2->OnClickEvt.Connect(*this, Quit);
    _button3->OnClickEvt.Connect(*this, [this] { OpenWebPage(_policyAddress, _noBrowser); });
}

// The consent is recorded first, so that Save and then WriteToFile include it. The start panel is
// shown before this one is hidden.
void FCMPanelControl_YS::Agree() {
    SettingData::Instance().SetIsFinishYS();
    GameDataManager::Instance().Save(GameDataType::SettingData);
    GameDataManager::Instance().WriteToFile(GameDataType::SettingData);
    GameUI::Show(kStartPanel);
    GameUI::Hide(kName);
}

void FCMPanelControl_4::Describe(engine::Type<FCMPanelControl_4>& type) {
    type.Base<BaseUI>()
        .Field("_button", &FCMPanelControl_4::_button)
        .Field("_button2", &FCMPanelControl_4::_button2);
}

void FCMPanelControl_4::OnCreate() {
    NoticePanel::OnCreate();
    _button->OnClickEvt.Connect(*this, Quit);
    _button2->OnClickEvt.Connect(*this, [this] { SwitchAccount(); });
}

void FCMPanelControl_4::SwitchAccount() {
    constexpr int kFirstMobileStore = 1;
    // Logging out goes through the control of this one store, so the switch is made only when
    // SDKType is 1. The logout comes before the start panel is shown.
    if (MainGame::Instance().SDKType == kFirstMobileStore) {
        TapTapControl::Instance().Logout();
        GameUI::Show(kStartPanel);
        GameUI::Hide(kName);
    }
}

void FCMPanelControl::Describe(engine::Type<FCMPanelControl>& type) {
    type.Base<BaseUI>()
        .Field("_content", &FCMPanelControl::_content)
        .Field("_title", &FCMPanelControl::_title)
        .Field("_button", &FCMPanelControl::_button)
        .Field("_onDismiss", &FCMPanelControl::_onDismiss);
}

// May be called again for a new message: the texts are replaced, and the last `quit` decides what
// the button does.
void FCMPanelControl::SetText(std::string title, std::string content, bool quit) {
    _title->SetText(std::move(title));
    _content->SetText(std::move(content));
    IsQuit = quit;
}

void FCMPanelControl::OnCreate() {
    NoticePanel::OnCreate();
    _button->OnClickEvt.Connect(*this, [this] {
        // IsQuit is read at the click, not when the button is connected, so a SetText made after
        // OnCreate still counts.
        if (IsQuit) {
            GameManager::Instance().ExitToStartPanel(/*save=*/true, /*exitApp=*/true);
        } else {
            _onDismiss.Invoke();
        }
    });
}

}  // namespace game
