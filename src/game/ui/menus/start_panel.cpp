/*
 * Runs the title menu from login to the start of a world. OnCreate starts Prepare, which waits for
 * the login step, then sets which buttons are visible and connects their clicks. The flag
 * _isShowBtnGroup tells the two phases apart: ToStart sets it when the menu opens, ReStart clears
 * it, and OnFocusChanged restores focus only while it is set. Separately, Update moves a hidden
 * follow object to the pointer's place in the world, which the parallax uses as its target.
 */
#include "game/ui/menus/start_panel.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/boot/main_game.h"
#include "game/core/camera/game_camera.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/log.h"
#include "game/core/main_context.h"
#include "game/core/sound/sound_mgr.h"
#include "game/data/saves/profile_data.h"
#include "game/effects/parallax.h"
#include "game/platform/second_mobile_store.h"
#include "game/platform/single_demo.h"
#include "game/platform/tap_tap_control.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/small_panels/novice_guide.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

constexpr int kOverwriteQuestion = 1010046;

// Accepts a null part and does nothing, so optional parts need no check at the call.
void SetShown(engine::Ref<engine::Component> part, bool shown) {
    if (part) {
        part->Owner().SetActive(shown);
    }
}

bool HasProgress() {
    return GameManager::Instance().GetArchivesData().HasAnyItem();
}

void BeginNewGame() {
    if (MainGame::Instance().EnableNewGameClearData()) {
        // The new data is created before the event is sent, so that listeners find the new
        // profile.
        ProfileData::Instance().CreateData();
        EventMgr::Send(EventList::OnProfileSelectChanged);
        Log::Info("清除数据");
    }
    // MainGame runs the routine rather than the panel, since its first step closes the panel.
    MainGame::Instance().StartRoutine(StartPanel::StartGame());
}

// With no autosave there is nothing to overwrite and the game begins at once; otherwise
// BeginNewGame is handed to the confirm panel as its callback.
void AskForNewGame() {
    if (GameManager::Instance().AutoSaveWorldData().empty()) {
        BeginNewGame();
    } else {
        ConfirmPanel::ShowConfirm(kOverwriteQuestion, BeginNewGame);
    }
}

}  // namespace

void StartPanel::Describe(engine::Type<StartPanel>& type) {
    type.Base<PopUI>()
        .Field("_startBtn", &StartPanel::_startBtn)
        .Field("_coroutineBtn", &StartPanel::_coroutineBtn)
        .Field("_loadBtn", &StartPanel::_loadBtn)
        .Field("_exitGameBtn", &StartPanel::_exitGameBtn)
        .Field("_optionsBtn", &StartPanel::_optionsBtn)
        .Field("_chapterSelectionBtn", &StartPanel::_chapterSelectionBtn)
        .Field("_archivesBtn", &StartPanel::_archivesBtn)
        .Field("_parallax", &StartPanel::_parallax)
        .Field("_btnGroup", &StartPanel::_btnGroup)
        .Field("_IconbtnGroup", &StartPanel::_IconbtnGroup)
        .Field("_loginFirstTip", &StartPanel::_loginFirstTip)
        .Field("_taptapBtn", &StartPanel::_taptapBtn)
        .Field("_haoyouBtn", &StartPanel::_haoyouBtn);
}

void StartPanel::ToStart() {
    // Sets the flag and tests its old value in one step, so a second call returns before the
    // "open" animations are played again.
    if (std::exchange(_isShowBtnGroup, true)) {
        return;
    }
    for (const auto& group : {_btnGroup, _IconbtnGroup}) {
        SetShown(group, true);
        group->Play("open");
    }
    SetShown(_loginFirstTip, false);
    SetShown(_taptapBtn, false);
    SetShown(_haoyouBtn, false);
}

// Clearing the flag lets ToStart open the menu again. The focus comes last, because
// FocusLoginButton accepts only a button that is already active. Without a store no login button
// is shown or focused.
void StartPanel::ReStart() {
    _isShowBtnGroup = false;
    SetShown(_btnGroup, false);
    SetShown(_IconbtnGroup, false);
    if (LoginType() == Store::First) {
        SetShown(_taptapBtn, true);
    } else if (LoginType() == Store::Second) {
        SetShown(_haoyouBtn, true);
    }
    FocusLoginButton();
}

void StartPanel::OpenMenu() {
    if (LoginType() == Store::None) {
        ToStart();
    }
}

void StartPanel::RefreshBtn() {
    for (const auto& button : {_archivesBtn, _chapterSelectionBtn, _coroutineBtn, _loadBtn}) {
        SetShown(button, HasProgress());
    }
}

engine::Routine StartPanel::StartGame() {
    if (const auto menu = GameUI::FindUI<StartPanel>()) {
        menu->Close(false);
    }
    // If no guide comes up, there is nothing to wait for and the world starts straight away.
    if (const auto guide = GameUI::Show<NoviceGuide>()) {
        co_await guide->WaitClose();
    }
    GameManager::Instance().StartWorld(GameManager::kFirstChapter);
}

void StartPanel::OnCreate() {
    PopUI::OnCreate();
    // OnShow and Update use this object without a check, so it has to exist before either runs.
    _followCursor = engine::CreateObject("FollowCursor", Owner());
    StartRoutine(Prepare());
}

/// Without a store it does not wait.
engine::Routine StartPanel::Prepare() {
    // The menu's buttons get their click handlers only after this wait, so they do nothing while
    // the login check is still running.
    co_await PrepareLogin();
    RefreshBtn();
    ConnectButtons();
}

void StartPanel::OnEnable() {
    AddGlobalEvent(EventList::OnWorldDataChanged, [this] { RefreshBtn(); });
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
}

void StartPanel::OnShow() {
    constexpr float kHalfHeight = 1.8f;
    PopUI::OnShow();
    // The target is dropped before the camera is placed at the origin, so that the camera has
    // nothing to follow away from there.
    GameCamera::Instance().SetTarget(nullptr);
    const engine::Ref<engine::Camera> camera = MainContext::Instance().GameCamera();
    camera->GetTransform().SetPosition(engine::Vec3());
    camera->SetHalfHeight(kHalfHeight);
    if (_parallax) {
        _parallax->SetCustomTarget(_followCursor->GetTransform());
    }
    SoundMgr::Instance().PlayBackground("event:/BGM/Forest_03");
}

void StartPanel::Update() {
    // Without a point the follow object stays where it last was.
    if (const std::optional<engine::Vec2> point = PointerOnScreen()) {
        _followCursor->GetTransform().SetPosition(
            MainContext::Instance().GameCamera()->ScreenToWorld(*point));
    }
}

void StartPanel::OnFocusChanged() {
    PopUI::OnFocusChanged();
    const auto navigation = Owner().GetComponent<UINavigation>();
    if (!navigation) {
        return;
    }
    if (!Focus()) {
        // Taken while the focus is being lost. It may be null, in which case the first item is
        // focused on return.
        _focusedBefore = navigation->CurrentFocusItem();
        return;
    }
    // Before the menu opens there is no button to restore, and an item that already has the focus
    // keeps it.
    if (!_isShowBtnGroup || navigation->CurrentFocusItem()) {
        return;
    }
    // The remembered item may have become unselectable in the meantime, so it is asked again.
    if (_focusedBefore && _focusedBefore->CanSelect()) {
        navigation->FocusItem(_focusedBefore);
    } else {
        navigation->FocusFirst();
    }
}

void StartPanel::OnDisable() {
    PopUI::OnDisable();
    RemoveGlobalEvent();
}

// The cast relies on the order of Store: 0 is None, 1 is First and 2 is Second. Reordering the
// enum would change which login runs.
StartPanel::Store StartPanel::LoginType() {
    return static_cast<Store>(MainGame::Instance().SDKType);
}

engine::Routine StartPanel::PrepareLogin() {
    if (LoginType() == Store::First) {
        TapTapControl& store = TapTapControl::Instance();
        store.ToInit();
        if (!co_await store.CheckCanLoginAsync()) {
            ShowLoginButton(_taptapBtn);
        }
        // Connected whatever the check returned, because ReStart can show this button later.
        _taptapBtn->OnClickEvt.Connect(*this, [] {
            TapTapControl& control = TapTapControl::Instance();
            control.StartRoutine(control.Login());
        });
    } else if (LoginType() == Store::Second) {
        // The store object may be absent; the SDK is initialised either way.
        if (SecondMobileStore* store = SecondMobileStore::Find()) {
            store->FixBlackScreen();
        }
        SingleDemo::Instance().InitSDK();
        ShowLoginButton(_haoyouBtn);
        _haoyouBtn->OnClickEvt.Connect(*this, [] { SingleDemo::Instance().InitSDK(); });
    }
}

/// Hides the other store's and the hint, and takes the focus, so that a key or a pad logs in.
void StartPanel::ShowLoginButton(engine::Ref<NavigationButton> button) {
    for (const auto& other : {_taptapBtn, _haoyouBtn}) {
        SetShown(other, other == button);
    }
    SetShown(_loginFirstTip, false);
    FocusLoginButton();
}

// Does nothing without a store, without a navigation, or while the button or one of its parents is
// inactive.
void StartPanel::FocusLoginButton() {
    const auto navigation = Owner().GetComponent<UINavigation>();
    const auto button = LoginType() == Store::First    ? _taptapBtn
                        : LoginType() == Store::Second ? _haoyouBtn
                                                       : nullptr;
    if (navigation && button && button->Owner().IsActiveInHierarchy()) {
        navigation->FocusItem(button);
    }
}

void StartPanel::ConnectButtons() {
    _startBtn->OnClickEvt.Connect(*this, AskForNewGame);
    _coroutineBtn->OnClickEvt.Connect(*this, [] { GameManager::Instance().LoadWorld(); });
    _exitGameBtn->OnClickEvt.Connect(*this, [] { engine::Application::Current().Quit(); });
    for (const auto& [button, panel] : {std::pair(_archivesBtn, "ArchivesPanel"),
                                        {_optionsBtn, "SettingPanel"},
                                        {_loadBtn, "DataSelectPanel"},
                                        {_chapterSelectionBtn, "ChapterPanel"}}) {
        // The capture is a pointer to a string literal, which lives as long as the program, so the
        // handler can keep it.
        button->OnClickEvt.Connect(*this, [panel] { GameUI::Show(panel); });
    }
}

void StartPanel::OnKey(const KeyEventData& key) {
    if (LoginType() == Store::None) {
        SetShown(_taptapBtn, false);
        SetShown(_haoyouBtn, false);
        if (key.IsDown(KeyType::AnyKey)) {
            ToStart();
        }
    }
    if (key.KeyId == KeyType::ScreenMove) {
        _screenDir = key.Value2;
        // Down starts the movement, Up ends it, and other states leave it as it was. Down, Press,
        // Up gives true, true, false, while a Press with no Down before it stays false.
        _moveScreen =
            key.KeyState == KeyState::Down || (_moveScreen && key.KeyState != KeyState::Up);
    }
}

// Mouse mode gives the mouse position, or nothing while there is no current cursor. Other modes
// give a position that is kept between frames and moved by the pad.
std::optional<engine::Vec2> StartPanel::PointerOnScreen() {
    constexpr float kPixelsPerSecond = 2000.0f;
    GameInputManager& input = GameInputManager::Instance();
    if (input.InputMode() == InputModeEnum::KeyboardMouse) {
        return CursorManager::Instance().CurrentCursor() ? std::optional(input.MousePosition())
                                                         : std::nullopt;
    }
    if (_moveScreen) {
        // Unscaled time keeps the pointer moving when the game's time is slowed or stopped. A full
        // push to the right for 0.02 seconds adds 40 pixels.
        _screenPos += _screenDir * engine::Time::UnscaledDelta() * kPixelsPerSecond;
    }
    // Clamping the stored position, not just the result, means that pushing against an edge builds
    // up no distance to be undone.
    _screenPos = glm::clamp(_screenPos, engine::Vec2(), engine::Vec2(engine::Screen::Size()));
    return _screenPos;
}

}  // namespace game
