/*
 * Runs the start menu against offline versions of two stores and judges the outcome by which menu
 * parts are active, by what the store recorded and by the log. A test first provides a store and
 * sets the matching SDKType, then shows the menu, whose start makes the store's first calls. Store
 * answers arrive over later frames, so frames or seconds are run before each look at the result.
 * The fixture owns the menu's template, and the tests reach its parts by the names of its
 * children.
 */
#include "engine/object/describe.h"
#include "game/boot/main_game.h"
#include "game/platform/offline_stores.h"
#include "game/platform/single_demo.h"
#include "game/platform/tap_tap_control.h"
#include "game/ui/menus/start_panel.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre, testing::IsEmpty;

/// A start menu whose parts are the ones that the stores change.
class StoreTest : public WorldTest {
protected:
    // Tip starts active while Menu, Icons, First and Second start inactive, so a test that finds
    // one of them the other way round knows that the code under test switched it. The fields of
    // the menu's own buttons share a single child, Menu/Button, as no test tells them apart.
    StoreTest() {
        WriteResource("UI/StartPanel.yaml", R"(
            components:
              - StartPanel:
                  {_startBtn: Menu/Button, _coroutineBtn: Menu/Button, _loadBtn: Menu/Button,
                   _exitGameBtn: Menu/Button, _optionsBtn: Menu/Button,
                   _chapterSelectionBtn: Menu/Button, _archivesBtn: Menu/Button, _btnGroup: Menu,
                   _IconbtnGroup: Icons, _loginFirstTip: Tip, _taptapBtn: First,
                   _haoyouBtn: Second}
              - UINavigation
            children:
              - name: Menu
                active: false
                components: [Animator: {controller: UI/Kit/Fade}]
                children: [{name: Button, template: UI/Kit/Button}]
              - {name: Icons, active: false, components: [Animator: {controller: UI/Kit/Fade}]}
              - {name: Tip, components: [Animator: {}]}
              - {name: First, template: UI/Kit/Button, active: false}
              - {name: Second, template: UI/Kit/Button, active: false}
        )");
    }

    // Returns the store that the app itself uses, so a test can go on to change its answers and
    // read its records. The account is assigned in both cases: without an argument, nobody is
    // logged in.
    OfflineFirstMobileStore& UseFirstStore(std::optional<std::string> account = {}) {
        auto& store = App().Provide<FirstMobileStore, OfflineFirstMobileStore>();
        store.account = account ? std::optional(FirstMobileStore::Account{*account}) : std::nullopt;
        MainGame::Instance().SDKType = 1;
        return store;
    }

    // The frames let the panel start and a stored account be checked, so that callers can look at
    // the result at once.
    engine::Ref<StartPanel> ShowMenu() {
        const auto menu = GameUI::Show<StartPanel>();
        RunFrames(3);
        return menu;
    }

    // The result of Find is used directly, so the part has to name a child of the template.
    static bool IsActive(const engine::Ref<StartPanel>& menu, std::string_view part) {
        return menu->Owner().Find(part)->IsActiveSelf();
    }
    static bool MenuIsOpen(const engine::Ref<StartPanel>& menu) { return IsActive(menu, "Menu"); }
    // A closed menu alone does not mean that a login is offered: some results of the check leave
    // both the menu and the button off.
    static bool LoginIsOffered(const engine::Ref<StartPanel>& menu) {
        return IsActive(menu, "First") && !MenuIsOpen(menu);
    }
};

TEST_F(StoreTest, AnAccountThatIsLoggedInIsCheckedAtOnceAndItsPassOpensTheMenu) {
    // No login is run in this test, so the one id that is checked must come from the account that
    // the store already held.
    OfflineFirstMobileStore& store = UseFirstStore("union-1");
    const auto menu = ShowMenu();
    EXPECT_THAT(store.checkedUnionIds, ElementsAre("union-1"));
    EXPECT_TRUE(MenuIsOpen(menu));
    EXPECT_FALSE(IsActive(menu, "First") || IsActive(menu, "Tip"));
}

TEST_F(StoreTest, TheStartIsGivenTheGamesKeysAndTheAgeCheckButLogsNeither) {
    // The two values differ, so a mix-up of id and token fails, and neither would turn up in the
    // log by chance.
    constexpr std::string_view kId = "id0secret000000001";
    constexpr std::string_view kToken = "token0secret0000000000000000000000000001";
    MainGame& entry = MainGame::Instance();
    for (const auto [field, value] :
         {std::pair("_storeClientId", kId), {"_storeClientToken", kToken}}) {
        const engine::TypeInfo& type = engine::TypeOf<MainGame>();
        const engine::FieldInfo& setting = *type.FindField(field);
        // The field is set by reflection on the type that declares it, hence the conversion to its
        // owner. This has to come before ShowMenu, whose start hands the values to the store.
        setting.As<std::string>()->Set(engine::Instance::Of(entry).As(setting.Owner()),
                                       std::string(value));
    }
    OfflineFirstMobileStore& store = UseFirstStore("union-5");
    ShowMenu();
    // An assertion, because the lines below dereference both.
    ASSERT_TRUE(store.core && store.compliance);
    EXPECT_EQ(store.initializations, 2);
    EXPECT_EQ(store.core->clientId, kId);
    EXPECT_EQ(store.core->clientToken, kToken);
    EXPECT_EQ(store.core->region, FirstMobileStore::Region::MainlandChina);
    EXPECT_EQ(store.core->language, FirstMobileStore::Language::ChineseSimplified);
    EXPECT_FALSE(store.core->logging);
    EXPECT_TRUE(store.compliance->showSwitchAccount && store.compliance->useAgeRange);
    // That the store's own logging is off says nothing about the game's log, so that is searched
    // as well.
    EXPECT_FALSE(WasLogged(kId) || WasLogged(kToken));
}

TEST_F(StoreTest, ALoginThatFailsOnlyLogsAndOneThatWorksStartsTheCheck) {
    OfflineFirstMobileStore& store = UseFirstStore();
    const auto menu = ShowMenu();
    ASSERT_TRUE(LoginIsOffered(menu));
    TapTapControl& control = TapTapControl::Instance();

    // Each assignment replaces the whole answer, so the cancel does not linger in the error case,
    // nor the error in the successful one.
    store.nextLogin = {.cancelled = true};
    control.StartRoutine(control.Login());
    RunFrames(6);
    EXPECT_TRUE(WasLogged("用户取消登录"));
    store.nextLogin = {.error = "timed out"};
    control.StartRoutine(control.Login());
    RunFrames(6);
    EXPECT_TRUE(WasLogged("登录失败，出现异常：timed out"));
    // After both failures the menu is as it was and no id has gone to the check.
    EXPECT_TRUE(LoginIsOffered(menu));
    EXPECT_THAT(store.checkedUnionIds, IsEmpty());

    store.nextLogin = {.account = FirstMobileStore::Account{"union-2"}};
    control.StartRoutine(control.Login());
    RunFrames(8);
    EXPECT_TRUE(WasLogged("登录成功"));
    EXPECT_THAT(store.scopes, ElementsAre("public_profile"));
    EXPECT_THAT(store.checkedUnionIds, ElementsAre("union-2"));
    EXPECT_TRUE(MenuIsOpen(menu));
}

TEST_F(StoreTest, EachResultOfTheCheckTakesItsStep) {
    struct Case {
        int code;
        bool menu;
        bool login;
        bool loggedOut;
        bool notice;
    };
    OfflineFirstMobileStore& store = UseFirstStore();
    // Codes 1000 and 1001 log out and offer the login again, while 1200 and 9002 offer it with no
    // logout. The three codes with a notice show neither menu nor login. 1234 stands for a code
    // with no step of its own: nothing may change.
    for (const Case& expected : {Case{500, true, false, false, false},
                                 {1000, false, true, true, false},
                                 {1001, false, true, true, false},
                                 {1200, false, true, false, false},
                                 {9002, false, true, false, false},
                                 {1030, false, false, false, true},
                                 {1050, false, false, false, true},
                                 {1100, false, false, false, true},
                                 {1234, false, false, false, false}}) {
        // A logout clears the account, so each round puts it back, and the count restarts so that
        // 1 means a logout in this round.
        store.account = FirstMobileStore::Account{"union-3"};
        store.logouts = 0;
        store.complianceCode = 0;
        const auto menu = ShowMenu();
        store.SendCompliance(expected.code);
        RunFrames(2);
        EXPECT_EQ(MenuIsOpen(menu), expected.menu) << expected.code;
        EXPECT_EQ(IsActive(menu, "First"), expected.login) << expected.code;
        EXPECT_EQ(store.logouts == 1, expected.loggedOut) << expected.code;
        EXPECT_EQ(GameUI::IsShown("FCM/FCM_4"), expected.notice) << expected.code;
        // Without this, the notice of 1100 would still be shown when 1234 expects none. The next
        // round also needs a menu fresh from its template.
        GameUI::DestroyAll();
        RunFrames();
    }
}

TEST_F(StoreTest, ResultsDuringPlayFindNoMenuButStillLogOut) {
    OfflineFirstMobileStore& store = UseFirstStore("union-4");
    // No menu is shown here to start the store, so the test does it before play begins.
    TapTapControl::Instance().ToInit();
    StartGame();
    for (const int code : {500, 1001, 1200}) {
        store.SendCompliance(code);
        RunFrames();
    }
    // Of the three codes only 1001 logs out, which makes one logout in all.
    EXPECT_EQ(store.logouts, 1);
    EXPECT_FALSE(store.account);
    EXPECT_THAT(TakeComplaints(), IsEmpty());
}

TEST_F(StoreTest, TheSecondStoresPassOpensTheMenuOrElseTheOptions) {
    auto& store = App().Provide<SecondMobileStore, OfflineSecondMobileStore>();
    MainGame::Instance().SDKType = 2;
    store.passes = false;
    const auto menu = ShowMenu();
    EXPECT_EQ(store.blackScreenFixes, 1);
    EXPECT_EQ(store.orientation, SecondMobileStore::Orientation::Landscape);
    // Longer than the short delay between a pass and the menu, so a menu still closed here was
    // refused and is not merely late.
    RunSeconds(0.5f);
    EXPECT_TRUE(IsActive(menu, "Second") && !MenuIsOpen(menu));

    store.passes = true;
    // Asks the store again with the same menu still shown, now that it grants the pass.
    SingleDemo::Instance().InitSDK();
    RunFrames(2);
    EXPECT_FALSE(MenuIsOpen(menu)) << "the menu opens a moment after the pass";
    RunSeconds(0.2f);
    EXPECT_TRUE(MenuIsOpen(menu) && !IsActive(menu, "Second"));

    WriteResource("UI/SettingPanel.yaml", "components: [BlankPanel]");
    // The store still grants the pass, but there is no start menu left to open, so the options
    // panel comes up in its place.
    GameUI::DestroyAll();
    RunFrames();
    SingleDemo::Instance().InitSDK();
    RunSeconds(0.3f);
    EXPECT_TRUE(GameUI::IsShown("SettingPanel"));
}

}  // namespace
}  // namespace game
