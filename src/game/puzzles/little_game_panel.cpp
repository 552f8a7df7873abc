#include "game/puzzles/little_game_panel.h"

#include "engine/animation/animator.h"
#include "engine/host/display.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/ui/controls/button.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/data/records/common_data.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/scene/base_scene_component.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

// The keys of the common part of a puzzle's record.
constexpr std::string_view kHideCheckKey = "_hideCheck";
constexpr std::string_view kCopyCheckKey = "_copyCheck";
constexpr std::string_view kHasShowGuideKey = "_hasShowGuide";
constexpr std::string_view kDisableCloseKey = "_disableClose";
constexpr std::string_view kHideCloseKey = "_hideClose";
constexpr std::string_view kNeedOpenCloseButtonKey = "_NeedOpenCloseButton";
constexpr std::string_view kCommonStateKey = "_commonState";
constexpr std::string_view kCurTemQuestPerKey = "_curTemQuestPer";
constexpr std::string_view kIsCreatingKey = "_isCreating";

constexpr float kGuideInputPause = 0.1f;

}  // namespace

void LittleGamePanel::Describe(engine::Type<LittleGamePanel>& type) {
    type.Base<PopUI>()
        .Field("_hideCheck", &LittleGamePanel::_hideCheck)
        .Field("_copyCheck", &LittleGamePanel::_copyCheck)
        .Field("_hideCursorInHandle", &LittleGamePanel::_hideCursorInHandle)
        .Field("_CursorSync", &LittleGamePanel::_CursorSync)
        .Field("_guideDialog", &LittleGamePanel::_guideDialog)
        .Field("_hasShowGuide", &LittleGamePanel::_hasShowGuide)
        .Field("_disableClose", &LittleGamePanel::_disableClose)
        .Field("_hideClose", &LittleGamePanel::_hideClose)
        .Field("_NeedOpenCloseButton", &LittleGamePanel::_NeedOpenCloseButton)
        .Field("_hideMask", &LittleGamePanel::_hideMask)
        .Field("_sceneComponents", &LittleGamePanel::_sceneComponents)
        .Field("_onCreateEvt", &LittleGamePanel::_onCreateEvt)
        .Field("_onInitEvt", &LittleGamePanel::_onInitEvt)
        .Field("_successEvt", &LittleGamePanel::_successEvt)
        .Field("_closeEvt", &LittleGamePanel::_closeEvt)
        .Field("_condition", &LittleGamePanel::_condition)
        .Field("_successEvent", &LittleGamePanel::_successEvent)
        .Field("_testBtn", &LittleGamePanel::_testBtn)
        .Field("_commonState", &LittleGamePanel::_commonState)
        .Field("_useStateOpenClose", &LittleGamePanel::_useStateOpenClose)
        .Field("_autoClose", &LittleGamePanel::_autoClose)
        .Field("_rClose", &LittleGamePanel::_rClose)
        .Field("_isSaved", &LittleGamePanel::_isSaved)
        .Field("_closeDiaId", &LittleGamePanel::_closeDiaId)
        .Method("SuccessEvent", &LittleGamePanel::SuccessEvent)
        .Method("SetState", &LittleGamePanel::SetState)
        .Method("OpenCloseBtn", &LittleGamePanel::OpenCloseBtn)
        .Method("SetCloseBtn", &LittleGamePanel::SetCloseBtn)
        .Method("SetCursorInHandle_Hide", &LittleGamePanel::SetCursorInHandle_Hide)
        .Method("SetCursorInHandle_UnHide", &LittleGamePanel::SetCursorInHandle_UnHide)
        .Method("CloseWithoutEvt", &LittleGamePanel::CloseWithoutEvt)
        .Method("ForceEnableInput", &LittleGamePanel::ForceEnableInput)
        .Method("SetLayer", &LittleGamePanel::SetLayer)
        .Method("PlayPanelAnimation", &LittleGamePanel::PlayPanelAnimation);
}

LittleGamePanel::LittleGamePanel() {
    AnimateWithStates("open", "close");
}

// Opening.

void LittleGamePanel::OnCreate() {
    IsCreate = true;
    _disableSavePage = true;
    PopUI::OnCreate();
    InitActions();
    for (ActionList* list : {&_onCreateEvt, &_onInitEvt}) {
        list->BindTarget(*this);
        list->OnInitialize();
    }
    if (_testBtn) {
        _testBtn->clicked.Connect(*this, [this] { OnTestButton(); });
    }
    // TODO: the read button, the page buttons and the panel quest's progress.
    _registry = SceneRegistry(Owner(), _sceneComponents);
}

void LittleGamePanel::InitActions() {
    for (ActionList* list : {&_closeEvt, &_successEvt}) {
        list->BindTarget(*this);
        list->OnInitialize();
    }
    // A success list may outlast its panel, which closes as it starts: what it holds and sends
    // must not depend on the panel.
    const Token token(*this);
    const int successEvent = _successEvent;
    _successEvt.OnActionStart().Connect([token] { GameState::DisabledPlayer(token); });
    _successEvt.OnActionEnd().Connect([token, successEvent](bool) {
        EventMgr::Send(EventList::TriggerSceneEvent, successEvent);
        GameState::EnabledPlayer(token);
    });
}

void LittleGamePanel::PreloadData(int id) {
    _commonData = GameManager::Instance().GetLittleGameData(id);
    if (_commonData) {
        CommonData::Load(_commonData, static_cast<ICustomSave&>(*this));
        _curTemQuestPer = _commonData->GetFloat(kCurTemQuestPerKey, 0.0f);
        // TODO: a temporary quest that is not of this puzzle alone reads its progress from the
        // world's states.
    } else {
        _isCreating = true;
        _doCreateActFlag = true;
        // TODO: the panel quest's close button.
    }
    OnInitState();
}

void LittleGamePanel::Initialize(int id, std::function<void()> finish) {
    _finishCallback = std::move(finish);
    _configId = id;
    _isInitializing = true;
    _doInitActFlag = true;
    if (!std::exchange(_hasShowGuide, true) && _guideDialog != 0) {
        DialogueManager::Instance().StartDialogue(_guideDialog, [self = engine::Ref(*this)] {
            if (self) {
                self->OnLoaded();
            }
        });
        StartRoutine(ShowGuide());
    } else {
        OnLoaded();
    }
    // TODO: the page, from the record for a panel that is shown again.
}

engine::Routine LittleGamePanel::ShowGuide() {
    const engine::ScopeExit input = GameState::HoldInput(*this);
    co_await GameUtil::WaitForSeconds(kGuideInputPause);
}

void LittleGamePanel::OnLoaded() {
    if (!std::exchange(IsCreate, false)) {
        _disableSavePage = false;  // Only an instance shown again goes back to its page.
    }
    // TODO: refresh the read button; the temporary quest.
    _isLoaded = true;
    _panelAnimator = Owner().GetComponent<engine::Animator>();
    CreateCloseButton();
}

void LittleGamePanel::OnShow() {
    _warking = false;
    PopUI::OnShow();
    GameState::OnOpenLittleGame(*this);
}

void LittleGamePanel::OnAnimationShow() {
    if (_useStateOpenClose) {
        StartRoutine(
            PlayStateAnimation(fmt::format("open_{}", _commonState), &LittleGamePanel::OnShown));
    } else {
        PopUI::OnAnimationShow();
    }
}

void LittleGamePanel::OnShown() {
    PopUI::OnShown();
    _warking = true;
}

void LittleGamePanel::OnAnimationHide() {
    if (_useStateOpenClose) {
        StartRoutine(
            PlayStateAnimation(fmt::format("close_{}", _commonState), &LittleGamePanel::OnHidden));
    } else {
        PopUI::OnAnimationHide();
    }
}

engine::Routine LittleGamePanel::PlayStateAnimation(std::string name,
                                                    void (LittleGamePanel::*then)()) {
    co_await PlayPanelAnimationSync(std::move(name));
    (this->*then)();
}

void LittleGamePanel::OnEnable() {
    AddGlobalEvent(EventList::SaveLittleGame, [this] { Save(); });
    RegisterUIEvent([this](const KeyEventData& key) { OnUIKey(key); });
}

void LittleGamePanel::OnDisable() {
    PopUI::OnDisable();
    RemoveGlobalEvent();
}

void LittleGamePanel::Update() {
    if (CloseTime >= 0.0f) {
        CloseTime -= engine::Time::Delta();
    }
    GameInputManager& input = GameInputManager::Instance();
    if (_CursorSync && input.InputMode() != InputModeEnum::KeyboardMouse) {
        const engine::Vec2 pointer = input.MousePosition();
        SetCursorPos(static_cast<int>(pointer.x), static_cast<int>(pointer.y));
    }
    if (!GameState::IsEnabledGame()) {
        return;
    }
    if (std::exchange(_isCreating, false)) {
        _registry.CallAll(&BaseSceneComponent::OnCreate);
    }
    if (std::exchange(_isInitializing, false)) {
        _registry.CallAll(&BaseSceneComponent::OnInitialize);
    }
    _registry.CallAll(&BaseSceneComponent::OnUpdate);
    if (!GameState::IsEnabledInput() || !_isLoaded) {
        return;
    }
    if (std::exchange(_doCreateActFlag, false)) {
        _onCreateEvt.DoAction();
        // TODO: accept the panel quest and make its widget.
    }
    if (_doInitActFlag && !_onCreateEvt.IsPlaying()) {
        _doInitActFlag = false;
        _onInitEvt.DoAction();
    }
}

// State and success.

void LittleGamePanel::SetState(int state) {
    if (state != _commonState) {
        _commonState = state;
        OnStateChanged(state);
    }
}

void LittleGamePanel::SuccessEvent() {
    if (_successEvt.HasAction()) {
        _successEvt.DoAction();
    } else {
        EventMgr::Send(EventList::TriggerSceneEvent, _successEvent);
    }
    if (_autoClose) {
        Close(/*useAnimation=*/true);
    }
}

engine::Routine LittleGamePanel::ToSuccessEvent(bool useAnim) {
    _successEvt.DoAction();
    while (_successEvt.IsPlaying()) {
        co_await engine::NextFrame();
    }
    Close(useAnim);
}

void LittleGamePanel::SetLayer(int layer) {
    if (layer != _layer) {
        _layer = layer;
        GameUI::RefreshLayer(*this);
    }
}

void LittleGamePanel::PlayPanelAnimation(const std::string& name) {
    if (_panelAnimator) {
        _panelAnimator->Play(name);
    }
}

engine::Routine LittleGamePanel::PlayPanelAnimationSync(std::string name) {
    if (!_panelAnimator) {
        co_return;
    }
    _panelAnimator->Play(name);
    co_await GameUtil::WaitAnimationEnd(_panelAnimator, std::move(name));
}

void LittleGamePanel::ForceEnableInput() {
    GameState::ForceEnabledInput();
}

void LittleGamePanel::SetCursorPos(int x, int y) {
    engine::Service<engine::Display>().WarpPointer(engine::Vec2(x, y));
}

// Closing.

void LittleGamePanel::Close(bool useAnimation) {
    if (!GameState::IsEnabledCloseLittleGame() || !GameState::IsEnabledInput() ||
        (_NeedOpenCloseButton && _hideClose)) {
        return;
    }
    if (_disableClose) {
        if (_closeDiaId != 0) {
            DialogueManager::Instance().StartDialogue(_closeDiaId);
        }
        return;
    }
    // TODO: refuse, with the close dialogue, while the panel quest's widget is there.
    _warking = false;
    // A close list is always there, if only empty: the panel closes through it, and one that is
    // hidden already closes no further.
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(ToCloseEvt(useAnimation));
    }
}

engine::Routine LittleGamePanel::ToCloseEvt(bool useAnimation) {
    if (_condition.DoCondition()) {
        co_await _closeEvt.YieldDoAction();
    }
    CloseNow(useAnimation);
}

void LittleGamePanel::CloseWithoutEvt(bool useAnimation) {
    CloseNow(useAnimation);
}

void LittleGamePanel::CloseNow(bool useAnimation) {
    if (!_isSaved) {
        OnSaving();
        Save();
    }
    PopUI::Close(useAnimation);
}

void LittleGamePanel::OnHideOrDestroy() {
    GameState::OnCloseLittleGame(*this);
    PopUI::OnHideOrDestroy();
    if (const auto finish = std::exchange(_finishCallback, nullptr)) {
        finish();
    }
    GameState::EnabledPlayer(*this);
    GameState::EnabledInput(*this);
}

void LittleGamePanel::EnableClose(const engine::Object& token) {
    std::erase(_disableCloseSet, token.GetInstanceId());
}

void LittleGamePanel::DisableClose(const engine::Object& token) {
    if (std::ranges::find(_disableCloseSet, token.GetInstanceId()) == _disableCloseSet.end()) {
        _disableCloseSet.push_back(token.GetInstanceId());
    }
}

void LittleGamePanel::OnUIKey(const KeyEventData& key) {
    if (key.IsDown(KeyType::R) && _rClose) {
        Close(/*useAnimation=*/true);
    } else if (key.IsDown(KeyType::CloseLittleGame) && MayCloseByHand() &&
               !DialogueManager::Instance().CurDialog() && CloseTime <= 0.0f && !_hideClose) {
        Close(/*useAnimation=*/true);
    }
}

bool LittleGamePanel::MayCloseByHand() const {
    return _disableCloseSet.empty();
}

void LittleGamePanel::OnCloseBtnClick() {
    if (!_hideClose) {
        Close(/*useAnimation=*/true);
    }
}

void LittleGamePanel::CreateCloseButton() {
    ReplaceCloseButton(_disableClose ? kDisabledCloseButtonPrefab : kCloseButtonPrefab);
}

void LittleGamePanel::OpenCloseBtn() {
    _disableClose = false;
    _hideClose = false;
    ReplaceCloseButton(kCloseButtonPrefab);
}

void LittleGamePanel::SetCloseBtn() {
    _disableClose = true;
    _hideClose = false;
    ReplaceCloseButton(kDisabledCloseButtonPrefab);
}

void LittleGamePanel::ReplaceCloseButton(std::string_view prefab) {
    if (_closeBtn) {
        GameUtil::DestroyObject(_closeBtn->Owner());
    }
    _closeBtn = nullptr;
    const GameUtil::ObjectRef button = GameUtil::CreatePrefab(prefab, Owner());
    if (!button) {
        return;
    }
    button->SetActive(!_hideClose);
    _closeBtn = button->GetComponentInChildren<engine::Button>(engine::Inactive::Include);
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] {
            if (GameState::IsEnabledInput() && MayCloseByHand()) {
                OnCloseBtnClick();
            }
        });
    }
}

// The record.

void LittleGamePanel::Save() {
    const CommonDataPtr record = CommonData::Save(static_cast<ICustomSave&>(*this));
    // TODO: the page index; a shared temporary quest's progress in the world's states.
    if (_curTemQuestPer != 0.0f) {
        Log::Info(fmt::format("保存为{}", _curTemQuestPer), this);
        record->SetValue(kCurTemQuestPerKey, _curTemQuestPer);
    }
    GameManager::Instance().SetLittleGameData(_configId, record);
}

void LittleGamePanel::OnSaveBefore(CommonData& /*data*/) {}

void LittleGamePanel::OnSaveAfter(CommonData& data) {
    _registry.Save(data);
}

void LittleGamePanel::OnLoadBefore(const CommonDataPtr& data) {
    if (data) {
        _registry.Load(*data);
    }
}

void LittleGamePanel::OnLoadAfter(const CommonDataPtr& /*data*/) {}

void LittleGamePanel::Save(CommonData& data) {
    data.SetValue(kHideCheckKey, _hideCheck);
    data.SetValue(kCopyCheckKey, _copyCheck);
    data.SetValue(kHasShowGuideKey, _hasShowGuide);
    data.SetValue(kDisableCloseKey, _disableClose);
    data.SetValue(kHideCloseKey, _hideClose);
    data.SetValue(kNeedOpenCloseButtonKey, _NeedOpenCloseButton);
    data.SetValue(kCommonStateKey, _commonState);
    data.SetValue(kCurTemQuestPerKey, _curTemQuestPer);
    data.SetValue(kIsCreatingKey, _isCreating);
}

void LittleGamePanel::Load(const CommonData& data) {
    _hideCheck = data.GetBool(kHideCheckKey, _hideCheck);
    _copyCheck = data.GetBool(kCopyCheckKey, _copyCheck);
    _hasShowGuide = data.GetBool(kHasShowGuideKey, _hasShowGuide);
    _disableClose = data.GetBool(kDisableCloseKey, _disableClose);
    _hideClose = data.GetBool(kHideCloseKey, _hideClose);
    _NeedOpenCloseButton = data.GetBool(kNeedOpenCloseButtonKey, _NeedOpenCloseButton);
    _commonState = data.GetInt(kCommonStateKey, _commonState);
    _curTemQuestPer = data.GetFloat(kCurTemQuestPerKey, _curTemQuestPer);
    _isCreating = data.GetBool(kIsCreatingKey, _isCreating);
}

}  // namespace game
