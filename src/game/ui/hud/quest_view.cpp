#include "game/ui/hud/quest_view.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/dialogue_hidden.h"
#include "game/scene/scene_info.h"
#include "game/ui/hud/quest_component.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/panels/base_ui.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"

namespace game {
namespace {

constexpr std::string_view kArchivesPanel = "ArchivesPanel";
constexpr std::string_view kRecordPanel = "DialogueRecordPanel";
/// The room that a row's bar takes below its text.
constexpr float kBarRoom = 30.0f;
/// How far the tab menu indents a sub-quest.
constexpr float kTabIndent = 170.0f;
/// How long a full bar is shown before its quest is finished.
constexpr float kFullBarShown = 1.0f;

void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

bool IsUsable(const engine::Ref<NavigationButton>& button) {
    return button && button->IsActiveAndEnabled();
}

/// Its bar and fader, of which either may be missing.
struct TipGroup {
    explicit TipGroup(engine::SceneObject& group)
        : alpha(group.GetComponent<engine::CanvasGroup>()),
          fader(group.GetComponent<DialogueHidden>()) {}

    engine::Ref<engine::CanvasGroup> alpha;
    engine::Ref<DialogueHidden> fader;
};

/// A quest event's two values, or nothing if it carries something else.
std::optional<std::pair<int, bool>> QuestOf(const EventParam& param) {
    const auto* values = std::any_cast<GameUtil::ParamArray>(&param);
    if (!values || values->size() < 2) {
        return std::nullopt;
    }
    const int* id = std::any_cast<int>(&(*values)[0]);
    const bool* hideUI = std::any_cast<bool>(&(*values)[1]);
    if (!id || !hideUI) {
        return std::nullopt;
    }
    return std::pair(*id, *hideUI);
}

/// A quest kept by an older save may have lost its row of the table: it is left out of the list.
std::shared_ptr<const QuestConfig> FindQuestConfig(int questId) {
    auto config = ConfigMgr::Instance().GetConfig<QuestConfig>(questId);
    if (!config) {
        Log::Waring(fmt::format("未找到任务配置,跳过任务ID:{}", questId));
    }
    return config;
}

}  // namespace

void QuestView::Describe(engine::Type<QuestView>& type) {
    type.Field("_animator", &QuestView::_animator)
        .Field("_mainQuest", &QuestView::_mainQuest)
        .Field("_subQuest", &QuestView::_subQuest)
        .Field("_space", &QuestView::_space)
        .Field("_questList", &QuestView::_questList)
        .Field("_archivesBtn", &QuestView::_archivesBtn)
        .Field("_recordBtn", &QuestView::_recordBtn)
        .Field("_new", &QuestView::_new)
        .Field("_info", &QuestView::_info)
        .Field("_animator2", &QuestView::_animator2)
        .Field("_height", &QuestView::_height)
        .Field("_questSprite", &QuestView::_questSprite)
        .Field("_rightSprite", &QuestView::_rightSprite)
        .Field("_questColor", &QuestView::_questColor)
        .Field("First", &QuestView::First)
        .Field("IsTab", &QuestView::IsTab)
        .Field("Operation", &QuestView::Operation)
        .Field("OperationAll", &QuestView::OperationAll)
        .Method("UpdateQuest", &QuestView::UpdateQuest)
        .Method("MoveQuest", &QuestView::MoveQuest)
        .Method("ControlTip", &QuestView::ControlTip)
        .Method("QuestClose", &QuestView::QuestClose)
        .Method("QuestOpen", &QuestView::QuestOpen)
        .Method("UpdateArchiveNew", &QuestView::UpdateArchiveNew)
        .Method("AddSpace", &QuestView::AddSpace);
}

void QuestView::Awake() {
    if (_archivesBtn) {
        _archivesBtn->OnSelectChangedEvt.Connect(*this, [this](bool selected) {
            if (selected) {
                ShowArchives();
            }
        });
    }
    if (_recordBtn) {
        _recordBtn->OnSelectChangedEvt.Connect(*this, [this](bool selected) {
            if (selected) {
                ShowRecord();
            }
        });
    }
    if (_animator2) {
        _animator2->Play("open");
    }
    if (GameUtil::IsMobile()) {
        SetShown(OperationAll, false);
    }
}

void QuestView::OnEnable() {
    StartRoutine(MoveQuestForAWhile());
    if (const auto parent = Parent()) {
        // Registering again replaces the handler: enabling twice never answers a key twice.
        parent->RegisterUIEvent(*this, [this](const KeyEventData& key) { OnKey(key); });
    }
    ListenOnBehalfOfParent();
    StartRoutine(UpdateOperation(false));
    if (IsTab) {
        RefreshProgress(false);
    }
}

void QuestView::OnDisable() {
    BaseMono& host = Parent() ? static_cast<BaseMono&>(*Parent()) : *this;
    for (const int listener : std::exchange(_listeners, {})) {
        host.RemoveGlobalEvent(listener);
    }
}

void QuestView::Update() {
    if (GameUI::IsShown(kArchivesPanel)) {
        OpenArchive = true;
    } else if (OpenArchive) {
        UpdateArchiveNew();
    }
}

void QuestView::OnShow() {
    UpdateQuest();
    if (!First) {
        for (const RowRef& row : std::vector(_NowQuest)) {
            if (row && row->HavePercentage) {
                row->ControlPercentage(false, true);
                row->ControlPercentage(true, false);
            }
        }
    }
    SubViewUI::OnShow();
    if (_animator) {
        _animator->Play("open");
    }
}

void QuestView::OnHide() {
    for (const RowRef& row : std::vector(_NowQuest)) {
        if (row) {
            row->TabClose();
        }
    }
    if (_animator) {
        _animator->Play("close");
    }
    SubViewUI::OnHide();
}

void QuestView::ListenOnBehalfOfParent() {
    if (IsUsable(_archivesBtn)) {
        Listen(EventList::OnArchivesNewRemoved, [this] { UpdateArchiveNew(); }, true);
    }
    for (const EventList event :
         {EventList::OnQuestAccept, EventList::OnQuestFinish, EventList::OnQuestClear,
          EventList::OnPlayerLoaded, EventList::OnQuestUpdate}) {
        Listen(event, [this] { UpdateQuest(); });
    }
    Listen(EventList::OnLanguageChanged, [this] {
        UpdateQuest();
        MoveQuest();
        if (Owner().IsActiveInHierarchy()) {
            StartRoutine(UpdateOperation(true));
        }
    });
    Listen(EventList::QuestClose, [this] { QuestClose(); });
    Listen(EventList::QuestOpen, [this] { QuestOpen(); });
    Listen(EventList::OnContolTip, [this](const EventParam& param) {
        if (const int* code = std::any_cast<int>(&param)) {
            GameManager::Instance().SetGlobalState(kControlTipState, *code);
            QuestMgr::Instance().SetTips(*code);
            ControlTip(*code);
        }
    });
    Listen(EventList::OnQuestProgress, [this](const EventParam& param) {
        if (const auto quest = QuestOf(param)) {
            RefreshProgress(quest->second);
        }
    });
    if (_animator2) {
        Listen(EventList::SetQuestView, [this](const EventParam& param) {
            if (const bool* shown = std::any_cast<bool>(&param)) {
                _animator2->Play(*shown ? "open" : "close");
            }
        });
    }
}

void QuestView::Listen(EventList event, EventCallback callback, bool useInit) {
    BaseMono& host = Parent() ? static_cast<BaseMono&>(*Parent()) : *this;
    _listeners.push_back(host.AddGlobalEvent(event, std::move(callback), useInit));
}

void QuestView::OnKey(const KeyEventData& key) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (key.IsDown(KeyType::ShowArchive) && IsUsable(_archivesBtn)) {
        ShowArchives();
    } else if (key.IsDown(KeyType::RecordDialog) && IsUsable(_recordBtn)) {
        ShowRecord();
    }
}

void QuestView::ShowArchives() {
    GameUI::Show(kArchivesPanel);
    UpdateArchiveNew();
}

void QuestView::ShowRecord() {
    GameUI::Show(kRecordPanel);
}

void QuestView::UpdateQuest() {
    QuestMgr& quests = QuestMgr::Instance();
    if (quests.IsClear) {
        const std::vector<RowRef> rows = std::exchange(_NowQuest, {});
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (*row) {
                GameUtil::DestroyObject((*row)->Owner());
            }
        }
        _NowQuest.clear();
        quests.IsClear = false;
    }
    UpdateArchiveNew();
    if (_info) {
        const auto level = GameManager::Instance().IsPlaying()
                               ? GameManager::Instance().CurrentScene()
                               : engine::Ref<SceneInfo>();
        _info->SetText(level && level->Config() ? LangMgr::GetValue(level->Config()->title) : "");
    }

    const QuestData::List snapshot = quests.CurrentQuestData();
    float y = 0.0f;
    // Finishing a quest here runs this again at once, which may add rows: walk by index.
    for (std::size_t i = 0; i < _NowQuest.size(); ++i) {
        ReviewRow(RowRef(_NowQuest[i]), snapshot, y);
    }
    for (const auto& quest : snapshot) {
        if (quest->Percentage() >= 1.0f) {
            StartRoutine(FinishLater(quest->ID(), true));
            continue;
        }
        if (std::ranges::any_of(
                _NowQuest, [&](const RowRef& row) { return row && row->_Id == quest->ID(); })) {
            continue;
        }
        if (const RowRef main = AddMainRow(*quest, y); main && !quest->SubQuest().empty()) {
            AddSubRows(*quest, *main, y);
        }
    }
}

void QuestView::ReviewRow(const RowRef& row, const QuestData::List& quests, float& y) {
    if (!row) {
        return;
    }
    bool found = false;
    for (const auto& quest : quests) {
        found = found || quest->ID() == row->_Id;
        for (const auto& sub : quest->SubQuest()) {
            if (sub->ID() == row->_Id) {
                found = true;
                if (sub->IsFinish()) {
                    row->ToRight(IsTab);
                }
            }
        }
        if (!quest->SubQuest().empty() &&
            std::ranges::all_of(quest->SubQuest(), &QuestData::IsFinish)) {
            QuestMgr::Instance().FinishQuest(quest->ID(), true);
        }
    }
    if (!row) {
        return;
    }
    if (!found && !row->IsSubQuest) {
        row->ToClose(IsTab);
    }
    row->_TargetPosition = {0.0f, y};
    y -= RowHeight(*row);
    if (row->HavePercentage) {
        row->ControlPercentage(true, true);
        row->ControlPercentage(false, false);
        y -= kBarRoom;
    }
}

QuestView::RowRef QuestView::AddMainRow(const QuestData& quest, float& y) {
    const auto config = FindQuestConfig(quest.ID());
    if (!config) {
        return {};
    }
    const ObjectRef object = GameUtil::CreatePrefab(_mainQuest, ObjectRef(_questList->Owner()));
    const RowRef row = object ? object->GetComponent<QuestComponent>() : RowRef();
    if (!row) {
        Log::Error("任务条目模板缺少QuestComponent", this);
        if (object) {
            GameUtil::DestroyObject(object);
        }
        return {};
    }
    object->SetActive(true);
    if (const auto content = row->Content()) {
        content->Owner().GetOrAddComponent<LangTextMesh>().SetLangId(config->content);
    }
    row->Rect().SetAnchoredPosition({0.0f, y});
    if (IsTab) {
        row->CloseFinish();
    }
    Paint(*row, static_cast<int>(quest.QuestState()));
    _NowQuest.push_back(row);
    row->_Id = quest.ID();
    row->_TargetPosition = {0.0f, y};
    row->questView = *this;
    row->HavePercentage = quest.HavePercentage();
    if (row->HavePercentage) {
        row->ControlPercentage(true, true);
        row->ControlPercentage(false, false);
        row->InitProgress(quest.Percentage());
        y -= kBarRoom;
    } else {
        for (const bool normal : {true, false}) {
            row->ControlPercentage(normal, false);
        }
    }
    y -= RowHeight(*row);
    return row;
}

void QuestView::AddSubRows(const QuestData& quest, QuestComponent& main, float& y) {
    y += _height * 0.5f;
    for (const auto& sub : quest.SubQuest()) {
        const auto config = FindQuestConfig(sub->ID());
        if (!config) {
            continue;
        }
        const ObjectRef object = GameUtil::CreatePrefab(_subQuest, ObjectRef(_questList->Owner()));
        const RowRef row = object ? object->GetComponent<QuestComponent>() : RowRef();
        if (!row) {
            Log::Error("子任务条目模板缺少QuestComponent", this);
            if (object) {
                GameUtil::DestroyObject(object);
            }
            return;
        }
        object->SetActive(true);
        if (sub->IsFinish()) {
            row->ToRight(IsTab);
        }
        const int textId = config->content;
        if (const auto text =
                object->GetComponentInChildren<engine::Text>(engine::Inactive::Include)) {
            text->SetText(LangMgr::GetValue(textId));
            text->Owner().GetOrAddComponent<LangTextMesh>().SetLangId(textId);
        }
        const float x = IsTab ? kTabIndent : 0.0f;
        row->Rect().SetAnchoredPosition({x, y});
        _NowQuest.push_back(row);
        row->_Id = sub->ID();
        row->_TargetPosition = {x, y};
        row->questView = *this;
        object->SetParent(ObjectRef(main.Owner()), engine::KeepPose::World);
        main.Sub.push_back(row);
        if (sub->IsFinish()) {
            row->ToRight(IsTab);
        }
        y -= RowHeight(*row);
    }
    y -= _height;
}

void QuestView::Paint(QuestComponent& row, int kind) {
    if (kind < 0 || kind >= kKinds) {
        return;
    }
    const auto paint = [&](std::string_view child, const auto& sprites) {
        if (static_cast<std::size_t>(kind) >= sprites.size()) {
            return;
        }
        if (const ObjectRef part = row.Owner().Find(child)) {
            if (const auto image = part->GetComponent<engine::UiImage>()) {
                image->SetSprite(sprites[kind]);
            }
        }
    };
    paint("Image", _questSprite);
    paint("Right", _rightSprite);
    paint("Right_Add", _rightSprite);
    if (const auto content = row.Content();
        content && static_cast<std::size_t>(kind) < _questColor.size()) {
        content->SetColor(_questColor[kind]);
    }
}

float QuestView::RowHeight(const QuestComponent& row) const {
    return row.IsSubQuest ? row.TextHeight() : row.TextHeight() + _height;
}

void QuestView::MoveQuest() {
    float y = 0.0f;
    const std::vector<RowRef> rows = _NowQuest;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowRef& row = rows[i];
        if (!row) {
            continue;
        }
        if (i > 0 && rows[i - 1] && rows[i - 1]->IsSubQuest && !row->IsSubQuest) {
            y -= _height * 0.5f;
        }
        row->_TargetPosition = {0.0f, y};
        y -= RowHeight(*row) + (row->HavePercentage ? kBarRoom : 0.0f);
        if (row->Owner().Find("SubQuest(Clone)")) {
            y += _height * 0.5f;
        }
    }
    const float seconds = IsTab ? 0.01f : 0.5f;
    for (const RowRef& row : rows) {
        if (row) {
            row->ToPosition(row->_TargetPosition.x, row->_TargetPosition.y, seconds);
        }
    }
}

void QuestView::RefreshProgress(bool hideUI) {
    for (const RowRef& row : std::vector(_NowQuest)) {
        if (!row || !row->HavePercentage) {
            continue;
        }
        for (const auto& quest : QuestMgr::Instance().CurrentQuestData()) {
            if (quest->ID() != row->_Id) {
                continue;
            }
            row->RefreshProgress(quest->Percentage());
            if (IsTab) {
                row->NowPercent = row->TargetPercent = quest->Percentage();
            }
            if (quest->Percentage() >= 1.0f) {
                StartRoutine(FinishWhenShown(quest->ID(), hideUI));
            }
        }
    }
}

void QuestView::ControlTip(int tipscode) {
    engine::LogInfo("切换至{}号", tipscode);
    if (IsTab) {
        return;
    }
    for (std::size_t i = 0; i < Operation.size(); ++i) {
        if (static_cast<int>(i) != tipscode) {
            SetShown(Operation[i], false);
        }
    }
    if (tipscode >= 0 && static_cast<std::size_t>(tipscode) < Operation.size() &&
        Operation[tipscode] && Owner().IsActiveInHierarchy()) {
        StartRoutine(BlinkIn(Operation[tipscode]));
    }
}

void QuestView::QuestClose() {
    if (_animator) {
        _animator->Play("hide");
    }
}

void QuestView::QuestOpen() {
    if (_animator) {
        _animator->Play("display");
    }
}

void QuestView::UpdateArchiveNew() {
    SetShown(_new, GameManager::Instance().GetArchivesData().HasNew());
}

void QuestView::AddSpace() {
    GameUtil::CreatePrefab(_space, ObjectRef(_questList->Owner()));
}

void QuestView::Forget(const QuestComponent& row) {
    std::erase_if(_NowQuest, [&](const RowRef& it) {
        return !it || &*it == &row ||
               std::ranges::any_of(row.Sub, [&](const RowRef& sub) { return sub == it; });
    });
}

engine::Routine QuestView::MoveQuestForAWhile() {
    MoveQuest();
    co_await engine::NextFrame();
    MoveQuest();
    co_await engine::NextFrame();
    MoveQuest();
}

engine::Routine QuestView::FinishLater(int questId, bool hideUI) {
    co_await engine::NextFrame();
    QuestMgr::Instance().FinishQuest(questId, hideUI);
}

engine::Routine QuestView::FinishWhenShown(int questId, bool hideUI) {
    co_await engine::WaitSeconds(kFullBarShown);
    QuestMgr::Instance().FinishQuest(questId, hideUI);
}

engine::Routine QuestView::UpdateOperation(bool shortForm) {
    const int blinks = shortForm ? 3 : 4;
    for (const ObjectRef& group : std::vector(Operation)) {
        if (group) {
            TipGroup tips(*group);
            if (tips.fader) {
                tips.fader->SetEnabled(false);
            }
            if (tips.alpha) {
                tips.alpha->SetAlpha(0.0f);
            }
            group->SetActive(false);
            // Showing it a few times over lets its layout settle while it cannot be seen.
            for (int i = 0; i < blinks; ++i) {
                for (const bool shown : {true, false}) {
                    co_await engine::NextFrame();
                    if (group) {
                        group->SetActive(shown);
                    }
                }
            }
            if (group) {
                group->SetActive(false);
            }
            if (tips.fader && !IsTab) {
                tips.fader->SetEnabled(true);
                tips.fader->_countdown = tips.fader->countdown;
            }
        }
        if (shortForm) {
            ControlTip(GameManager::Instance().GetGlobalState(kControlTipState));
        }
    }
    if (!shortForm) {
        ControlTip(GameManager::Instance().GetGlobalState(kControlTipState));
    }
}

engine::Routine QuestView::BlinkIn(ObjectRef group) {
    constexpr float kFaderDelay = 0.5f;
    TipGroup tips(*group);
    if (tips.alpha) {
        tips.alpha->SetAlpha(0.0f);
    }
    if (tips.fader) {
        tips.fader->_countdown = kFaderDelay;
    }
    for (const bool shown : {true, false, true, false, true}) {
        if (!group) {
            co_return;
        }
        group->SetActive(shown);
        co_await engine::NextFrame();
    }
}

}  // namespace game
