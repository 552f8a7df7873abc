/*
 * Makes a floating body hop on a timer, and lets a ball react to wave makers and to the player's
 * follower. Update counts down to the next Hop; for a ball it also runs the yielding timer and
 * calls FeelWaveMakers, which sets the strength and interval that later hops use. OnCollisionEnter
 * starts the yielding by changing the layer, and Update ends it.
 */
#include "game/effects/water/water_wave_generator.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

void WaterWaveGenerator::Describe(engine::Type<WaterWaveGenerator>& type) {
    using T = WaterWaveGenerator;
    type.Field("OccurTime", &T::OccurTime)
        .Field("NowOccurTime", &T::NowOccurTime)
        .Field("_occurtime", &T::_occurtime)
        .Field("jumpForce", &T::jumpForce)
        .Field("NowJumpForce", &T::NowJumpForce)
        .Field("IsCollBall", &T::IsCollBall)
        .Field("TransparentTime", &T::TransparentTime)
        .Field("_transparenttime", &T::_transparenttime)
        .Field("MainWaveGenerator", &T::MainWaveGenerator)
        .Field("_Repulsion", &T::_Repulsion)
        .Field("InfluenceRange", &T::InfluenceRange)
        .Field("_FeedbackCurve", &T::_FeedbackCurve);
}

void WaterWaveGenerator::OnEnable() {
    _occurtime = OccurTime;
    rigidbody2DRef = Owner().GetComponent<engine::Rigidbody>();
    // A ball keeps its current values here, since FeelWaveMakers sets them from the makers around
    // it.
    if (!IsCollBall) {
        NowOccurTime = OccurTime;
        NowJumpForce = jumpForce;
    }
}

void WaterWaveGenerator::Update() {
    const float delta = engine::Time::Delta();
    _occurtime -= delta;
    if (_occurtime <= 0.0f) {
        // The interval is read when a hop falls due, so a change made by a wave maker counts from
        // the next countdown.
        _occurtime = NowOccurTime;
        Hop();
    }
    if (!IsCollBall) {
        return;
    }
    if (_transparenttime > 0.0f) {
        _transparenttime -= delta;
    } else {
        // Once the time is up the ball goes back to its resting layer.
        Owner().SetLayer(kRestingLayer);
    }
    FeelWaveMakers();
}

void WaterWaveGenerator::Hop() {
    if (rigidbody2DRef) {
        // Dropping the vertical speed first makes each hop start alike, whether the body was
        // rising or falling. The sideways drift is kept.
        rigidbody2DRef->SetVelocity({rigidbody2DRef->Velocity().x, 0.0f});
        rigidbody2DRef->AddImpulse({0.0f, NowJumpForce});
    }
}

/// Each maker within reach pushes the ball away, and makes it hop the higher and the sooner the
/// nearer it is. Of several, the last in the list sets the hops.
void WaterWaveGenerator::FeelWaveMakers() {
    const engine::Vec2 ball = GetTransform().Position();
    const float reach = InfluenceRange;
    for (const engine::Ref<engine::Transform>& maker : MainWaveGenerator) {
        if (!maker) {
            continue;
        }
        const engine::Vec2 from = maker->Position();
        // Reach is measured sideways only, while the push below also follows the difference in
        // height.
        const float d = std::abs(from.x - ball.x);
        if (reach > 0.0f && d <= reach && rigidbody2DRef) {
            const engine::Vec2 away = engine::Normalized(ball - from);
            // Runs from 0 at the edge of reach to 1 straight above or below the maker: with a
            // reach of 2 and a distance of 0.5 it is 0.75.
            const float nearness = (reach - d) / reach;
            rigidbody2DRef->AddForce(away * (_Repulsion * _FeedbackCurve.Evaluate(nearness)));
            rigidbody2DRef->AddForce(away * (_Repulsion * nearness));
        }
        if (reach > 0.0f && d <= 2.0f * reach) {
            // Hops react out to twice the reach. With a reach of 2 and a distance of 1 the curve
            // is read at 0.75; if it answers 0.5, the force is 0.55 of jumpForce and the interval
            // 0.75 of OccurTime.
            const float feedback = _FeedbackCurve.Evaluate((2.0f * reach - d) / (2.0f * reach));
            NowJumpForce = jumpForce * (feedback * 0.9f + 0.1f);
            NowOccurTime = OccurTime * (1.0f - 0.5f * feedback);
        } else {
            NowJumpForce = jumpForce * 0.1f;
            NowOccurTime = OccurTime;
        }
    }
}

void WaterWaveGenerator::OnCollisionEnter(const engine::Collision& collision) {
    // While the timer runs, further touches neither push the ball again nor prolong its yielding.
    if (!IsCollBall || collision.other.Owner().Name() != kFollowerName || _transparenttime > 0.0f) {
        return;
    }
    _transparenttime = TransparentTime;
    const bool fromRight =
        collision.other.GetTransform().Position().x > GetTransform().Position().x;
    if (rigidbody2DRef) {
        // The nudge goes away from the follower, to the left when it stands on the right, with a
        // little lift.
        rigidbody2DRef->AddImpulse({fromRight ? -0.012f : 0.012f, 0.003f});
    }
    Owner().SetLayer(kYieldingLayer);
}

}  // namespace game
