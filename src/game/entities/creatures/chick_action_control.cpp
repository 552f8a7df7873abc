/*
 * Drives a chick that wanders between two borders, peeps, runs from the player and follows its
 * hen. Each Update checks for the player and the borders, acts on the state that results, and lets
 * the hen have the last word: while she is away, FollowHen puts any state back to Gather. All
 * movement goes to the shared MoveTarget, which NewTarget or FollowHen sets. Start has to measure
 * the border width first, because the borders are later laid out again around the hen.
 */
#include "game/entities/creatures/chick_action_control.h"

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/random.h"
#include "engine/object/scene.h"
#include "engine/physics/collider.h"

namespace game {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr float kRayLift = 0.05f;
constexpr std::string_view kPlayerTag = "Player";

// Built from the angle alone, so the mirroring that Face does through a negative x scale cannot
// turn left into right.
engine::Vec2 RightAxis(const engine::Transform& transform) {
    return engine::Rotated({1.0f, 0.0f}, transform.Angle());
}

}  // namespace

void ChickenActionControl::Describe(engine::Type<ChickenActionControl>& type) {
    type.Field("Away", &ChickenActionControl::Away);
}

void DescribeEnum(engine::Enum<ChickActionControl::ChickState>& type) {
    type.Sequence({"Move", "Rest", "RunAway", "Gather"});
}

void ChickActionControl::Describe(engine::Type<ChickActionControl>& type) {
    type.Field("ChickMain", &ChickActionControl::ChickMain)
        .Field("_ChickAnimator", &ChickActionControl::_ChickAnimator)
        .Field("LeftBorderSet", &ChickActionControl::LeftBorderSet)
        .Field("RightBorderSet", &ChickActionControl::RightBorderSet)
        .Field("PlayerLayer", &ChickActionControl::PlayerLayer)
        .Field("AvoidanceDistance", &ChickActionControl::AvoidanceDistance)
        .Field("Avoidance", &ChickActionControl::Avoidance)
        .Field("MoveSpeed", &ChickActionControl::MoveSpeed)
        .Field("RunawaySpeed", &ChickActionControl::RunawaySpeed)
        .Field("AutoMoveLow", &ChickActionControl::AutoMoveLow)
        .Field("AutoMoveHigh", &ChickActionControl::AutoMoveHigh)
        .Field("RestTimeLow", &ChickActionControl::RestTimeLow)
        .Field("RestTimeHigh", &ChickActionControl::RestTimeHigh)
        .Field("PeepTimeLow", &ChickActionControl::PeepTimeLow)
        .Field("PeepTimeHigh", &ChickActionControl::PeepTimeHigh)
        .Field("ImmediatePeep", &ChickActionControl::ImmediatePeep)
        .Field("SacareTime", &ChickActionControl::SacareTime);
}

void ChickActionControl::Start() {
    constexpr float kHenTooFar = 10.0f;
    if (!ChickMain) {
        engine::WriteLog(engine::LogLevel::Warning, "鸟主体未设置", this);
    }
    _ChickState = ChickState::Rest;
    SetBool("move", false);
    _PeepTime = engine::RandomRange(PeepTimeLow, PeepTimeHigh);
    _RestTime = engine::RandomRange(RestTimeLow, RestTimeHigh);
    _ChickenActionControl = engine::FindComponent<ChickenActionControl>();
    // The limit is a world x, not a distance from the chick: with the hen at 12 the chick removes
    // itself, and with her at -12 it stays.
    if (_ChickenActionControl && _ChickenActionControl->GetTransform().Position().x > kHenTooFar) {
        engine::Destroy(&Owner());
        return;
    }
    SacareTimeNow = SacareTime;
    // Kept for FollowHen, which restores this width around the hen's new place.
    BorderX = Width();
}

void ChickActionControl::Update() {
    const float delta = engine::Time::Delta();
    if (_ChickState == ChickState::Move || _ChickState == ChickState::Rest) {
        AvoidanceCheck();
    }
    AutomaticAction(delta);
    if (_ChickState == ChickState::Gather) {
        Face(MoveTarget.x > Position().x);
    }
    // Comes last, so a Gather begun here takes its first step on the next frame.
    FollowHen();
}

void ChickActionControl::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().Tag() == kPlayerTag) {
        Startle(other.GetTransform().Position());
    }
}

void ChickActionControl::Startle(engine::Vec2 from) {
    constexpr float kFar = 1.5f;
    // A scare already running keeps its target, and a chick on its way to the hen ignores the
    // player.
    if (_ChickState == ChickState::RunAway || _ChickState == ChickState::Gather) {
        return;
    }
    const float x = Position().x;
    int side = engine::RandomRange(kLeft, kRight + 1);
    if (LeftBorderSet && RightBorderSet) {
        // A border closer than AutoMoveHigh decides the side: with AutoMoveHigh 1, the right
        // border at 5 and the chick at 4.4, it runs left. The right border is tested first, so
        // left wins when both are close.
        if (RightBorderSet->Position().x - x < AutoMoveHigh) {
            side = kLeft;
        } else if (x - LeftBorderSet->Position().x < AutoMoveHigh) {
            side = kRight;
        }
    }
    NewTarget(side, kFar);
    AwayRight = side == kRight;
    _ChickState = ChickState::RunAway;
    SetBool("run", true);
    // NewTarget has just turned it the way it will run. This turns it towards the threat for the
    // wait, and RunAway turns it back.
    Face(!(from.x < x));
}

void ChickActionControl::NewTarget(int side, float power) {
    if (side == 0) {
        side = engine::RandomRange(kLeft, kRight + 1);
    }
    // Power stretches the range before the width limits it: a high of 1 at power 1.5 gives 1.5,
    // cut to 1.2 between borders 1.2 apart. Only the locals change, so the next call starts from
    // the full range.
    float low = AutoMoveLow * power;
    float high = AutoMoveHigh * power;
    if (LeftBorderSet && RightBorderSet) {
        const float width = std::max(Width(), 0.0f);
        low = std::min(low, width);
        high = std::min(high, width);
    }
    const float distance = engine::RandomRange(low, high);
    const engine::Vec2 axis = ChickMain ? RightAxis(*ChickMain) : engine::Vec2(1.0f, 0.0f);
    MoveTarget = Position() + engine::Vec3(axis * distance * (side == kLeft ? -1.0f : 1.0f), 0.0f);
    Face(side == kRight);
}

engine::Vec3 ChickActionControl::Position() const {
    return ChickMain ? ChickMain->Position() : GetTransform().Position();
}

float ChickActionControl::Width() const {
    return LeftBorderSet && RightBorderSet
               ? RightBorderSet->Position().x - LeftBorderSet->Position().x
               : 0.0f;
}

void ChickActionControl::AvoidanceCheck() {
    if (!Avoidance) {
        return;
    }
    const engine::Vec2 at = Position();
    hit = engine::Physics::Raycast({at.x + AvoidanceDistance, at.y + kRayLift}, {-1.0f, 0.0f},
                                   2.0f * AvoidanceDistance, PlayerLayer);
    if (hit) {
        const bool toLeft = hit->point.x > at.x;
        NewTarget(toLeft ? kLeft : kRight, 1.0f);
        Walk();
        if (LeftBorderSet && RightBorderSet) {
            constexpr float kCornered = 1.0f;
            const float room =
                toLeft ? at.x - LeftBorderSet->Position().x : RightBorderSet->Position().x - at.x;
            // PlayerLayer may hold other things as well. They make the chick walk away, but only
            // the player makes it run.
            if (room <= kCornered && hit->collider->Owner().Tag() == kPlayerTag) {
                Startle(hit->collider->GetTransform().Position());
                // Without this return, the border check could turn the new run back into a walk.
                return;
            }
        }
    }
    if (!LeftBorderSet || !RightBorderSet) {
        return;
    }
    if (at.x > RightBorderSet->Position().x) {
        NewTarget(kLeft, 1.0f);
        Walk();
    } else if (at.x < LeftBorderSet->Position().x) {
        NewTarget(kRight, 1.0f);
        Walk();
    }
}

void ChickActionControl::AutomaticAction(float delta) {
    switch (_ChickState) {
        case ChickState::RunAway:
            RunAway(delta);
            break;
        case ChickState::Move:
            Wander(delta);
            break;
        case ChickState::Rest:
            Rest(delta);
            break;
        case ChickState::Gather:
            // The speed is the one FollowHen drew on the frame before.
            MoveTowards(ChickenAwaySpeed, delta);
            break;
    }
}

void ChickActionControl::RunAway(float delta) {
    constexpr float kThere = 0.5f;
    // The chick stands still until this runs out, and only then runs. It is filled again when the
    // run ends, ready for the next scare.
    if (SacareTimeNow > 0.0f) {
        SacareTimeNow -= delta;
        return;
    }
    Face(AwayRight);
    MoveTowards(RunawaySpeed, delta);
    if (engine::Distance(engine::Vec2(Position()), engine::Vec2(MoveTarget)) < kThere) {
        SacareTimeNow = SacareTime;
        // The run ends up to 0.5 short of its target, so the sign still tells its direction: at
        // 2.6 with the target at 3 the chick walks on to the right.
        NewTarget(MoveTarget.x > Position().x ? kRight : kLeft, 1.0f);
        SetBool("run", false);
        Walk();
    }
}

void ChickActionControl::Wander(float delta) {
    constexpr float kThere = 0.1f;
    MoveTowards(MoveSpeed, delta);
    if (engine::Distance(engine::Vec2(Position()), engine::Vec2(MoveTarget)) < kThere) {
        _ChickState = ChickState::Rest;
        SetBool("move", false);
        // With ImmediatePeep at 0.25, about one arrival in four peeps on the next frame.
        _PeepTime = engine::RandomRange(0.0f, 1.0f) <= ImmediatePeep
                        ? 0.0f
                        : engine::RandomRange(PeepTimeLow, PeepTimeHigh);
        _RestTime = engine::RandomRange(RestTimeLow, RestTimeHigh);
    }
}

void ChickActionControl::Rest(float delta) {
    _PeepTime -= delta;
    _RestTime -= delta;
    if (_PeepTime <= 0.0f) {
        if (_ChickAnimator) {
            _ChickAnimator->SetTrigger("peep");
        }
        _PeepTime = engine::RandomRange(PeepTimeLow, PeepTimeHigh);
    }
    if (_RestTime <= 0.0f) {
        NewTarget(0, 1.0f);
        Walk();
    }
}

void ChickActionControl::FollowHen() {
    if (!_ChickenActionControl) {
        return;
    }
    const engine::Vec3 hen = _ChickenActionControl->GetTransform().Position();
    if (_ChickenActionControl->IsAway()) {
        MoveTarget = hen;
        // Drawn anew each frame, so the chick's pace wavers a little below its running speed: 2.5
        // to 2.7 for a RunawaySpeed of 3.
        ChickenAwaySpeed = RunawaySpeed - engine::RandomRange(0.3f, 0.5f);
        _ChickState = ChickState::Gather;
        SetBool("move", false);
        SetBool("run", true);
        // Remembers the trip, so the branch below runs once when the hen is no longer away.
        _InAway = true;
    } else if (_InAway) {
        _InAway = false;
        if (LeftBorderSet && RightBorderSet) {
            const float y = LeftBorderSet->Position().y;
            // The borders are centred on the hen: at x 8 with a BorderX of 4 they go to 6 and 10.
            // Each keeps its height, and z becomes 0.
            LeftBorderSet->SetPosition(engine::Vec3(hen.x - BorderX / 2.0f, y, 0.0f));
            RightBorderSet->SetPosition(
                engine::Vec3(hen.x + BorderX / 2.0f, RightBorderSet->Position().y, 0.0f));
        }
        NewTarget(0, 1.0f);
        Walk();
        SetBool("run", false);
    }
}

// Leaves the "run" flag alone, so callers that end a run clear it themselves.
void ChickActionControl::Walk() {
    _ChickState = ChickState::Move;
    SetBool("move", true);
}

void ChickActionControl::MoveTowards(float speed, float delta) {
    if (!ChickMain) {
        return;
    }
    // The engine prefix is needed, as the plain name would find this method instead.
    const engine::Vec2 now = engine::MoveTowards(engine::Vec2(ChickMain->Position()),
                                                 engine::Vec2(MoveTarget), speed * delta);
    ChickMain->SetPosition(engine::Vec3(now, ChickMain->Position().z));
}

// Mirrors the chick's main transform itself, and with it everything attached below.
void ChickActionControl::Face(bool right) {
    if (!ChickMain) {
        return;
    }
    engine::Vec3 scale = ChickMain->LocalScale();
    scale.x = right ? -1.0f : 1.0f;
    ChickMain->SetLocalScale(scale);
}

void ChickActionControl::SetBool(std::string_view name, bool value) {
    if (_ChickAnimator) {
        _ChickAnimator->SetBool(name, value);
    }
}

}  // namespace game
