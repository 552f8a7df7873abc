/*
 * Drives the first mobile store's login and age check. ToInit starts the SDK and registers a
 * callback; Login or CheckCanLoginAsync then looks for an account and passes its unionId to
 * StartCompliance. The store reports a result code to the callback, and OnCompliance turns it into
 * a start menu step, a log-out or a notice. The store pointer is not kept in a member but looked
 * up when needed.
 */
#include "game/platform/tap_tap_control.h"

#include "engine/object/describe.h"
#include "game/boot/main_game.h"
#include "game/core/log.h"
#include "game/platform/notices/notice_panels.h"
#include "game/ui/menus/start_panel.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

// The age check's results that the game acts on. The store gives them their meanings.
constexpr int kPassed = 500;
constexpr int kLoggedOut = 1000;
constexpr int kSwitchedAccount = 1001;
constexpr int kPlayTimeOver = 1030;
constexpr int kOutsidePlayHours = 1050;
constexpr int kUnderAgeRefused = 1100;
constexpr int kCheckAborted = 1200;
constexpr int kNetworkFailed = 9002;

constexpr std::string_view kLoginScope = "public_profile";

/// Null when the store's SDK is missing, which a build for the store would not be.
FirstMobileStore* Store() {
    FirstMobileStore* store = FirstMobileStore::Find();
    if (!store) {
        Log::Error("第一个移动商店的SDK不存在");
    }
    return store;
}

/// The start menu is there only outside play.
void OnStartPanel(void (StartPanel::*step)()) {
    if (const engine::Ref<StartPanel> menu = GameUI::FindUI<StartPanel>()) {
        ((*menu).*step)();
    }
}

FirstMobileStore::CoreOptions CoreOptions() {
    const MainGame& entry = MainGame::Instance();
    return {.clientId = entry.StoreClientId(),
            .clientToken = entry.StoreClientToken(),
            .logging = false,
            .region = FirstMobileStore::Region::MainlandChina,
            .language = FirstMobileStore::Language::ChineseSimplified};
}

}  // namespace

void TapTapControl::ToInit() {
    StartAsync();
    // Built once and kept, so a repeated ToInit registers the same callback again instead of
    // making another. The Ref is tested at each call, since a result may arrive after this object
    // has gone.
    if (!_complianceCallback) {
        _complianceCallback = [self = engine::Ref<TapTapControl>(this)](int code,
                                                                        const std::string&) {
            if (self) {
                self->OnCompliance(code);
            }
        };
    }
    if (FirstMobileStore* store = Store()) {
        store->RegisterComplianceCallback(_complianceCallback);
    }
}

void TapTapControl::StartAsync() {
    if (FirstMobileStore* store = Store()) {
        store->Initialize(CoreOptions());
        store->Initialize(CoreOptions(), FirstMobileStore::ComplianceOptions{
                                             .showSwitchAccount = true, .useAgeRange = true});
    }
}

engine::Routine TapTapControl::Login() {
    FirstMobileStore* store = Store();
    if (!store) {
        co_return;
    }
    if (const auto account = co_await store->CurrentAccount()) {
        StartCompliance(account->unionId);
        co_return;
    }
    // The store may have gone while the player was asked.
    store = Store();
    if (!store) {
        co_return;
    }
    // The account is looked at first, then the cancel flag, and whatever remains is logged as an
    // error. Only an account leads to the age check; the other two outcomes leave the menu as it
    // is.
    const FirstMobileStore::LoginResult result = co_await store->Login({std::string(kLoginScope)});
    if (result.account) {
        Log::Info("登录成功");
        StartCompliance(result.account->unionId);
    } else if (result.cancelled) {
        Log::Info("用户取消登录");
    } else {
        Log::Info(fmt::format("登录失败，出现异常：{}", result.error));
    }
}

StoreAnswer<bool> TapTapControl::CheckCanLoginAsync() {
    StoreAnswer<bool> answer;
    if (Store()) {
        StartRoutine(CheckAccount(answer));
    } else {
        // Without a store no routine would ever give a value, so the answer is given before it is
        // returned. A caller that awaits it then goes on at once with false.
        answer.Give(false);
    }
    return answer;
}

// The answer is taken by value: the copy lives in the routine's own frame across the wait and
// shares its state with the copy that the caller holds. The check is started before the answer is
// given, so a caller that reads true finds it already requested.
engine::Routine TapTapControl::CheckAccount(StoreAnswer<bool> answer) {
    const auto account = co_await Store()->CurrentAccount();
    if (account) {
        StartCompliance(account->unionId);
    }
    answer.Give(account.has_value());
}

void TapTapControl::Logout() {
    if (FirstMobileStore* store = Store()) {
        store->Logout();
    }
}

void TapTapControl::StartCompliance(const std::string& unionId) {
    if (FirstMobileStore* store = Store()) {
        store->StartCompliance(unionId);
    }
}

// For example, 1001 logs the store's account out and sends the menu back through ReStart, while
// 9002 only does the latter, so that the next Login can still find the account. When no start menu
// is shown, the menu steps do nothing.
void TapTapControl::OnCompliance(int code) {
    switch (code) {
        case kPassed:
            OnStartPanel(&StartPanel::ToStart);
            break;
        case kLoggedOut:
        case kSwitchedAccount:
            Logout();
            OnStartPanel(&StartPanel::ReStart);
            break;
        case kCheckAborted:
        case kNetworkFailed:
            OnStartPanel(&StartPanel::ReStart);
            break;
        case kPlayTimeOver:
        case kOutsidePlayHours:
        case kUnderAgeRefused:
            GameUI::Show(FCMPanelControl_4::kName);
            break;
        default:
            break;
    }
}

}  // namespace game
