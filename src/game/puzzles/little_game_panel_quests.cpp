/*
 * Runs two kinds of quest in a puzzle. The tem quest is a progress value that puzzles can share
 * through a global state: LoadTemQuest sets it up and listens for steps and for the finish, which
 * run as routines that hold off closing. The panel quest is taken by AcceptPanelQuest, drawn by a
 * widget that RefreshQuest updates, and ended by FinishPanelQuest, which brings the ordinary close
 * button back in place of the quest's own.
 */
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/hud/quest_component.h"
#include "game/ui/hud/tem_quest_percentage.h"
#include "game/ui/localized/lang_views.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"

namespace game {

namespace {

constexpr float kTemQuestCloseHold = 1.2f;  ///< Real seconds after a step of the bar.
constexpr float kQuestFinishDelay = 1.0f;   ///< Game seconds after the quest is full.
constexpr engine::Vec2 kQuestPosition{1650.0f, -110.0f};

}  // namespace

// Add starts from the shared progress, while Base overwrites the shared value with its own; other
// types leave it alone here. This happens even with OpenTemQuest off, which skips just the bar and
// the listeners.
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
    // Stored before the wait, so that a step arriving during it builds on this one: from 0.2, a
    // step of 0.3 gives 0.5, and a further 0.1 gives 0.6.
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
    // The release holds a copy of the token, so it need not reach back to the panel when the
    // routine ends.
    const engine::ScopeExit release([token] { GameState::EnabledCloseLittleGame(token); });
    co_await TemQuestFinishAction.YieldDoAction();
}

// The button looks disabled but passes clicks to Close, which refuses while OpenQuest and _quest
// are set. A second call keeps the first button.
void LittleGamePanel::CreateQuestCloseButton() {
    if (CloseButton) {
        return;
    }
    CloseButton = AsKeyHint(GameUtil::CreatePrefab(kDisabledCloseButtonPrefab, Owner()));
    if (!CloseButton) {
        return;
    }
    if (const auto button = CloseButton->GetComponentInChildren<engine::Button>()) {
        button->clicked.Connect(*this, [this] { Close(/*useAnimation=*/true); });
    }
}

// The quest is accepted before its widget is made. If the widget fails, the quest stays accepted,
// but RefreshQuest has nothing to update and does not start the finish.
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
    // RefreshQuest finds the quest's data by this id.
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
    // A quest that already has progress shows it at once, and a full one goes straight on to its
    // finish.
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
        // _questFinishing lets one finish start, though more refreshes may come during the delay
        // in FinishPanelQuest.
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
    // CreateCloseButton hid this button in favour of CloseButton; it returns now, unless
    // _hideClose asks for no button.
    if (_closeBtn && !_hideClose) {
        _closeBtn->Owner().SetActive(true);
    }
}

}  // namespace game
