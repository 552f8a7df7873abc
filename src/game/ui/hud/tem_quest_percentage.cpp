/*
 * Fills a quest bar, at once or along a curve within about a second, and announces the quest's end
 * when such a gradual fill brings it to 1. `NowPercent` ties the methods together: it is where the
 * next fill starts, and from 1 on `RefreshProgress` ignores its calls.
 */
#include "game/ui/hud/tem_quest_percentage.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"

namespace game {

void TemQuestPercentage::Describe(engine::Type<TemQuestPercentage>& type) {
    type.Field("_Anim", &TemQuestPercentage::_Anim)
        .Field("_Curve", &TemQuestPercentage::_Curve)
        .Field("Per", &TemQuestPercentage::Per)
        .Method("RefreshProgressFast", &TemQuestPercentage::RefreshProgressFast)
        .Method("Open", &TemQuestPercentage::Open)
        .Method("CloseDef", &TemQuestPercentage::CloseDef)
        .Method("RefreshProgress", &TemQuestPercentage::RefreshProgress);
}

// Sends no event, even for a target of 1, and such a target also makes later `RefreshProgress`
// calls return early.
void TemQuestPercentage::RefreshProgressFast(float target) {
    NowPercent = target;
    SetFill(target);
}

void TemQuestPercentage::Open() {
    if (_Anim) {
        _Anim->Play("idle");
    }
}

void TemQuestPercentage::CloseDef() {
    if (_Anim) {
        _Anim->Play("Right_def");
    }
    NowPercent = 1.0f;
}

void TemQuestPercentage::RefreshProgress(float target) {
    if (NowPercent >= 1.0f) {
        return;
    }
    if (Owner().IsActiveInHierarchy()) {
        // A target above 1 is cut to 1, so 1.2 fills the bar exactly. On an inactive object
        // nothing starts and `NowPercent` stays as it was.
        StartRoutine(Fill(NowPercent, std::min(target, 1.0f)));
    }
}

void TemQuestPercentage::SetFill(float value) {
    if (Per) {
        Per->SetFillAmount(value);
    }
}

engine::Routine TemQuestPercentage::Fill(float from, float target) {
    // Given back also when the bar is hidden midway and the routine dies with it.
    const engine::ScopeExit input = GameState::HoldInput(*this);
    float t = 0.0f;
    while (true) {
        // From 0.2 to 0.6, a curve value of 0.5 gives 0.2 + 0.5 * 0.4 = 0.4.
        NowPercent = from + _Curve.Evaluate(t) * (target - from);
        if (std::abs(target - NowPercent) <= 0.001f) {
            // Takes the target itself once within 0.001, so that a fill to 1 passes the `>= 1.0f`
            // test after the loop in spite of rounding.
            NowPercent = target;
            SetFill(NowPercent);
            break;
        }
        SetFill(NowPercent);
        co_await engine::NextFrame();
        t += engine::Time::Delta();
        if (t >= 1.0f) {
            break;
        }
    }
    if (NowPercent >= 1.0f) {
        if (_Anim) {
            _Anim->Play("Right");
        }
        EventMgr::Send(EventList::OnQuestFinish);
    }
}

}  // namespace game
