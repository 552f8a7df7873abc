/*
 * Drives a bird that walks, rests, pecks and flies off. On the ground, each Update first looks for
 * the player and the borders, which may change state and target, and then moves or rests the bird
 * by the result. Startle has the flight component lay a curve and enters FlyUp, and from there the
 * ground logic stays off until Alight is called. Walk, Arrive, StartFlying and Alight change the
 * state together with the animator's flags, so the two stay in step.
 */
#include "game/entities/creatures/bird_action_control.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/entities/creatures/random_flight_control.h"

namespace game {

namespace {

using FlightState = Test_RandomFlightControl::BirdPositionState;
using FlyKind = Test_RandomFlightControl::BirdFlyKind;

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr float kStaticRest = 999.0f;
// Rest writes this value again each frame, so a held bird's timer never runs down.
constexpr float kHeldRest = 99999.0f;
constexpr float kRayLift = 0.05f;
constexpr std::string_view kPlayerTag = "Player";

/// The way its x axis points, whatever its scale.
engine::Vec2 RightAxis(const engine::Transform& transform) {
    return engine::Rotated({1.0f, 0.0f}, transform.Angle());
}

}  // namespace

// The names follow the enum's order; a state added there goes in here at the same place.
void DescribeEnum(engine::Enum<BirdActionControl::BirdState>& type) {
    type.Sequence({"Move", "Rest", "FlyUp", "FlyBack"});
}

void BirdActionControl::Describe(engine::Type<BirdActionControl>& type) {
    type.Field("_RandomFlightControl", &BirdActionControl::_RandomFlightControl)
        .Field("PlayerLayer", &BirdActionControl::PlayerLayer)
        .Field("BirdMain", &BirdActionControl::BirdMain)
        .Field("BirdSprite", &BirdActionControl::BirdSprite)
        .Field("_BirdAnimator", &BirdActionControl::_BirdAnimator)
        .Field("LeftBorderSet", &BirdActionControl::LeftBorderSet)
        .Field("RightBorderSet", &BirdActionControl::RightBorderSet)
        .Field("_Particle", &BirdActionControl::_Particle)
        .Field("_BackCheckPoint", &BirdActionControl::_BackCheckPoint)
        .Field("AvoidanceDistance", &BirdActionControl::AvoidanceDistance)
        .Field("Avoidance", &BirdActionControl::Avoidance)
        .Field("MoveSpeed", &BirdActionControl::MoveSpeed)
        .Field("AutoMoveLow", &BirdActionControl::AutoMoveLow)
        .Field("AutoMoveHigh", &BirdActionControl::AutoMoveHigh)
        .Field("RestTimeLow", &BirdActionControl::RestTimeLow)
        .Field("RestTimeHigh", &BirdActionControl::RestTimeHigh)
        .Field("EatTimeLow", &BirdActionControl::EatTimeLow)
        .Field("EatTimeHigh", &BirdActionControl::EatTimeHigh)
        .Field("ImmediateEat", &BirdActionControl::ImmediateEat)
        .Field("IsStatic", &BirdActionControl::IsStatic)
        .Field("HighPointStatic", &BirdActionControl::HighPointStatic);
}

void BirdActionControl::Start() {
    if (!BirdMain || !BirdSprite) {
        engine::WriteLog(engine::LogLevel::Warning, "鸟的主体或图片未设置", this);
    }
    if (!_RandomFlightControl) {
        _RandomFlightControl = Owner().GetComponent<Test_RandomFlightControl>();
    }
    _particleSystem = _Particle ? _Particle->GetComponent<engine::ParticleSystem>() : nullptr;
    _LastPosition = Position();
    _BirdState = BirdState::Rest;
    if (_BirdAnimator) {
        _BirdAnimator->SetBool("move", false);
    }
    _EatTime = engine::RandomRange(EatTimeLow, EatTimeHigh);
    _RestTime = engine::RandomRange(RestTimeLow, RestTimeHigh);
    if (IsStatic) {
        // Taken before anything calls Face: an x scale of 1 gives false, -1 gives true. Each later
        // rest turns a static bird back to this side.
        StartIsRightStatic = BirdSprite && !(BirdSprite->LocalScale().x > 0.0f);
        _RestTime = kStaticRest;
    }
}

void BirdActionControl::Update() {
    if (_BirdState == BirdState::Move || _BirdState == BirdState::Rest) {
        // This may startle the bird into FlyUp; AutomaticAction then finds neither Move nor Rest
        // and does nothing.
        AvoidanceCheck();
        AutomaticAction();
    }
    if (_BirdState == BirdState::Move || _BirdState == BirdState::FlyUp) {
        const bool isTakingOff = _RandomFlightControl &&
                                 _RandomFlightControl->PositionState() == FlightState::FlyUP &&
                                 _RandomFlightControl->IsTakingOff();
        // During take-off _LastPosition stands still too, so the first turn afterwards compares
        // with where the take-off began.
        if (!isTakingOff) {
            const engine::Vec2 now = Position();
            Face(now.x > _LastPosition.x);
            _LastPosition = now;
        }
    }
    CheckBack();
}

void BirdActionControl::OnTriggerStay(engine::Collider& other) {
    // This keeps firing while the player stays inside; Startle drops the repeats once the flight
    // is under way.
    if (other.Owner().Tag() == kPlayerTag) {
        Startle(other.GetTransform().Position());
    }
}

void BirdActionControl::Startle(engine::Vec2 from) {
    if (!_RandomFlightControl) {
        return;
    }
    const FlightState flight = _RandomFlightControl->PositionState();
    // A flight going up or down is not started over, and a PointBack bird on its high point stays
    // there.
    if (flight == FlightState::FlyUP || flight == FlightState::FlyDown ||
        (_RandomFlightControl->FlyKind() == FlyKind::PointBack && InHighPoint)) {
        return;
    }
    if (_particleSystem) {
        _particleSystem->Play();
    }
    // The flight leads away from the threat: with that at x 2 and the bird at 5, isRight is true.
    const bool isRight = from.x < Position().x;
    if (_RandomFlightControl->FlyKind() == FlyKind::flyAway) {
        _RandomFlightControl->MoveControlsTo(Position());
    }
    _RandomFlightControl->RandomCurve(isRight);
    _RandomFlightControl->SetPositionState(FlightState::FlyUP);
    StartFlying();
}

void BirdActionControl::StartFlying() {
    _BirdState = BirdState::FlyUp;
    if (_BirdAnimator) {
        _BirdAnimator->SetBool("fly", true);
    }
}

// Drawing both timers anew also replaces the very long rest that a held bird was given.
void BirdActionControl::Alight() {
    _BirdState = BirdState::Rest;
    _EatTime = engine::RandomRange(EatTimeLow, EatTimeHigh);
    _RestTime = engine::RandomRange(RestTimeLow, RestTimeHigh);
    if (_BirdAnimator) {
        _BirdAnimator->SetTrigger("down");
        _BirdAnimator->SetBool("fly", false);
        _BirdAnimator->SetBool("move", false);
    }
}

engine::Vec3 BirdActionControl::Position() const {
    return BirdMain ? BirdMain->Position() : GetTransform().Position();
}

/// 0 without both borders, which then limit nothing.
float BirdActionControl::BorderWidth() const {
    return LeftBorderSet && RightBorderSet
               ? RightBorderSet->Position().x - LeftBorderSet->Position().x
               : 0.0f;
}

void BirdActionControl::AvoidanceCheck() {
    if (!Avoidance || IsStatic) {
        return;
    }
    const engine::Vec2 at = Position();
    // One ray covers both sides. With AvoidanceDistance 2 and the bird at x 5 it runs from 7 to 3,
    // and a hit at 6 sends the bird left.
    hit = engine::Physics::Raycast({at.x + AvoidanceDistance, at.y + kRayLift}, {-1.0f, 0.0f},
                                   2.0f * AvoidanceDistance, PlayerLayer);
    if (hit) {
        const bool toLeft = hit->point.x > at.x;
        NewTarget(toLeft ? kLeft : kRight);
        Walk();
        if (LeftBorderSet && RightBorderSet) {
            constexpr float kCornered = 0.5f;
            // Room left on the side it flees to. At x 1.3, with the left border at 1 and the
            // player on the right, it is 0.3, so the bird flies instead of walking.
            const float room =
                toLeft ? at.x - LeftBorderSet->Position().x : RightBorderSet->Position().x - at.x;
            if (room <= kCornered) {
                Startle(hit->collider->GetTransform().Position());
                // Going on would let the border check below call Walk over the new flight.
                return;
            }
        }
    }
    // A bird held on its high point may have been turned and set walking above; AutomaticAction
    // puts it back to rest before it takes a step.
    if (IsHeldStill() || !LeftBorderSet || !RightBorderSet) {
        return;
    }
    if (at.x > RightBorderSet->Position().x) {
        NewTarget(kLeft);
        Walk();
    } else if (at.x < LeftBorderSet->Position().x) {
        NewTarget(kRight);
        Walk();
    }
}

void BirdActionControl::AutomaticAction() {
    if (_BirdState == BirdState::Move) {
        if (IsHeldStill()) {
            _BirdState = BirdState::Rest;
            if (_BirdAnimator) {
                _BirdAnimator->SetBool("move", false);
            }
            _RestTime = kHeldRest;
            if (IsStatic) {
                TakeStaticFacing();
            }
            return;
        }
        if (BirdMain) {
            // The step is taken in the plane, so z has to be carried over by hand.
            BirdMain->SetPosition(engine::Vec3(
                engine::MoveTowards(engine::Vec2(BirdMain->Position()), engine::Vec2(MoveTarget),
                                    MoveSpeed * engine::Time::Delta()),
                BirdMain->Position().z));
        }
        constexpr float kArrived = 0.002f;
        if (engine::Distance(engine::Vec2(Position()), engine::Vec2(MoveTarget)) < kArrived) {
            Arrive();
        }
    } else if (_BirdState == BirdState::Rest) {
        Rest();
    }
}

void BirdActionControl::Walk() {
    _BirdState = BirdState::Move;
    if (_BirdAnimator) {
        _BirdAnimator->SetBool("move", true);
    }
}

// Pecking and resting run on separate timers, so one rest can hold several pecks, and a held bird
// goes on pecking.
void BirdActionControl::Rest() {
    const float delta = engine::Time::Delta();
    _EatTime -= delta;
    _RestTime = IsHeldStill() ? kHeldRest : _RestTime - delta;
    if (_EatTime <= 0.0f) {
        if (_BirdAnimator) {
            _BirdAnimator->SetTrigger("eat");
        }
        _EatTime = engine::RandomRange(EatTimeLow, EatTimeHigh);
    }
    if (_RestTime <= 0.0f) {
        NewTarget(0);
        Walk();
    }
    if (IsStatic) {
        TakeStaticFacing();
    }
}

void BirdActionControl::Arrive() {
    _BirdState = BirdState::Rest;
    if (_BirdAnimator) {
        _BirdAnimator->SetBool("move", false);
    }
    // ImmediateEat is a chance: at 0.5 about half the arrivals set the timer to 0 and peck on the
    // next frame.
    _EatTime = engine::RandomRange(0.0f, 1.0f) <= ImmediateEat
                   ? 0.0f
                   : engine::RandomRange(EatTimeLow, EatTimeHigh);
    _RestTime = engine::RandomRange(RestTimeLow, RestTimeHigh);
}

void BirdActionControl::NewTarget(int side) {
    if (side == 0) {
        side = engine::RandomRange(kLeft, kRight + 1);
    }
    // No walk may be longer than the borders are apart: at a width of 0.8, a range of 0.6 to 1.0
    // becomes 0.6 to 0.8. The fields themselves are narrowed, so borders moved apart later do not
    // widen it again.
    if (const float width = BorderWidth(); LeftBorderSet && RightBorderSet) {
        AutoMoveHigh = std::min(AutoMoveHigh, std::max(width, 0.0f));
        AutoMoveLow = std::min(AutoMoveLow, std::max(width, 0.0f));
    }
    const float distance = engine::RandomRange(AutoMoveLow, AutoMoveHigh);
    const engine::Vec2 axis = BirdMain ? RightAxis(*BirdMain) : engine::Vec2(1.0f, 0.0f);
    const engine::Vec3 at = Position();
    // The target follows the bird's tilt and may lie beyond a border; AvoidanceCheck turns the
    // bird round once it has crossed.
    MoveTarget = at + engine::Vec3(axis * distance * (side == kLeft ? -1.0f : 1.0f), 0.0f);
    Face(side == kRight);
}

void BirdActionControl::Face(bool right) {
    if (!BirdSprite) {
        return;
    }
    engine::Vec3 scale = BirdSprite->LocalScale();
    // The x scale becomes exactly 1 or -1, whatever size it had before.
    scale.x = right ? -1.0f : 1.0f;
    BirdSprite->SetLocalScale(scale);
}

void BirdActionControl::TakeStaticFacing() {
    Face(StartIsRightStatic);
}

// Runs in every state, so the place to return to is watched during a flight as well. The ray
// reaches 2.5 times AvoidanceDistance to each side: 5 units for a distance of 2. Without a check
// point the answer is always safe.
void BirdActionControl::CheckBack() {
    if (!_BackCheckPoint) {
        IsSafe = true;
        return;
    }
    const engine::Vec2 at = _BackCheckPoint->Position();
    IsSafe = !engine::Physics::Raycast({at.x + 2.5f * AvoidanceDistance, at.y + kRayLift},
                                       {-1.0f, 0.0f}, 5.0f * AvoidanceDistance, PlayerLayer);
}

// A static bird is held everywhere, a HighPointStatic one only while InHighPoint is set.
bool BirdActionControl::IsHeldStill() const {
    return IsStatic || (HighPointStatic && InHighPoint);
}

}  // namespace game
