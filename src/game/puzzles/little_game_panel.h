#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/core/game_util.h"
#include "game/data/configs/row_id.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/actions/action_list.h"
#include "game/scene/actions/conditions.h"
#include "game/scene/scene_registry.h"
#include "game/ui/panels/pop_ui.h"

namespace engine {
class Animator;
class Button;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class BasePage;
class BasePageController;
struct DialogueConfig;
struct LittleGameCheckConfig;
struct QuestConfig;
struct SceneEventDefineConfig;
class KeyButton;
class QuestComponent;
struct SavedField;
class TemQuestPercentage;
struct KeyEventData;

/// How a puzzle's own quest bar shares its progress with other puzzles, through one global
/// state: not at all, by writing it there on opening, or by taking it from there.
enum class TemQuestType { Single, Base, Add };
void DescribeEnum(engine::Enum<TemQuestType>& type);

/// The base of every puzzle panel. A scene action opens it by the id of its `LittleGameConfig`
/// row (`LittleGamePanel::Open`); the panel keeps its state in the world under that id, runs
/// the designer's lists on creation, on each opening, on success and on closing, drives the level
/// components placed inside it, and decides when it may close.
///
/// A subclass calls the base of every hook it overrides. It makes what it needs once in
/// `OnCreate`, sets its view from its state in `OnInitState` or `OnLoaded`, which run at every
/// opening, and lists the keys that it adds to the record in `SavedFields`.
class LittleGamePanel : public PopUI,
                        public ISaveCallback,
                        public ILoadCallback,
                        public ICustomSave {
public:
    /// Where its close button comes from: the normal one and the one that looks disabled.
    static constexpr std::string_view kCloseButtonPrefab = "UI/Prefabs/CloseButton";
    static constexpr std::string_view kDisabledCloseButtonPrefab = "UI/Prefabs/CloseButton_dis";
    /// Its read and page buttons, and the same for puzzles that use the copy style.
    static constexpr std::string_view kReadButtonPrefab = "UI/Prefabs/RButton";
    static constexpr std::string_view kCopyReadButtonPrefab = "UI/Prefabs/Copy_RButton";
    static constexpr std::string_view kNextButtonPrefab = "UI/Prefabs/NextButton";
    static constexpr std::string_view kCopyNextButtonPrefab = "UI/Prefabs/NextButton_Copy";
    static constexpr std::string_view kPreviousButtonPrefab = "UI/Prefabs/PreviousButton";
    static constexpr std::string_view kCopyPreviousButtonPrefab = "UI/Prefabs/PreviousButton_Copy";
    /// The quest that a puzzle gives, shown inside it.
    static constexpr std::string_view kQuestPrefab = "Prefabs/LittleGameQuest";
    /// The global state through which puzzles share their bar, in ten-thousandths.
    static constexpr int kSharedTemQuestState = 99999991;
    /// Held by every panel's bar for a while after each step, so that no puzzle closes.
    static constexpr int kTemQuestCloseToken = 99999;
    /// The layer on which every opener shows a puzzle.
    static constexpr int kLayer = 6;
    /// The `LittleGameConfig` row of the snooker table.
    static constexpr int kSnookerLittleGame = 7;

    static void Describe(engine::Type<LittleGamePanel>& type);

    /// Shows the puzzle of that `LittleGameConfig` row on `layer`; `finish` is called when its
    /// panel hides or is destroyed. Null, after a warning, for an unknown row or template.
    static engine::Ref<LittleGamePanel> Open(int id, std::function<void()> finish, int layer);

    LittleGamePanel();

    bool UseMask() const override { return !_hideMask; }
    int Layer() const override { return _layer; }
    MaskClickOperationType MaskClickOperation() const override {
        return MaskClickOperationType::None;
    }
    /// Follows the close rules: a refused close leaves it as it is.
    void Close(bool useAnimation) override;

    // The record: the common keys, and the level components inside the panel.
    void OnSaveBefore(CommonData& data) override;
    void OnSaveAfter(CommonData& data) override;
    void OnLoadBefore(const CommonDataPtr& data) override;
    void OnLoadAfter(const CommonDataPtr& data) override;
    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    /// Writes its record into the world, replacing the one there.
    void Save();

    /// Before the show: applies the world's record for `id`, or marks the first opening.
    void PreloadData(int id);
    /// After the show. `finish` is called when the panel hides or is destroyed.
    void Initialize(int id, std::function<void()> finish);

    /// The puzzle's stage. A change calls `OnStateChanged`; the same value does nothing.
    virtual void SetState(int state);
    virtual int GetState() const { return _commonState; }
    virtual bool IsState(int state) const { return state == _commonState; }

    /// Runs the success list (or sends the scene event at once when it has none), and closes
    /// unless the template says otherwise.
    virtual void SuccessEvent();
    virtual void OnTestButton() { SuccessEvent(); }

    virtual void OpenCloseBtn();
    virtual void SetCloseBtn();
    virtual void SetCursorInHandle_Hide() { _hideCursorInHandle = true; }
    virtual void SetCursorInHandle_UnHide() { _hideCursorInHandle = false; }
    virtual void OnCloseBtnClick();
    /// Saves and closes with no rule and no close list.
    virtual void CloseWithoutEvt(bool useAnimation);

    void SetLayer(int layer);
    /// Runs the success list, waits for it, then closes.
    engine::Routine ToSuccessEvent(bool useAnim);
    void PlayPanelAnimation(const std::string& name);
    engine::Routine PlayPanelAnimationSync(std::string name);

    /// While any token is in the set, the close button and the close key do nothing.
    void EnableClose(const engine::Object& token);
    void DisableClose(const engine::Object& token);
    void ForceEnableInput();
    /// Moves the system pointer, in pixels of the window.
    static void SetCursorPos(int x, int y);

    /// The page buttons' handlers: they turn only while input is enabled.
    void NextPage();
    void PreviousPage();
    bool HideCheck() const { return _hideCheck; }
    void SetHideCheck(bool hide);
    engine::Ref<BasePageController> MainPage() const { return _mainPage; }
    engine::Ref<KeyButton> ReadBtn() const { return _readBtn; }
    /// The reading text (a row of `LittleGameCheckConfig`) that the read button opens from now on.
    void SetCurrentReadConfigId(int checkId);
    engine::Ref<KeyButton> NextBtn() const { return _nextBtn; }
    engine::Ref<KeyButton> PreviousBtn() const { return _previousBtn; }
    engine::Ref<QuestComponent> Quest() const { return _quest; }

    int ConfigId() const { return _configId; }
    bool HideCursorInHandle() const { return _hideCursorInHandle; }
    void SetHideCursorInHandle(bool hide) { _hideCursorInHandle = hide; }
    float CurTemQuestPer() const { return _curTemQuestPer; }
    engine::Ref<engine::Button> TestBtn() const { return _testBtn; }
    engine::Ref<engine::Button> CloseBtn() const { return _closeBtn; }
    bool IsLoaded() const { return _isLoaded; }
    /// The panel has shown and takes clicks on its hotspots.
    bool Warking() const { return _warking; }

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnAnimationShow() override;
    void OnShown() override;
    void OnAnimationHide() override;
    void OnHideOrDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The per-frame step. A subclass with a per-frame hook of its own calls it first or last.
    void Update() override;

    /// At the end of `PreloadData`, when the record was applied or a first opening marked.
    virtual void OnInitState() {}
    virtual void OnStateChanged(int /*state*/) {}
    /// Just before the panel saves itself on closing.
    virtual void OnSaving() {}
    virtual void OnLoaded();
    /// The keys that the puzzle adds to the record, written after the base's own.
    virtual std::span<const SavedField> SavedFields() const;

    const SceneRegistry& SceneComponents() const { return _registry; }
    /// For a puzzle that runs its success list itself, without the scene event that
    /// `SuccessEvent` sends in its place when the list is empty.
    const ActionList& SuccessList() const { return _successEvt; }

private:
    /// The key of the page that the record keeps.
    static constexpr std::string_view kPageIndexKey = "index";

    /// The bar's progress as the shared global state holds it, and back.
    static int ToSharedTemQuest(float progress);
    static float SharedTemQuest();

    /// The common keys of every puzzle's record.
    static std::span<const SavedField> BaseFields();

    /// Marks a button that the panel makes for itself as one of its key hints.
    static GameUtil::ObjectRef AsKeyHint(GameUtil::ObjectRef button);

    /// What its template sets that the panel cannot do as asked.
    std::vector<std::string> FindMistakes() const;

    void InitActions();
    void OnUIKey(const KeyEventData& key);
    void CreateCloseButton();
    void ReplaceCloseButton(std::string_view prefab);
    bool MayCloseByHand() const;
    void CloseNow(bool useAnimation);
    engine::Routine ToCloseEvt(bool useAnimation);
    engine::Routine PlayStateAnimation(std::string name, void (LittleGamePanel::*then)());
    engine::Routine ShowGuide();

    // Pages and reading.
    void CreateReadAndPageButtons();
    engine::Ref<KeyButton> MakeButton(const GameUtil::Prefab& own, std::string_view copy,
                                      std::string_view normal, void (LittleGamePanel::*onClick)());
    void OnPageChanged(engine::Ref<BasePage> page);
    void UpdatePageBtn();
    void UpdateReadState();
    void OnRead();
    void SetSavedPage();

    // Quests.
    void LoadTemQuest();
    void OnTemQuestProgress(float step);
    engine::Routine UpdateTemQuest(float target);
    engine::Routine FinishTemQuest();
    void CreateQuestCloseButton();
    void AcceptPanelQuest();
    void RefreshQuest();
    engine::Routine FinishPanelQuest(int questId);

    // The template's.
    bool _hideCheck = false;  ///< Saved too.
    bool _copyCheck = false;  ///< Saved too.
    bool _hideCursorInHandle = false;
    bool _CursorSync = false;
    RowId<DialogueConfig> _guideDialog;
    bool _disableClose = false;         ///< Saved too.
    bool _hideClose = false;            ///< Saved too.
    bool _NeedOpenCloseButton = false;  ///< Saved too.
    bool _hideMask = false;
    std::vector<SceneData> _sceneComponents;
    ActionList _onCreateEvt;
    ActionList _onInitEvt;
    ActionList _successEvt;
    ActionList _closeEvt;
    ConditionGroupDirect _condition;
    RowId<SceneEventDefineConfig> _successEvent;
    engine::Ref<engine::Button> _testBtn;
    bool _useStateOpenClose = false;
    bool _autoClose = true;
    bool _rClose = false;
    bool _isSaved = false;
    RowId<DialogueConfig> _closeDiaId;
    RowId<LittleGameCheckConfig> _checkId;
    GameUtil::Prefab _checkInfo;
    GameUtil::Prefab _previousButtonPrefab;
    GameUtil::Prefab _nextButtonPrefab;
    GameUtil::Prefab _readButtonPrefab;
    bool OpenTemQuest = false;
    engine::Ref<TemQuestPercentage> _TemquestMain;
    TemQuestType QuestType = TemQuestType::Single;
    ActionList TemQuestFinishAction;
    bool OpenQuest = false;
    RowId<QuestConfig> _questId;

    // Saved with the puzzle.
    bool _hasShowGuide = false;
    int _commonState = 0;
    float _curTemQuestPer = 0.0f;
    bool _isCreating = false;

    // Of this instance.
    std::vector<engine::InstanceId> _disableCloseSet;
    engine::Ref<engine::Animator> _panelAnimator;
    CommonDataPtr _commonData;
    SceneRegistry _registry;
    bool _disableSavePage = false;
    int _configId = 0;
    bool _isInitializing = false;
    std::function<void()> _finishCallback;
    int _layer = 6;
    bool _warking = false;
    engine::Ref<engine::Button> _closeBtn;
    bool _doCreateActFlag = false;
    bool _doInitActFlag = false;
    bool _isLoaded = false;
    float CloseTime = 0.8f;  ///< Seconds before the close key is taken; never reset.
    bool IsCreate = false;
    engine::Ref<BasePageController> _mainPage;
    engine::Ref<KeyButton> _readBtn;
    engine::Ref<engine::Animator> _readAnimator;
    engine::Ref<KeyButton> _previousBtn;
    engine::Ref<KeyButton> _nextBtn;
    int _currentReadConfigId = 0;        ///< What the read button opens: a reading text,
    GameUtil::Prefab _currentCheckInfo;  ///< or a panel.
    std::vector<int> _temQuestListeners;
    engine::Ref<QuestComponent> _quest;
    engine::Ref<engine::SceneObject> CloseButton;  ///< Looks disabled while the quest is open.
    engine::RoutineHandle _questFinishing;
};

}  // namespace game
