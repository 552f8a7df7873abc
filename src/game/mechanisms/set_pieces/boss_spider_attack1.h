#pragma once

#include "engine/object/component.h"
#include "engine/object/routine.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

/// A limb of the first spider boss that grabs a push-box role. What the role needs of it: where it
/// drags the role, its body's animator, and its two ways of leaving.
class BossSpiderAttack1 final : public engine::Component {
public:
    static void Describe(engine::Type<BossSpiderAttack1>& type);

    engine::Ref<engine::Transform> DragPoint() const { return _dragPoint; }
    engine::Ref<engine::Animator> MainAnim() const { return _mainBodyAnim; }

    /// Withdraws the limb and then destroys the attack: the role got away.
    void SetDestory();
    /// Destroys the attack after a second: the role has been dragged away.
    void HighDestory();

private:
    engine::Routine RunWithdraw();
    engine::Routine RunDestroyLater();

    engine::Ref<engine::Animator> _mainBodyAnim;
    engine::Ref<engine::Transform> _dragPoint;
};

/// The first spider boss, as far as the push-box roles stop its attacks.
class BossSpiderControl1 final : public engine::Component {
public:
    static void Describe(engine::Type<BossSpiderControl1>& type);

    /// The one that woke last, or null.
    static engine::Ref<BossSpiderControl1> Instance();

    bool StartAttack = false;
    void StopAttack();

private:
    void Awake() override;
};

}  // namespace game
