/*
 * Puts panels, cards, effects and tips on the screen, mostly through GameUI or GameUtil. Some
 * actions only show something and are done. Others keep something for OnUpdate to poll: a
 * Completion that the panel sets off when it is finished, or a reference to what was shown. Where
 * nothing could be shown, the chapter card, the comic and the role tip let the wait end at once,
 * so that the list does not hang.
 */
#include "game/mechanisms/actions/overlay_actions.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "game/core/game_util.h"
#include "game/core/main_context.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/presentation_configs.h"
#include "game/dialogue/overlays/cartoon_panel.h"
#include "game/entities/entity_component.h"
#include "game/scene/scene_info.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/screens/chapter_load_panel.h"
#include "game/ui/screens/scene_name.h"
#include "game/ui/screens/transition_panel.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

void SceneNameAction::Describe(engine::Type<SceneNameAction>& type) {
    type.Base<BaseAction>().Field("_id", &SceneNameAction::_id);
}

BaseAction::State SceneNameAction::DoAction() {
    SceneName::Show(_id);
    return State::Success;
}

void ShowChapterLoadingAction::Describe(engine::Type<ShowChapterLoadingAction>& type) {
    type.Base<BaseAction>()
        .Field("_id", &ShowChapterLoadingAction::_id)
        .Field("_setShowTotalTime", &ShowChapterLoadingAction::_setShowTotalTime);
}

BaseAction::State ShowChapterLoadingAction::DoAction() {
    // Begun before the card is shown, so that the callback exists for both branches. It must be
    // called once on either of them, or OnUpdate would report Running for good.
    auto finish = _isFinish.Begin();
    if (const auto card = GameUI::Show(ChapterLoadPanel::NameFor(_id)).As<ChapterLoadPanel>()) {
        card->Initialize(_setShowTotalTime, std::move(finish));
    } else {
        // No panel of that kind came up and nobody else will call this, so the wait is ended here.
        finish();
    }
    return State::Success;
}

void OpenCartoonAction::Describe(engine::Type<OpenCartoonAction>& type) {
    type.Base<BaseAction>().Field("_cartoonPanel", &OpenCartoonAction::_cartoonPanel);
}

BaseAction::State OpenCartoonAction::DoAction() {
    // The same pattern as the chapter card, but the end comes from the comic's close event and not
    // from a set time.
    auto closed = _isEnd.Begin();
    if (const auto comic = GameUI::Show(_cartoonPanel.Get()).As<CartoonPanel>()) {
        comic->OnCloseEvt.Connect(std::move(closed));
    } else {
        // Without a CartoonPanel there is no close event to wait for.
        closed();
    }
    return State::Success;
}

BaseAction::State OpenFilmMask::DoAction() {
    FilmMaskPanel::ShowMask();
    return State::Success;
}

BaseAction::State CloseFilmMask::DoAction() {
    FilmMaskPanel::HideMask();
    return State::Success;
}

void BlackTransitionAction::Describe(engine::Type<BlackTransitionAction>& type) {
    type.Base<BaseAction>()
        .Field("_isOpen", &BlackTransitionAction::_isOpen)
        .Field("_color", &BlackTransitionAction::_color);
}

std::string BlackTransitionAction::ToString() const {
    return _isOpen ? "[黑幕] ==> 开启" : "[黑幕] ==> 关闭";
}

BaseAction::State BlackTransitionAction::DoAction() {
    if (_isOpen) {
        // The panel is kept in _panel for OnUpdate, which waits for its animation. The colour is
        // set on each opening, as the panel may still have that of an earlier one.
        _panel = GameUI::Show<TransitionPanel>();
        _panel->SetColor(_color);
    } else {
        _panel = GameUI::IsShown<TransitionPanel>() ? GameUI::FindUI<TransitionPanel>() : nullptr;
        _panel->Hide();
    }
    return State::Success;
}

BaseAction::State BlackTransitionAction::OnUpdate() {
    // A panel that has gone ends the wait, just as one whose animation is over.
    return RunningWhile(_panel && _panel->IsPlayingAnimation());
}

BaseAction::State ShowThanksPanel::DoAction() {
    GameUI::Show("ThanksPanel");
    return State::Success;
}

BaseAction::State ShowStaffAction::DoAction() {
    GameUI::Show("StaffPanel");
    return State::Success;
}

void CreateUIEffect::Describe(engine::Type<CreateUIEffect>& type) {
    type.Base<BaseAction>().Field("_effect", &CreateUIEffect::_effect);
}

BaseAction::State CreateUIEffect::DoAction() {
    // The effect is placed under the UI root. No reference to it is kept, so this action can
    // neither wait for it nor remove it.
    GameUtil::CreatePrefab(_effect.Get(), MainContext::Instance().UiRoot());
    return State::Success;
}

void UncheckButtonAction::Describe(engine::Type<UncheckButtonAction>& type) {
    type.Base<BaseAction>().Field("_targetButton", &UncheckButtonAction::_targetButton);
}

BaseAction::State UncheckButtonAction::DoAction() {
    // The button is released through the navigation it belongs to, which is asked for the change
    // rather than the button itself.
    _targetButton->Navigation()->UnselectItem(_targetButton, false);
    return State::Success;
}

void RoleTipsAction::Describe(engine::Type<RoleTipsAction>& type) {
    type.Base<BaseAction>()
        .Field("_entity", &RoleTipsAction::_entity)
        .Field("_tipsId", &RoleTipsAction::_tipsId)
        .Field("_isFollow", &RoleTipsAction::_isFollow);
}

std::string RoleTipsAction::ErrorInfo() const {
    // Zero stands for not set in both ids, and the entity is reported first if both are missing.
    return _entity == 0 ? "未设置实体" : _tipsId == 0 ? "未设置提示" : "";
}

BaseAction::State RoleTipsAction::DoAction() {
    // Cleared first, so that a run that returns early below does not wait for the tip of an
    // earlier run.
    _tips = nullptr;
    const auto world = GameManager::Instance().CurrentWorld();
    const auto entity = world ? world->FindEntityInstance(_entity) : nullptr;
    const auto tips = ConfigMgr::Instance().GetConfig<RoleTipsConfig>(_tipsId);
    // An entity that is not in the world, or an id without a config, shows nothing and still
    // succeeds; with _tips null, OnUpdate has nothing to wait for.
    if (!entity || !tips) {
        return State::Success;
    }
    engine::SceneObject& holder = entity->Owner();
    // An optional child that marks where tips go; without it the entity's own object is used.
    const engine::Ref<engine::SceneObject> place = holder.Find("RoleTips");
    if (_isFollow) {
        // Made a child of the entity, so the tip moves with it. The other branch takes only the
        // position at this moment, and the tip stays there when the entity walks on.
        _tips = GameUtil::CreatePrefab(tips->path, place ? place : engine::Ref(holder));
    } else {
        const engine::SceneObject& at = place ? *place : holder;
        _tips = GameUtil::CreatePrefab(tips->path, at.GetTransform().Position());
        // Left standing, it still belongs to the level: a level that is left within the chapter
        // is only destroyed, and must not leave its tips floating in the next.
        if (const auto level = GameManager::Instance().CurrentScene(); _tips && level) {
            _tips->SetParent(&level->Owner());
        }
    }
    return State::Success;
}

}  // namespace game
