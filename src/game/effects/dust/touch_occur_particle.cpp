#include "game/effects/dust/touch_occur_particle.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/physics/collider.h"
#include "game/effects/dust/touch_npc_marker.h"
#include "game/entities/role_controller.h"

namespace game {

namespace {

constexpr std::string_view kPlayerTag = "Player";

/// The emitters prepared for characters that are not players, by the zone's setting.
int NpcSlotsFor(TouchOccurParticle::NPCState state) {
    switch (state) {
        case TouchOccurParticle::NPCState::NoNPC:
            return 1;
        case TouchOccurParticle::NPCState::LittleNPC:
            return 5;
        case TouchOccurParticle::NPCState::ManyNPC:
            return 10;
    }
    return 0;
}

template <class T>
void Forget(std::vector<engine::Ref<T>>& list, const engine::Ref<T>& gone) {
    std::erase(list, gone);
}

}  // namespace

void DescribeEnum(engine::Enum<TouchOccurParticle::ParticleType>& type) {
    type.Sequence({"Continuou", "Discontinuity"});
}

void DescribeEnum(engine::Enum<TouchOccurParticle::NPCState>& type) {
    type.Sequence({"NoNPC", "LittleNPC", "ManyNPC"});
}

void TouchOccurParticle::Describe(engine::Type<TouchOccurParticle>& type) {
    using T = TouchOccurParticle;
    type.Field("ChangeDetail", &T::ChangeDetail)
        .Field("PlayerLayer", &T::PlayerLayer)
        .Field("Apoint", &T::Apoint)
        .Field("Bpoint", &T::Bpoint)
        .Field("Cpoint", &T::Cpoint)
        .Field("WalkPoint", &T::WalkPoint)
        .Field("MoveEff", &T::MoveEff)
        .Field("WalkParticle", &T::WalkParticle)
        .Field("WalkParticle2", &T::WalkParticle2)
        .Field("RunParticle", &T::RunParticle)
        .Field("RunParticle2", &T::RunParticle2)
        .Field("_walkScale", &T::_walkScale)
        .Field("_walk2Scale", &T::_walk2Scale)
        .Field("_runScale", &T::_runScale)
        .Field("_runScale2", &T::_runScale2)
        .Field("_npcState", &T::_npcState)
        .Field("Type", &T::Type)
        .Field("TouchEffectsNumber", &T::TouchEffectsNumber)
        .Field("OpenDelete", &T::OpenDelete)
        .Field("ShowA", &T::ShowA)
        .Field("ShowB", &T::ShowB)
        .Field("ShowC", &T::ShowC)
        .Field("TriggerParticleA", &T::TriggerParticleA)
        .Field("RecoveryTimeA", &T::RecoveryTimeA)
        .Field("TriggerPointA", &T::TriggerPointA)
        .Field("DeleteButtonA", &T::DeleteButtonA)
        .Field("OpenDeleteA", &T::OpenDeleteA)
        .Field("CheckRangeA", &T::CheckRangeA)
        .Field("TriggerParticleB", &T::TriggerParticleB)
        .Field("RecoveryTimeB", &T::RecoveryTimeB)
        .Field("TriggerPointB", &T::TriggerPointB)
        .Field("DeleteButtonB", &T::DeleteButtonB)
        .Field("OpenDeleteB", &T::OpenDeleteB)
        .Field("CheckRangeB", &T::CheckRangeB)
        .Field("TriggerParticleC", &T::TriggerParticleC)
        .Field("RecoveryTimeC", &T::RecoveryTimeC)
        .Field("TriggerPointC", &T::TriggerPointC)
        .Field("DeleteButtonC", &T::DeleteButtonC)
        .Field("OpenDeleteC", &T::OpenDeleteC)
        .Field("CheckRangeC", &T::CheckRangeC)
        .Method("NewPointA", &T::NewPointA)
        .Method("CleanPointA", &T::CleanPointA)
        .Method("DeletePointA", &T::DeletePointA)
        .Method("NewPointB", &T::NewPointB)
        .Method("CleanPointB", &T::CleanPointB)
        .Method("DeletePointB", &T::DeletePointB)
        .Method("NewPointC", &T::NewPointC)
        .Method("CleanPointC", &T::CleanPointC)
        .Method("DeletePointC", &T::DeletePointC);
}

engine::Ref<engine::ParticleSystem> TouchOccurParticle::WalkEmitter(int slot) const {
    return slot >= 0 && slot < kPlayerSlots ? _WalkParticlesystem[slot] : nullptr;
}

engine::Ref<engine::ParticleSystem> TouchOccurParticle::RunEmitter(int slot) const {
    return slot >= 0 && slot < kPlayerSlots ? _RunParticlesystem[slot] : nullptr;
}

engine::Ref<engine::ParticleSystem> TouchOccurParticle::NpcWalkEmitter(int slot) const {
    return slot >= 0 && slot < NpcSlots() ? _WalkParticlesystemNPC[slot] : nullptr;
}

engine::Ref<engine::ParticleSystem> TouchOccurParticle::NpcRunEmitter(int slot) const {
    return slot >= 0 && slot < NpcSlots() ? _RunParticlesystemNPC[slot] : nullptr;
}

engine::Ref<engine::ParticleSystem> TouchOccurParticle::ProbeParticle(int group, int point) const {
    const std::array mains{&ParticleMainA, &ParticleMainB, &ParticleMainC};
    if (group < 0 || group >= 3 || point < 0 || point >= std::ssize(*mains[group])) {
        return nullptr;
    }
    return (*mains[group])[point];
}

std::array<TouchOccurParticle::Group, 3> TouchOccurParticle::Groups() {
    return {{
        {TriggerParticleA, RecoveryTimeA, RecoveryTimeNowA, TriggerPointA, ParticleMainA,
         CheckRangeA},
        {TriggerParticleB, RecoveryTimeB, RecoveryTimeNowB, TriggerPointB, ParticleMainB,
         CheckRangeB},
        {TriggerParticleC, RecoveryTimeC, RecoveryTimeNowC, TriggerPointC, ParticleMainC,
         CheckRangeC},
    }};
}

int TouchOccurParticle::ActiveGroups() const {
    return std::clamp(TouchEffectsNumber, 0, 3);
}

void TouchOccurParticle::Awake() {
    CleanPoints(TriggerPointA);
    CleanPoints(TriggerPointB);
    CleanPoints(TriggerPointC);
    PrepareDust();
    PrepareProbes();
}

void TouchOccurParticle::PrepareDust() {
    _hasDust = MoveEff && WalkParticle.Get() && RunParticle.Get();
    if (!_hasDust) {
        return;
    }
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        _WalkParticlesystem[slot] = MakeEmitter(WalkParticle, _walkScale);
        _WalkParticlesystem2[slot] = MakeEmitter(WalkParticle2, _walk2Scale);
        _RunParticlesystem[slot] = MakeEmitter(RunParticle, _runScale);
        _RunParticlesystem2[slot] = MakeEmitter(RunParticle2, _runScale2);
        _WalkpartEmission[slot] = engine::ParticleEmission(_WalkParticlesystem[slot]);
        _WalkpartEmission2[slot] = engine::ParticleEmission(_WalkParticlesystem2[slot]);
        _RunpartEmission[slot] = engine::ParticleEmission(_RunParticlesystem[slot]);
        _RunpartEmission2[slot] = engine::ParticleEmission(_RunParticlesystem2[slot]);
    }
    for (int slot = 0; slot < NpcSlotsFor(_npcState); ++slot) {
        _WalkParticlesystemNPC.push_back(MakeEmitter(WalkParticle, engine::Vec2(1.0f)));
        _RunParticlesystemNPC.push_back(MakeEmitter(RunParticle, engine::Vec2(1.0f)));
        _WalkpartEmissionNPC.emplace_back(_WalkParticlesystemNPC.back());
        _RunpartEmissionNPC.emplace_back(_RunParticlesystemNPC.back());
    }
}

void TouchOccurParticle::PrepareProbes() {
    std::array groups = Groups();
    for (int g = 0; g < ActiveGroups(); ++g) {
        Group& group = groups[g];
        const auto particle = group.particle.Get();
        if (!particle) {
            continue;
        }
        group.mains.clear();
        group.counters.assign(group.points.size(), 0.0f);
        for (const engine::Ref<engine::Transform>& point : group.points) {
            engine::SceneObject& made =
                engine::Instantiate(particle->Root(), point->Position(), 0.0f, point->Owner());
            group.mains.push_back(made.GetComponent<engine::ParticleSystem>());
        }
    }
}

engine::Ref<engine::ParticleSystem> TouchOccurParticle::MakeEmitter(
    const engine::Asset<engine::Template>& particle, engine::Vec2 scale) {
    const auto made = particle.Get();
    if (!made) {
        return nullptr;
    }
    const engine::Ref<engine::SceneObject> parent =
        WalkPoint ? engine::Ref<engine::SceneObject>(WalkPoint->Owner()) : Owner();
    engine::SceneObject& emitter = engine::Instantiate(made->Root(), kParked, 0.0f, parent);
    emitter.GetTransform().SetLocalScale(scale);
    emitter.GetTransform().SetPosition(kParked);
    const engine::Ref<engine::ParticleSystem> system =
        emitter.GetComponent<engine::ParticleSystem>();
    if (system) {
        system->SetEmitting(false);
    }
    return system;
}

void TouchOccurParticle::Update() {
    if (_hasDust) {
        UpdateDust();
    }
    std::array groups = Groups();
    for (int g = 0; g < ActiveGroups(); ++g) {
        if (groups[g].particle.Get()) {
            UpdateProbes(groups[g]);
        }
    }
}

void TouchOccurParticle::UpdateDust() {
    std::erase_if(Player, [](const auto& role) { return !role; });
    std::erase_if(NPC, [](const auto& marker) { return !marker; });
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        UpdatePlayerSlot(slot);
    }
    for (int slot = 0; slot < NpcSlots(); ++slot) {
        UpdateNpcSlot(slot);
    }
}

// Every slot beyond those present is switched off, not only the first: two characters may leave
// in the same step.
void TouchOccurParticle::UpdatePlayerSlot(int slot) {
    if (slot >= std::ssize(Player)) {
        Silence(_WalkpartEmission[slot]);
        Silence(_WalkpartEmission2[slot]);
        Silence(_RunpartEmission[slot]);
        Silence(_RunpartEmission2[slot]);
        return;
    }
    const RoleController& role = *Player[slot];
    const engine::Vec2 feet = role.GetTransform().Position();
    const bool running = role.IsMove() && role.GetRunMode() == GameState::RunModeEnum::Run;
    const bool walking = role.IsMove() && !running;
    Emit(_RunParticlesystem[slot], _RunpartEmission[slot], running, feet);
    Emit(_RunParticlesystem2[slot], _RunpartEmission2[slot], running, feet);
    Emit(_WalkParticlesystem[slot], _WalkpartEmission[slot], walking, feet);
    Emit(_WalkParticlesystem2[slot], _WalkpartEmission2[slot], walking, feet);
}

void TouchOccurParticle::UpdateNpcSlot(int slot) {
    if (slot >= std::ssize(NPC)) {
        Silence(_WalkpartEmissionNPC[slot]);
        Silence(_RunpartEmissionNPC[slot]);
        return;
    }
    const Touch_NPCMarker& marker = *NPC[slot];
    const engine::Vec2 feet = marker.GetTransform().Position();
    const bool running = marker.IsMove && marker.RunMode == Touch_NPCMarker::NPCRunMode::Run;
    const bool walking = marker.IsMove && !running;
    Emit(_RunParticlesystemNPC[slot], _RunpartEmissionNPC[slot], running, feet);
    Emit(_WalkParticlesystemNPC[slot], _WalkpartEmissionNPC[slot], walking, feet);
}

/// A point plays again only once it has been free for its recovery time and one frame more.
void TouchOccurParticle::UpdateProbes(Group& group) {
    for (std::size_t i = 0; i < group.points.size() && i < group.counters.size(); ++i) {
        const engine::Ref<engine::Transform>& point = group.points[i];
        if (!point) {
            continue;
        }
        const engine::Vec2 at = point->Position();
        hit = engine::Physics::Raycast({at.x + group.range, at.y}, {-1.0f, 0.0f},
                                       2.0f * group.range, PlayerLayer);
        float& counter = group.counters[i];
        if (hit && counter < 0.0f) {
            if (i < group.mains.size() && group.mains[i]) {
                group.mains[i]->Play();
            }
            counter = group.recovery;
        } else if (!hit && counter >= 0.0f) {
            counter -= engine::Time::Delta();
        }
    }
}

void TouchOccurParticle::Emit(engine::Ref<engine::ParticleSystem> system,
                              engine::ParticleEmission& emission, bool on, engine::Vec2 where) {
    if (!system) {
        return;
    }
    if (on) {
        system->GetTransform().SetPosition(where);
        if (!system->IsPlaying()) {
            system->Play();
        }
    }
    emission.SetEnabled(on);
}

void TouchOccurParticle::Silence(engine::ParticleEmission& emission) {
    emission.SetEnabled(false);
}

void TouchOccurParticle::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.Owner();
    if (object.Tag() == kPlayerTag) {
        if (const auto role = object.GetComponent<RoleController>();
            role && std::ranges::find(Player, role) == Player.end()) {
            Player.push_back(role);
        }
    } else if (const auto marker = object.GetComponent<Touch_NPCMarker>();
               marker && std::ranges::find(NPC, marker) == NPC.end()) {
        NPC.push_back(marker);
    }
}

void TouchOccurParticle::OnTriggerExit(engine::Collider& other) {
    engine::SceneObject& object = other.Owner();
    if (object.Tag() == kPlayerTag) {
        if (const auto role = object.GetComponent<RoleController>()) {
            Forget(Player, role);
        }
    } else if (const auto marker = object.GetComponent<Touch_NPCMarker>()) {
        Forget(NPC, marker);
    }
}

void TouchOccurParticle::NewPoint(const engine::Ref<engine::Transform>& parent, std::string name,
                                  Points& points) {
    engine::SceneObject& point =
        engine::CreateObject(std::move(name), parent ? parent->Owner() : Owner());
    points.push_back(point.GetTransform());
}

void TouchOccurParticle::CleanPoints(Points& points) {
    std::erase_if(points, [](const auto& point) { return !point; });
}

void TouchOccurParticle::DeletePoints(Points& points) {
    for (const auto& point : points) {
        if (point) {
            engine::Destroy(point->Owner());
        }
    }
    points.clear();
}

}  // namespace game
