#include "game/puzzles/little_game_panel.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/host/display.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_resources.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/overlays/check_panel.h"
#include "game/puzzles/pages/base_page.h"
#include "game/puzzles/pages/base_page_controller.h"
#include "game/scene/base_scene_component.h"
#include "game/ui/hud/quest_component.h"
#include "game/ui/hud/tem_quest_percentage.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"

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

constexpr std::string_view kPageIndexKey = "index";

constexpr float kGuideInputPause = 0.1f;
constexpr float kTemQuestCloseHold = 1.2f;  ///< Real seconds after a step of the bar.
constexpr float kQuestFinishDelay = 1.0f;   ///< Game seconds after the quest is full.
constexpr float kSharedTemQuestScale = 10000.0f;
constexpr engine::Vec2 kQuestPosition{1650.0f, -110.0f};

int ToSharedTemQuest(float progress) {
    return static_cast<int>(progress * kSharedTemQuestScale);
}

float SharedTemQuest() {
    return static_cast<float>(
               GameManager::Instance().GetGlobalState(LittleGamePanel::kSharedTemQuestState)) /
           kSharedTemQuestScale;
}

}  // namespace

void DescribeEnum(engine::Enum<TemQuestType>& type) {
    type.Sequence({"Single", "Base", "Add"});
}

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
        .Field("_checkId", &LittleGamePanel::_checkId)
        .Field("_checkInfo", &LittleGamePanel::_checkInfo)
        .Field("_previousButtonPrefab", &LittleGamePanel::_previousButtonPrefab)
        .Field("_nextButtonPrefab", &LittleGamePanel::_nextButtonPrefab)
        .Field("_readButtonPrefab", &LittleGamePanel::_readButtonPrefab)
        .Field("OpenTemQuest", &LittleGamePanel::OpenTemQuest)
        .Field("_TemquestMain", &LittleGamePanel::_TemquestMain)
        .Field("QuestType", &LittleGamePanel::QuestType)
        .Field("TemQuestFinishAction", &LittleGamePanel::TemQuestFinishAction)
        .Field("OpenQuest", &LittleGamePanel::OpenQuest)
        .Field("_questId", &LittleGamePanel::_questId)
        .Method("NextPage", &LittleGamePanel::NextPage)
        .Method("PreviousPage", &LittleGamePanel::PreviousPage)
        .Method("SetHideCheck", &LittleGamePanel::SetHideCheck)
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
    for (ActionList* list : {&_onCreateEvt, &_onInitEvt, &TemQuestFinishAction}) {
        list->BindTarget(*this);
        list->OnInitialize();
    }
    if (_testBtn) {
        _testBtn->clicked.Connect(*this, [this] { OnTestButton(); });
    }
    CreateReadAndPageButtons();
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
        if (QuestType != TemQuestType::Single) {
            _curTemQuestPer = SharedTemQuest();
        }
    } else {
        _isCreating = true;
        _doCreateActFlag = true;
        if (OpenQuest) {
            CreateQuestCloseButton();
        }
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
    SetSavedPage();
}

engine::Routine LittleGamePanel::ShowGuide() {
    const engine::ScopeExit input = GameState::HoldInput(*this);
    co_await GameUtil::WaitForSeconds(kGuideInputPause);
}

void LittleGamePanel::OnLoaded() {
    if (!std::exchange(IsCreate, false)) {
        _disableSavePage = false;  // Only an instance shown again goes back to its page.
    }
    UpdateReadState();
    _isLoaded = true;
    LoadTemQuest();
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
    // Heard from the enabling on, since a hidden panel hears nothing and is made again at its
    // next showing.
    AddGlobalEvent(EventList::OnQuestProgress, [this](const EventParam& param) {
        int quest = 0;
        bool hideUi = false;
        try {
            if (!GameUtil::GetParams(param, quest, hideUi)) {
                return;
            }
        } catch (const std::bad_any_cast&) {
            return;
        }
        RefreshQuest();
    });
    _temQuestListeners.clear();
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
        if (OpenQuest) {
            AcceptPanelQuest();
        }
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
    if (OpenQuest && _quest) {
        if (_closeDiaId != 0) {
            DialogueManager::Instance().StartDialogue(_closeDiaId);
        }
        return;
    }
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
    const bool closesByR = key.IsDown(KeyType::R) && _rClose;
    const bool closesByHand = key.IsDown(KeyType::CloseLittleGame) && MayCloseByHand() &&
                              !DialogueManager::Instance().CurDialog() && CloseTime <= 0.0f &&
                              !_hideClose;
    if (closesByR || closesByHand) {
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
    // While the panel quest is open its own close button, which looks disabled, stands in for it.
    if (CloseButton && CloseButton->IsActiveSelf() && _closeBtn) {
        _closeBtn->Owner().SetActive(false);
    }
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
    if (_mainPage) {
        record->SetValue(kPageIndexKey, _mainPage->PageIndex());
    }
    if (QuestType != TemQuestType::Single) {
        GameManager::Instance().SetGlobalState(kSharedTemQuestState,
                                               ToSharedTemQuest(_curTemQuestPer));
    }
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

// Pages and reading.

void LittleGamePanel::CreateReadAndPageButtons() {
    _readBtn = MakeButton(_readButtonPrefab, kCopyReadButtonPrefab, kReadButtonPrefab,
                          &LittleGamePanel::OnRead);
    if (_readBtn) {
        _readAnimator = _readBtn->Owner().GetComponent<engine::Animator>();
        _readBtn->Owner().SetActive(false);
    }
    _currentReadConfigId = _checkId;
    _currentCheckInfo = _checkInfo;
    _mainPage = Owner().GetComponentInChildren<BasePageController>(engine::Inactive::Include);
    if (!_mainPage) {
        return;
    }
    _nextBtn = MakeButton(_nextButtonPrefab, kCopyNextButtonPrefab, kNextButtonPrefab,
                          &LittleGamePanel::NextPage);
    _previousBtn = MakeButton(_previousButtonPrefab, kCopyPreviousButtonPrefab,
                              kPreviousButtonPrefab, &LittleGamePanel::PreviousPage);
    _mainPage->OnPageChanged.Connect(*this,
                                     [this](engine::Ref<BasePage> page) { OnPageChanged(page); });
    UpdatePageBtn();
    if (const auto page = _mainPage->GetCurrentPage()) {
        _currentReadConfigId = page->CheckId();
        _currentCheckInfo = page->CheckInfo();
    }
}

engine::Ref<KeyButton> LittleGamePanel::MakeButton(const GameUtil::Prefab& own,
                                                   std::string_view copy, std::string_view normal,
                                                   void (LittleGamePanel::*onClick)()) {
    const GameUtil::ObjectRef object =
        own ? GameUtil::CreatePrefab(own, Owner())
            : GameUtil::CreatePrefab(_copyCheck ? copy : normal, Owner());
    if (!object) {
        return nullptr;
    }
    const auto button = object->GetComponentInChildren<KeyButton>(engine::Inactive::Include);
    if (button) {
        button->OnClickEvt.Connect(*this, [this, onClick] { (this->*onClick)(); });
    }
    return button;
}

void LittleGamePanel::NextPage() {
    if (_mainPage && GameState::IsEnabledInput()) {
        _mainPage->Next();
    }
}

void LittleGamePanel::PreviousPage() {
    if (_mainPage && GameState::IsEnabledInput()) {
        _mainPage->Previous();
    }
}

void LittleGamePanel::OnPageChanged(engine::Ref<BasePage> page) {
    UpdatePageBtn();
    if (page && !_mainPage->DisableRead()) {
        _currentReadConfigId = page->CheckId();
        _currentCheckInfo = page->CheckInfo();
        UpdateReadState();
    }
}

void LittleGamePanel::UpdatePageBtn() {
    if (!_mainPage) {
        return;
    }
    if (_nextBtn) {
        _nextBtn->SetGray(!_mainPage->HasNext());
    }
    if (_previousBtn) {
        _previousBtn->SetGray(!_mainPage->HasPrevious());
    }
}

void LittleGamePanel::SetHideCheck(bool hide) {
    _hideCheck = hide;
    UpdateReadState();
}

void LittleGamePanel::SetCurrentReadConfigId(int checkId) {
    _currentReadConfigId = checkId;
    UpdateReadState();
}

void LittleGamePanel::UpdateReadState() {
    if (!_readBtn) {
        return;
    }
    const bool shown = !_hideCheck && (_currentReadConfigId != 0 || _currentCheckInfo);
    _readBtn->Owner().SetActive(shown);
    if (shown && _readAnimator) {
        _readAnimator->Play("open");
    }
}

void LittleGamePanel::OnRead() {
    if (!GameState::IsEnabledInput()) {
        return;
    }
    if (_currentCheckInfo) {
        GameUI::Show(_currentCheckInfo.Get());
        return;
    }
    if (_currentReadConfigId == 0) {
        return;
    }
    const auto config =
        ConfigMgr::Instance().GetConfig<LittleGameCheckConfig>(_currentReadConfigId);
    if (!config) {
        return;
    }
    if (const auto reader = GameUI::Show<CheckPanel>()) {
        reader->Initialize(*config);
    }
}

void LittleGamePanel::SetSavedPage() {
    if (!_mainPage || _mainPage->PageCount() == 0) {
        return;
    }
    int index = 0;
    if (!_disableSavePage && _commonData) {
        index = _commonData->GetInt(kPageIndexKey, 0);
    }
    // A record from another build of the puzzle may name a page that it no longer has.
    const int last = _mainPage->PageCount() - 1;
    if (index < 0 || index > last) {
        Log::Waring(fmt::format("页码超出范围:{} (共{}页)", index, last + 1), this);
        index = std::clamp(index, 0, last);
    }
    _mainPage->SetPage(index);
}

// The temporary quest.

void LittleGamePanel::LoadTemQuest() {
    if (QuestType == TemQuestType::Add) {
        _curTemQuestPer = SharedTemQuest();
    } else if (QuestType == TemQuestType::Base) {
        Log::Info(fmt::format("{}", _curTemQuestPer), this);
        GameManager::Instance().SetGlobalState(kSharedTemQuestState,
                                               ToSharedTemQuest(_curTemQuestPer));
        Log::Info("初次打开", this);
    }
    if (!OpenTemQuest) {
        return;
    }
    if (_TemquestMain) {
        if (_curTemQuestPer >= 1.0f) {
            // Steps may carry it past the end: it is as full as it can be.
            _TemquestMain->CloseDef();
        } else if (_curTemQuestPer != 0.0f) {
            Log::Info(fmt::format("更新至{}", _curTemQuestPer), this);
            _TemquestMain->RefreshProgressFast(_curTemQuestPer);
            _TemquestMain->Open();
        } else {
            _TemquestMain->Open();
        }
    }
    // An opening of a panel that is shown already hears each step once.
    for (const int listener : std::exchange(_temQuestListeners, {})) {
        RemoveGlobalEvent(listener);
    }
    _temQuestListeners.push_back(
        AddGlobalEvent(EventList::OnTemQuestProgress,
                       EventCallback::Of<float>([this](float step) { OnTemQuestProgress(step); })));
    _temQuestListeners.push_back(AddGlobalEvent(EventList::OnTemQuestFinish, [this] {
        if (Owner().IsActiveInHierarchy()) {
            StartRoutine(FinishTemQuest());
        }
    }));
}

void LittleGamePanel::OnTemQuestProgress(float step) {
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(UpdateTemQuest(_curTemQuestPer + step));
    }
}

engine::Routine LittleGamePanel::UpdateTemQuest(float target) {
    if (_TemquestMain) {
        _TemquestMain->RefreshProgress(target);
    }
    _curTemQuestPer = target;
    // Given back however the wait ends: a step that comes while the panel hides must not leave
    // every puzzle unable to close.
    GameState::DisabledCloseLittleGame(kTemQuestCloseToken);
    const engine::ScopeExit release([] { GameState::EnabledCloseLittleGame(kTemQuestCloseToken); });
    co_await GameUtil::WaitForSeconds(kTemQuestCloseHold);
}

engine::Routine LittleGamePanel::FinishTemQuest() {
    const Token token(*this);
    GameState::DisabledCloseLittleGame(token);
    const engine::ScopeExit release([token] { GameState::EnabledCloseLittleGame(token); });
    co_await TemQuestFinishAction.YieldDoAction();
}

// The panel quest.

void LittleGamePanel::CreateQuestCloseButton() {
    if (CloseButton) {
        return;
    }
    CloseButton = GameUtil::CreatePrefab(kDisabledCloseButtonPrefab, Owner());
    if (!CloseButton) {
        return;
    }
    if (const auto button = CloseButton->GetComponentInChildren<engine::Button>()) {
        button->clicked.Connect(*this, [this] { Close(/*useAnimation=*/true); });
    }
}

void LittleGamePanel::AcceptPanelQuest() {
    QuestMgr::Instance().AcceptQuest(_questId, /*hideUI=*/true, /*haveProgressbar=*/true,
                                     QuestData::questState::Main);
    const GameUtil::ObjectRef widget = GameUtil::CreatePrefab(kQuestPrefab, Owner());
    if (!widget) {
        return;
    }
    _quest = widget->GetComponent<QuestComponent>();
    if (!_quest) {
        return;
    }
    _quest->_Id = _questId;
    widget->SetActive(true);
    if (const auto content = widget->Find("Content")) {
        engine::Ref<LangTextMesh> text = content->GetComponent<LangTextMesh>();
        if (!text) {
            text = content->AddComponent<LangTextMesh>();
        }
        if (const auto config = ConfigMgr::Instance().GetConfig<QuestConfig>(_questId)) {
            text->SetLangId(config->content);
        }
    }
    if (const auto rect = widget->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(kQuestPosition);
    }
    _quest->HavePercentage = true;
    _quest->ControlPercentage(true, true);
    RefreshQuest();
}

void LittleGamePanel::RefreshQuest() {
    if (!OpenQuest || !_quest) {
        return;
    }
    for (const auto& quest : QuestMgr::Instance().CurrentQuestData()) {
        if (!quest || quest->ID() != _quest->_Id) {
            continue;
        }
        _quest->RefreshProgress(quest->Percentage());
        if (quest->Percentage() >= 1.0f && !_questFinishing) {
            _questFinishing = StartRoutine(FinishPanelQuest(quest->ID()));
        }
    }
}

engine::Routine LittleGamePanel::FinishPanelQuest(int questId) {
    co_await GameUtil::WaitForSecondsScale(kQuestFinishDelay);
    QuestMgr::Instance().FinishQuest(questId, /*hideUI=*/true);
    if (_quest) {
        _quest->ToClose(false);
    }
    if (CloseButton) {
        CloseButton->SetActive(false);
    }
    if (_closeBtn && !_hideClose) {
        _closeBtn->Owner().SetActive(true);
    }
}

}  // namespace game
