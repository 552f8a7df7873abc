/*
 * Builds, reviews and stacks the rows of the quest list. UpdateQuest reviews the rows there are
 * and adds the new ones, handing one running y from row to row, which starts at 0 and falls by
 * each row's height. MoveQuest works the places out afresh from _NowQuest and slides the rows
 * there. Quests are finished through QuestMgr, at once from ReviewRow or after a wait in a
 * routine, and that can lead back into UpdateQuest.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/object/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/scene/scene_info.h"
#include "game/ui/hud/quest_component.h"
#include "game/ui/hud/quest_view.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/panels/base_ui.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"

namespace game {

namespace {

/// The room that a row's bar takes below its text.
constexpr float kBarRoom = 30.0f;
/// How far the tab menu indents a sub-quest.
constexpr float kTabIndent = 170.0f;
/// How long a full bar is shown before its quest is finished.
constexpr float kFullBarShown = 1.0f;

/// A quest kept by an older save may have lost its row of the table: it is left out of the list.
std::shared_ptr<const QuestConfig> FindQuestConfig(int questId) {
    auto config = ConfigMgr::Instance().GetConfig<QuestConfig>(questId);
    if (!config) {
        Log::Waring(fmt::format("未找到任务配置,跳过任务ID:{}", questId));
    }
    return config;
}

}  // namespace

void QuestView::UpdateQuest() {
    QuestMgr& quests = QuestMgr::Instance();
    if (quests.IsClear) {
        // The list is emptied before the objects are destroyed, so that nothing finds a dying row
        // in it. Going backwards takes sub-rows first, as they come after their main row and are
        // its children.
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

    // This copy keeps the quests alive and the loops valid while FinishQuest changes the manager's
    // own list.
    const QuestData::List snapshot = quests.CurrentQuestData();
    float y = 0.0f;
    // Finishing a quest here runs this again at once, which may add rows: walk by index.
    for (std::size_t i = 0; i < _NowQuest.size(); ++i) {
        // The ref is copied because a nested run may grow _NowQuest and move its elements.
        ReviewRow(RowRef(_NowQuest[i]), snapshot, y);
    }
    for (const auto& quest : snapshot) {
        // A full quest gets no new row; it is finished a frame later, outside this walk.
        if (quest->Percentage() >= 1.0f) {
            StartRoutine(FinishLater(quest->ID(), true));
            continue;
        }
        // A quest that has a row is passed over along with its sub-quests, which are only added
        // together with their main row.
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
        // all_of is true for an empty list, so without the first test a quest that has no
        // sub-quests would be finished here.
        if (!quest->SubQuest().empty() &&
            std::ranges::all_of(quest->SubQuest(), &QuestData::IsFinish)) {
            QuestMgr::Instance().FinishQuest(quest->ID(), true);
        }
    }
    // FinishQuest may have run UpdateQuest again and the row may be gone by now, so the ref is
    // tested a second time.
    if (!row) {
        return;
    }
    // A sub-row is not closed on its own, since it goes with its main row. A closing row still
    // takes up its room in this pass.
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

// Returns an empty ref and leaves y alone if the config or the template's QuestComponent is
// missing; the caller then adds no sub-rows either. Otherwise y comes back lowered: from 0, a text
// 40 high with _height 20 and a bar gives 0 - 30 - 60 = -90.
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

// Half a gap is given back first, so that the sub-rows sit closer to their main row, and a whole
// one is taken at the end. With _height 20 and y at -60, two sub-rows 30 high land at -50 and -80,
// and y ends at -110 - 20 = -130.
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
        // The row was placed while it was still a child of the list; keeping its world pose leaves
        // it there under its new parent.
        object->SetParent(ObjectRef(main.Owner()), engine::KeepPose::World);
        main.Sub.push_back(row);
        if (sub->IsFinish()) {
            row->ToRight(IsTab);
        }
        y -= RowHeight(*row);
    }
    y -= _height;
}

// A kind outside 0 to 2 leaves the template's look. Each list is checked by itself, so with two
// sprites and kind 2 a part keeps its sprite while the colour can still change.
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

// With _height 20, a main text 40 high and two sub-rows of 30, the main row gets 0, and y falls to
// -60 and rises to -50 for the half gap. The sub-rows get -50 and -80, leaving -110, and a main
// row after them drops by another half gap to -120.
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
        // A main row with sub-rows is known by a child of this very name, so renaming the
        // sub-quest template would lose the half gap.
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
            // The tab menu sets both values to the share, so the bar has no distance left to
            // travel.
            if (IsTab) {
                row->NowPercent = row->TargetPercent = quest->Percentage();
            }
            if (quest->Percentage() >= 1.0f) {
                StartRoutine(FinishWhenShown(quest->ID(), hideUI));
            }
        }
    }
}

void QuestView::AddSpace() {
    GameUtil::CreatePrefab(_space, ObjectRef(_questList->Owner()));
}

// Empty refs are swept out as well, but no object is destroyed here. Because this shrinks
// _NowQuest, loops that call into rows walk a copy or go by index.
void QuestView::Forget(const QuestComponent& row) {
    std::erase_if(_NowQuest, [&](const RowRef& it) {
        return !it || &*it == &row ||
               std::ranges::any_of(row.Sub, [&](const RowRef& sub) { return sub == it; });
    });
}

// Each of the three passes reads the text heights again, so heights that change in the first
// frames after enabling are followed.
engine::Routine QuestView::MoveQuestForAWhile() {
    MoveQuest();
    co_await engine::NextFrame();
    MoveQuest();
    co_await engine::NextFrame();
    MoveQuest();
}

// The wait takes the finishing out of UpdateQuest's loop. The id is passed and not the quest,
// which may be gone by then.
engine::Routine QuestView::FinishLater(int questId, bool hideUI) {
    co_await engine::NextFrame();
    QuestMgr::Instance().FinishQuest(questId, hideUI);
}

engine::Routine QuestView::FinishWhenShown(int questId, bool hideUI) {
    co_await engine::WaitSeconds(kFullBarShown);
    QuestMgr::Instance().FinishQuest(questId, hideUI);
}

}  // namespace game
