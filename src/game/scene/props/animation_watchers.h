#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/physics/contacts.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class ActionListMono;

/// A skeleton that stirs while a role in its area plays one of some clips, as grass does underfoot.
class SpineAnimTrigger final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<SpineAnimTrigger>& type);

    bool IsIdle = true;

private:
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    float _triggerTime = -1.0f;  ///< For how much longer it stirs.
    std::vector<std::string> _ConditionAnimName;
    std::string _triggerAnimName;
    std::string _IdleAnimName;
};

/// Runs a list each time that an animator leaves a state.
class AnimationLoopCheck final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationLoopCheck>& type);

    engine::Ref<game::ActionListMono> ActionListMono;
    bool IsEnter = false;

private:
    void LateUpdate() override;

    engine::Ref<engine::Animator> _target;
    std::string _checkName;
};

}  // namespace game
