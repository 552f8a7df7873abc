#include "game/entities/npcs/scene_ai.h"

#include "engine/behaviour/behaviour_tree_runner.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"

namespace game {

void SceneAI::Describe(engine::Type<SceneAI>& type) {
    type.Base<BaseSceneComponent>().Field("_behavior", &SceneAI::_behavior);
}

void SceneAI::OnInitialize() {
    BaseSceneComponent::OnInitialize();
    if (!_behaviorTree) {
        _behaviorTree = Owner().AddComponent<engine::BehaviourTreeRunner>();
    }
    _behaviorTree->SetRestartWhenComplete(true);
    _behaviorTree->SetPauseWhenDisabled(true);
    _behaviorTree->SetStartWhenEnabled(true);
    _behaviorTree->SetTree(_behavior);
    AddGlobalEvent(EventList::OnGameStateChanged, [this] { FollowGameState(); });
    // It may be initialised while the game is paused, and then waits for it to go on.
    FollowGameState();
}

void SceneAI::FollowGameState() {
    if (_behaviorTree) {
        _behaviorTree->SetEnabled(GameState::IsEnabledGame());
    }
}

}  // namespace game
