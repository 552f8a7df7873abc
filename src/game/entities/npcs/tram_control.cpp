/*
 * Update runs two clocks: one calls the tram, the other adds passengers. Arrive brings the tram
 * down and starts Board, whose last step sets upIdle and so lets the tram's clock run again. A
 * template's index leaves NowCanCreateNpcs when CreateNpc picks it and returns through Release,
 * called by Board for those who ride off and by a passenger who has walked away. Passengers join
 * the queue by themselves, through GetRankX and then Join, and Board empties it.
 */
#include "game/entities/npcs/tram_control.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/random.h"
#include "engine/object/scene.h"
#include "game/core/game_util.h"
#include "game/entities/npcs/tram_npc.h"

namespace game {

namespace {

// One more than the 5 that a passenger takes on joining the queue, so those who alight sort apart
// from those who wait.
constexpr int kAlightingOrder = 6;

}  // namespace

void DescribeEnum(engine::Enum<tramControl::TramState>& type) {
    // The names follow the enum's declaration, where up comes before downIdle, although a visit
    // passes through downIdle first.
    type.Sequence({"upIdle", "down", "up", "downIdle"});
}

void tramControl::Describe(engine::Type<tramControl>& type) {
    type.Field("_tram", &tramControl::_tram)
        .Field("_tramTime", &tramControl::_tramTime)
        .Field("_curTramTime", &tramControl::_curTramTime)
        .Field("enterPoint", &tramControl::enterPoint)
        .Field("idlePoint", &tramControl::idlePoint)
        .Field("EnterIdlePoint", &tramControl::EnterIdlePoint)
        .Field("createPoint", &tramControl::createPoint)
        .Field("leftCreatePoint", &tramControl::leftCreatePoint)
        .Field("createTime", &tramControl::createTime)
        .Field("CreateNPCs", &tramControl::CreateNPCs)
        .Field("StartPoint", &tramControl::StartPoint)
        .Field("_curCreateTime", &tramControl::_curCreateTime)
        .Field("_tramState", &tramControl::_tramState)
        .Check(&tramControl::FindMistake);
}

// Reports the first mistake found. The other methods use _tram, enterPoint, EnterIdlePoint,
// createPoint and the idle points without a null check, so they rely on these being set.
std::string tramControl::FindMistake() const {
    const std::pair<std::string_view, bool> needed[] = {
        {"_tram", bool(_tram)},
        {"enterPoint", bool(enterPoint)},
        {"EnterIdlePoint", bool(EnterIdlePoint)},
        {"createPoint", bool(createPoint)},
        {"leftCreatePoint", bool(leftCreatePoint)},
        {"idlePoint",
         !idlePoint.empty() &&
             std::ranges::all_of(idlePoint, [](const auto& point) { return bool(point); })},
    };
    for (const auto& [name, given] : needed) {
        if (!given) {
            return fmt::format("{} is missing", name);
        }
    }
    // Each start point uses up one template: with three points and two templates, the third
    // CreateNpc would return null.
    return StartPoint.size() > CreateNPCs.size() ? "there are more StartPoint than CreateNPCs" : "";
}

float tramControl::GetRankX() const {
    if (idlePoint.empty()) {
        return EnterIdlePoint->Position().x;
    }
    // Those beyond the last point share it: with three points, an empty queue gives index 0, two
    // waiting give 2, and five waiting still give 2. The test above keeps size() - 1 from wrapping
    // round at zero.
    const std::size_t rank = std::min(npcs.size(), idlePoint.size() - 1);
    return idlePoint[rank]->Position().x;
}

void tramControl::Awake() {
    NowCanCreateNpcs.clear();
    for (int code = 0; code < static_cast<int>(CreateNPCs.size()); ++code) {
        NowCanCreateNpcs.push_back(code);
    }
    engine::LogInfo("开始准备");
    for (const auto& point : StartPoint) {
        if (const auto passenger = CreateNpc(point)) {
            passenger->SetX(EnterIdlePoint->Position().x);
        }
    }
    _curCreateTime = 0.0f;
}

void tramControl::Update() {
    if (_tramState == TramState::upIdle) {
        if (_curTramTime < _tramTime) {
            _curTramTime += engine::Time::Delta();
        } else {
            // Arrive zeroes the clock and leaves upIdle before its first wait, so one visit is not
            // started twice. As the clock counts in upIdle alone, _tramTime is measured from the
            // end of the last departure.
            StartRoutine(Arrive());
        }
    }
    if (_curCreateTime >= createTime) {
        // With no template free, it tries again in every frame.
        if (NowCanCreateNpcs.empty()) {
            return;
        }
        constexpr int kRightAbove = 60;
        // The draw is 0 to 99, so 61 to 99 pass: 39 newcomers in 100 come from createPoint, the
        // others from leftCreatePoint.
        const bool right = engine::RandomRange(0, 100) > kRightAbove;
        if (const auto passenger = CreateNpc(right ? createPoint : leftCreatePoint)) {
            passenger->SetX(EnterIdlePoint->Position().x);
        }
        // Zeroed even if CreateNpc failed, so a bad template costs one interval.
        _curCreateTime = 0.0f;
    } else {
        _curCreateTime += engine::Time::Delta();
    }
}

engine::Ref<tramNPC> tramControl::CreateNpc(engine::Ref<engine::Transform> at) {
    // Tested before the draw, so a missing point doesn't spend a template.
    if (NowCanCreateNpcs.empty() || !at) {
        return nullptr;
    }
    const int pick = engine::RandomRange(0, static_cast<int>(NowCanCreateNpcs.size()));
    const int code = NowCanCreateNpcs[pick];
    NowCanCreateNpcs.erase(NowCanCreateNpcs.begin() + pick);
    const auto object = GameUtil::CreatePrefab(CreateNPCs[code], at->Owner());
    const auto passenger = object ? object->GetComponent<tramNPC>() : nullptr;
    if (!passenger) {
        // Not a passenger: the template stays spent, rather than fail again and again.
        engine::LogError("{} is no passenger of a tram", CreateNPCs[code].Path());
        if (object) {
            engine::Destroy(object);
        }
        return nullptr;
    }
    // This puts it on the point it was created under. It has to happen before the caller's SetX,
    // which chooses the direction from the present position.
    object->GetTransform().SetLocalPosition(engine::Vec3());
    passenger->Code = code;
    passenger->TC = this;
    return passenger;
}

engine::Routine tramControl::Arrive() {
    _curTramTime = 0.0f;
    _tram->Play("down");
    _tramState = TramState::down;
    co_await GameUtil::WaitAnimationEnd(_tram, "down");
    _tram->Play("down_def");
    _tramState = TramState::downIdle;
    StartRoutine(Board());
}

engine::Routine tramControl::Board() {
    struct Boarding {
        engine::Ref<tramNPC> passenger;
        // Copied because the passenger may be gone by the time the tram leaves, and its template
        // must be released even then.
        int code;
    };
    std::vector<Boarding> boarding;
    // The queue is emptied at once, so whoever joins during the stop is ranked from the first
    // point again and waits for the next tram.
    for (const auto& passenger : std::exchange(npcs, {})) {
        if (passenger) {
            boarding.push_back({passenger, passenger->Code});
            passenger->SetX(enterPoint->Position().x);
            // A queued passenger is idle, and its Update does nothing in that state; without the
            // change SetX would turn it but not move it.
            passenger->NPCstate = tramNPC::state::end;
        }
    }

    // The upper bound is excluded, so one or two alight. The templates of those boarding are not
    // released yet, so with no other free nobody alights.
    const int alighting = engine::RandomRange(1, 3);
    for (int i = 0; i < alighting; ++i) {
        const auto passenger = CreateNpc(enterPoint);
        if (!passenger) {
            break;
        }
        passenger->SetX(createPoint->Position().x);
        passenger->NPCstate = tramNPC::state::outMove;
        passenger->SetRoleLayer(kAlightingOrder);
        _curCreateTime = 0.0f;
        co_await GameUtil::WaitForSeconds(1.0f);
    }

    // Boarding is timed, not checked at the door: with two alighting, those who leave have 1 + 1 +
    // 2 = 4 seconds before they are removed.
    co_await GameUtil::WaitForSeconds(2.0f);
    for (const Boarding& gone : boarding) {
        if (gone.passenger) {
            engine::Destroy(gone.passenger->Owner());
        }
        Release(gone.code);
    }

    _tram->Play("up");
    _tramState = TramState::up;
    co_await GameUtil::WaitAnimationEnd(_tram, "up");
    _tram->Play("up_def");
    _tramState = TramState::upIdle;
}

}  // namespace game
