/*
 * Connects the quest list to what happens around it: global events, keys, the two buttons and the
 * animators arrive here and lead to the methods that rebuild or move the rows. OnEnable registers
 * the keys and events with the parent, and OnDisable takes the events back by the ids in
 * _listeners. The key hints depend on one global state, which the tip event writes and
 * UpdateOperation reads back once the hint groups have settled.
 */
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
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/dialogue/dialogue_hidden.h"
#include "game/ui/hud/quest_component.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/panels/base_ui.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"

namespace game {

namespace {

constexpr std::string_view kArchivesPanel = "ArchivesPanel";
constexpr std::string_view kRecordPanel = "DialogueRecordPanel";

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
    // A pointer any_cast gives null for a wrong type instead of throwing, and it matches types
    // exactly: {7, true} yields the pair (7, true), {7} is too short, and {7, 1} fails because an
    // int is no bool. Values past the second are ignored.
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
    // This must pick the same host as Listen does, since that host gave out the ids. Swapping in
    // an empty list keeps a second disable from removing an id twice.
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
    // The rows are reviewed before their bars are switched: ReviewRow turns the normal bar on for
    // a row with a percentage and would undo the switch if it ran afterwards.
    UpdateQuest();
    if (!First) {
        // A copy is walked, here and in OnHide, because a row may leave _NowQuest through Forget
        // while the loop runs.
        for (const RowRef& row : std::vector(_NowQuest)) {
            if (row && row->HavePercentage) {
                // The first argument picks the bar, true for the normal one, and the second shows
                // or hides it.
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
    // This is decided once per enabling: a button that becomes usable later gets no listener until
    // the view is enabled again.
    if (IsUsable(_archivesBtn)) {
        Listen(EventList::OnArchivesNewRemoved, [this] { UpdateArchiveNew(); }, true);
    }
    for (const EventList event :
         {EventList::OnQuestAccept, EventList::OnQuestFinish, EventList::OnQuestClear,
          EventList::OnPlayerLoaded, EventList::OnQuestUpdate}) {
        Listen(event, [this] { UpdateQuest(); });
    }
    Listen(EventList::OnLanguageChanged, [this] {
        // New texts can have other heights, so the places are worked out again after the rows are
        // updated, and the hint groups settle once more.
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
            // The code is stored before the hints change, so that UpdateOperation, which hides the
            // groups while they settle, can bring the same one back.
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
    // The key handler sits with the parent and OnDisable does not take it back, so a key can still
    // arrive while the view is off.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // With both keys down the archives win, unless their button is unusable; then the record key
    // still gets its turn.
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

// With three groups, code 1 hides groups 0 and 2 and blinks group 1 in, while 3 or -1 is no index
// and just hides all three. The tab menu's groups are left as they are.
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

// Unlike OnHide, this leaves the rows as they are and only plays another state of the same
// animator.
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

// Each blink takes two frames, so a group settles in 8 frames, or 6 in the short form; three
// groups take 24 or 18, one after another.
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
                    // The group may be destroyed while the routine waits, hence the test after
                    // each frame.
                    if (group) {
                        group->SetActive(shown);
                    }
                }
            }
            if (group) {
                group->SetActive(false);
            }
            // The fader starts again from its full countdown, except in the tab menu, where it
            // stays off.
            if (tips.fader && !IsTab) {
                tips.fader->SetEnabled(true);
                tips.fader->_countdown = tips.fader->countdown;
            }
        }
        // The short form asks for the current hint after every group, so that it need not wait for
        // the last one; the long form asks once, at the end.
        if (shortForm) {
            ControlTip(GameManager::Instance().GetGlobalState(kControlTipState));
        }
    }
    if (!shortForm) {
        ControlTip(GameManager::Instance().GetGlobalState(kControlTipState));
    }
}

// The group must exist on entry, as it is dereferenced before the first test. It goes on, off, on,
// off, on, one step a frame, and so ends shown; if it is destroyed on the way, the routine stops.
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
