#pragma once

#include "engine/object/component.h"
#include "engine/object/routine.h"
#include "engine/physics/contacts.h"

namespace engine {
class Animator;
}

namespace game {

class RoleController;

/// A guard who sleeps in a passage. A role that runs past wakes him; he turns to where it came
/// from and watches for a moment, and if he sees the focused role there the level starts again.
class MrOrvane_Control final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<MrOrvane_Control>& type);

    /// How far he sees to the side that he watches.
    static constexpr float kSight = 6.4f;

    /// Whether one at `roleX` is in his sight. He sees neither behind him nor at his very feet.
    static bool IsInSight(float guardX, float roleX, bool watchesRight);

    bool Wake = false;
    bool IsRight = false;  ///< The runner was on his right as he woke.
    bool Find = false;     ///< He has caught the focused role.
    bool IsInWarning = false;

private:
    void Awake() override;
    void OnTriggerStay(engine::Collider& other) override;

    bool IsCaught(const RoleController& role) const;
    engine::Routine WakeUp();
    engine::Routine Catch();
    void Play(std::string_view state) const;

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::SceneObject> Tips;
    engine::Ref<engine::SceneObject> FindTipsLeft;
    engine::Ref<engine::SceneObject> FindTipsRight;
    engine::Ref<engine::SceneObject> TriggerStairs;
};

}  // namespace game
