#include "game/ui/menus/start_panel.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/boot/main_game.h"
#include "game/core/camera/game_camera.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/log.h"
#include "game/core/main_context.h"
#include "game/core/sound/sound_mgr.h"
#include "game/data/saves/profile_data.h"
#include "game/effects/parallax.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/small_panels/novice_guide.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

constexpr int kOverwriteQuestion = 1010046;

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
        ProfileData::Instance().CreateData();
        EventMgr::Send(EventList::OnProfileSelectChanged);
        Log::Info("清除数据");
    }
    MainGame::Instance().StartRoutine(StartPanel::StartGame());
}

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

void StartPanel::ReStart() {
    _isShowBtnGroup = false;
    SetShown(_btnGroup, false);
    SetShown(_IconbtnGroup, false);
    if (LoginType() == Store::First) {
        SetShown(_taptapBtn, true);
    } else if (LoginType() == Store::Second) {
        SetShown(_haoyouBtn, true);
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
    if (const auto guide = GameUI::Show<NoviceGuide>()) {
        co_await guide->WaitClose();
    }
    GameManager::Instance().StartWorld(GameManager::kFirstChapter);
}

void StartPanel::OnCreate() {
    PopUI::OnCreate();
    _followCursor = engine::CreateObject("FollowCursor", Owner());
    PrepareLogin();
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
    if (const std::optional<engine::Vec2> point = PointerOnScreen()) {
        _followCursor->GetTransform().SetPosition(
            MainContext::Instance().GameCamera()->ScreenToWorld(*point));
    }
}

void StartPanel::OnDisable() {
    PopUI::OnDisable();
    RemoveGlobalEvent();
}

StartPanel::Store StartPanel::LoginType() {
    return static_cast<Store>(MainGame::Instance().SDKType);
}

// TODO: start the store's SDK, and log in by its button; the mobile stores have no interface yet.
void StartPanel::PrepareLogin() {
    if (LoginType() == Store::First || LoginType() == Store::Second) {
        SetShown(_taptapBtn, LoginType() == Store::First);
        SetShown(_haoyouBtn, LoginType() == Store::Second);
        SetShown(_loginFirstTip, false);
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
        _moveScreen =
            key.KeyState == KeyState::Down || (_moveScreen && key.KeyState != KeyState::Up);
    }
}

std::optional<engine::Vec2> StartPanel::PointerOnScreen() {
    constexpr float kPixelsPerSecond = 2000.0f;
    GameInputManager& input = GameInputManager::Instance();
    if (input.InputMode() == InputModeEnum::KeyboardMouse) {
        return CursorManager::Instance().CurrentCursor() ? std::optional(input.MousePosition())
                                                         : std::nullopt;
    }
    if (_moveScreen) {
        _screenPos += _screenDir * engine::Time::UnscaledDelta() * kPixelsPerSecond;
    }
    _screenPos = glm::clamp(_screenPos, engine::Vec2(), engine::Vec2(engine::Screen::Size()));
    return _screenPos;
}

}  // namespace game
