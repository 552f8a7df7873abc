#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/scene_object.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"

namespace engine {
class Animator;
template <class E>
class Enum;
}  // namespace engine

namespace game {

/// Marks the hen of a level's chicks. The level's animation sends her away and brings her back.
class ChickenActionControl final : public engine::Component {
public:
    static void Describe(engine::Type<ChickenActionControl>& type);

    bool IsAway() const { return Away; }

private:
    bool Away = false;
};

/// A chick of the scenery: it wanders and peeps between two borders, runs from the player, and
/// gathers at its hen while she is away. Its art faces left at x scale 1.
class ChickActionControl final : public engine::Component, public engine::TriggerListener {
public:
    enum class ChickState { Move, Rest, RunAway, Gather };

    static void Describe(engine::Type<ChickActionControl>& type);

    ChickState State() const { return _ChickState; }
    engine::Vec3 Target() const { return MoveTarget; }

    /// Runs off from what is at `from`, after a moment's fright facing it.
    void Startle(engine::Vec2 from);
    /// A new target: 1 to the left, 2 to the right, 0 either; `power` scales its distance.
    void NewTarget(int side, float power);

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Vec3 Position() const;
    float Width() const;
    void AvoidanceCheck();
    void AutomaticAction(float delta);
    void RunAway(float delta);
    void Wander(float delta);
    void Rest(float delta);
    void FollowHen();
    void Walk();
    void MoveTowards(float speed, float delta);
    void Face(bool right);
    void SetBool(std::string_view name, bool value);

    engine::Ref<engine::Transform> ChickMain;
    ChickState _ChickState = ChickState::Rest;
    engine::Ref<engine::Animator> _ChickAnimator;
    engine::Ref<engine::Transform> LeftBorderSet;
    engine::Ref<engine::Transform> RightBorderSet;
    engine::LayerMask PlayerLayer = 0;
    std::optional<engine::CastHit> hit;
    float AvoidanceDistance = 0.0f;
    bool Avoidance = true;
    float MoveSpeed = 1.0f;
    float RunawaySpeed = 1.5f;
    float ChickenAwaySpeed = 0.0f;
    float AutoMoveLow = 2.0f;
    float AutoMoveHigh = 2.0f;
    float RestTimeLow = 2.0f;
    float RestTimeHigh = 3.0f;
    float PeepTimeLow = 1.0f;
    float PeepTimeHigh = 1.5f;
    float ImmediatePeep = 0.5f;
    float SacareTime = 0.7f;
    float SacareTimeNow = 0.7f;
    engine::Vec3 MoveTarget{};
    float BorderX = 0.0f;
    engine::Ref<ChickenActionControl> _ChickenActionControl;
    bool _InAway = false;
    float _RestTime = 0.0f;
    float _PeepTime = 0.0f;
    bool AwayRight = false;
};

void DescribeEnum(engine::Enum<ChickActionControl::ChickState>& type);

}  // namespace game
