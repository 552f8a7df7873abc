/*
 * Keeps language-dependent objects in step with LangMgr. LangComponent calls Refresh on enabling,
 * on a language change and on a new id; each subclass then uses the text of its row as the name of
 * what to load or create.
 */
#include "game/core/language/lang_resources.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"

namespace game {

void LangComponent::Describe(engine::Type<LangComponent>& type) {
    type.Field("_langId", &LangComponent::_langId);
}

void LangComponent::SetLangId(int id) {
    if (std::exchange(_langId, id) != id) {
        Refresh();
    }
}

void LangComponent::OnEnable() {
    AddGlobalEvent(EventList::OnLanguageChanged, [this] { Refresh(); });
    Refresh();
}

void LangComponent::OnDisable() {
    RemoveGlobalEvent();
}

void LangAnimator::Refresh() {
    const engine::Ref<engine::Animator> animator = Owner().GetComponent<engine::Animator>();
    // Read before the controller is replaced, so that Play can resume the same state at the same
    // point.
    const engine::AnimatorState playing = animator->CurrentState();
    animator->SetController(
        engine::Resources().Load<engine::AnimatorController>(LangMgr::GetValue(LangId())));
    animator->Play(playing.name, 0, playing.normalizedTime);
}

void LangPrefab::Describe(engine::Type<LangPrefab>& type) {
    // Registering the base brings in `_langId` as well.
    type.Base<LangComponent>().Field("_resetPosition", &LangPrefab::_resetPosition);
}

void LangPrefab::Refresh() {
    // The previous copy goes first, so refreshes do not pile up children.
    engine::Destroy(_instance);
    _instance = GameUtil::CreatePrefab(LangMgr::GetValue(LangId()), Owner());
    if (_instance && _resetPosition) {
        _instance->GetTransform().SetLocalPosition(engine::Vec3(0.0f));
        _instance->GetTransform().SetLocalScale(engine::Vec3(1.0f));
    }
}

}  // namespace game
