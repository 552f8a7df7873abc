#pragma once

#include "engine/assets/asset.h"
#include "game/scene/base_scene_component.h"

namespace engine {
struct BehaviourTree;
class BehaviourTreeRunner;
}  // namespace engine

namespace game {

/// Runs a behaviour tree on its object over and over, while the game runs.
class SceneAI final : public BaseSceneComponent {
public:
    static void Describe(engine::Type<SceneAI>& type);

    void OnInitialize() override;

    engine::Ref<engine::BehaviourTreeRunner> Runner() const { return _behaviorTree; }

private:
    void FollowGameState();

    engine::Asset<engine::BehaviourTree> _behavior;
    engine::Ref<engine::BehaviourTreeRunner> _behaviorTree;
};

}  // namespace game
