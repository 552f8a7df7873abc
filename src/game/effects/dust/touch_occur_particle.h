#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/object/component.h"
#include "engine/object/types/enum.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"

namespace game {

class RoleController;
class Touch_NPCMarker;

/// A stretch of ground that reacts to the characters on it: walking and running dust follows the
/// player roles and marked characters inside its trigger, and each probe point plays a puff when
/// something of the player layer passes through it, once it has been free for a while.
///
/// Every emitter is made when the zone wakes and parked out of sight; a frame only moves them and
/// switches their emission.
class TouchOccurParticle final : public engine::Component, public engine::TriggerListener {
public:
    enum class ParticleType { Continuou, Discontinuity };
    enum class NPCState { NoNPC, LittleNPC, ManyNPC };

    static constexpr int kPlayerSlots = 3;
    /// Where idle emitters wait.
    static constexpr engine::Vec3 kParked{0.0f, 100.0f, 0.0f};

    static void Describe(engine::Type<TouchOccurParticle>& type);

    // Editing aids: they add, tidy and remove the probe points of a group.
    void NewPointA() { NewPoint(Apoint, "A", TriggerPointA); }
    void CleanPointA() { CleanPoints(TriggerPointA); }
    void DeletePointA() { DeletePoints(TriggerPointA); }
    void NewPointB() { NewPoint(Bpoint, "B", TriggerPointB); }
    void CleanPointB() { CleanPoints(TriggerPointB); }
    void DeletePointB() { DeletePoints(TriggerPointB); }
    void NewPointC() { NewPoint(Cpoint, "C", TriggerPointC); }
    void CleanPointC() { CleanPoints(TriggerPointC); }
    void DeletePointC() { DeletePoints(TriggerPointC); }

    /// The roles and the marked characters inside, in order of entry.
    const std::vector<engine::Ref<RoleController>>& Players() const { return Player; }
    const std::vector<engine::Ref<Touch_NPCMarker>>& Npcs() const { return NPC; }
    /// How many slots of characters that are not players have emitters: 1, 5, 10 or none.
    int NpcSlots() const { return static_cast<int>(_WalkParticlesystemNPC.size()); }

    /// The emitters of a slot, for its walking and for its running; null where there is none.
    engine::Ref<engine::ParticleSystem> WalkEmitter(int slot) const;
    engine::Ref<engine::ParticleSystem> RunEmitter(int slot) const;
    engine::Ref<engine::ParticleSystem> NpcWalkEmitter(int slot) const;
    engine::Ref<engine::ParticleSystem> NpcRunEmitter(int slot) const;
    /// The puff of a probe point of group 0, 1 or 2.
    engine::Ref<engine::ParticleSystem> ProbeParticle(int group, int point) const;

private:
    using Points = std::vector<engine::Ref<engine::Transform>>;
    using Systems = std::vector<engine::Ref<engine::ParticleSystem>>;
    using Emissions = std::vector<engine::ParticleEmission>;

    /// One group of probes, as a view on its fields.
    struct Group {
        const engine::Asset<engine::Template>& particle;
        float recovery;
        std::vector<float>& counters;
        Points& points;
        Systems& mains;
        float range;
    };

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::array<Group, 3> Groups();
    int ActiveGroups() const;
    void PrepareDust();
    void PrepareProbes();
    engine::Ref<engine::ParticleSystem> MakeEmitter(const engine::Asset<engine::Template>& particle,
                                                    engine::Vec2 scale);

    void UpdateDust();
    void UpdatePlayerSlot(int slot);
    void UpdateNpcSlot(int slot);
    void UpdateProbes(Group& group);

    void NewPoint(const engine::Ref<engine::Transform>& parent, std::string name, Points& points);
    static void CleanPoints(Points& points);
    static void DeletePoints(Points& points);

    static void Emit(engine::Ref<engine::ParticleSystem> system, engine::ParticleEmission& emission,
                     bool on, engine::Vec2 where);
    static void Silence(engine::ParticleEmission& emission);

    // Fields, in the order that a level gives them.
    std::optional<engine::CastHit> hit;
    bool ChangeDetail = false;
    engine::LayerMask PlayerLayer = 0;
    engine::Ref<engine::Transform> Apoint;
    engine::Ref<engine::Transform> Bpoint;
    engine::Ref<engine::Transform> Cpoint;
    engine::Ref<engine::Transform> WalkPoint;
    bool MoveEff = true;
    engine::Asset<engine::Template> WalkParticle;
    engine::Asset<engine::Template> WalkParticle2;
    engine::Asset<engine::Template> RunParticle;
    engine::Asset<engine::Template> RunParticle2;
    engine::Vec2 _walkScale{1.0f};
    engine::Vec2 _walk2Scale{1.0f};
    engine::Vec2 _runScale{1.0f};
    engine::Vec2 _runScale2{1.0f};
    NPCState _npcState = NPCState::NoNPC;
    ParticleType Type = ParticleType::Continuou;
    int TouchEffectsNumber = 1;
    bool OpenDelete = false;
    bool ShowA = false;
    bool ShowB = false;
    bool ShowC = false;

    engine::Asset<engine::Template> TriggerParticleA;
    float RecoveryTimeA = 0.0f;
    std::vector<float> RecoveryTimeNowA;
    Points TriggerPointA;
    Systems ParticleMainA;
    bool DeleteButtonA = false;
    bool OpenDeleteA = false;
    float CheckRangeA = 0.25f;

    engine::Asset<engine::Template> TriggerParticleB;
    float RecoveryTimeB = 0.0f;
    std::vector<float> RecoveryTimeNowB;
    Points TriggerPointB;
    Systems ParticleMainB;
    bool DeleteButtonB = false;
    bool OpenDeleteB = false;
    float CheckRangeB = 0.25f;

    engine::Asset<engine::Template> TriggerParticleC;
    float RecoveryTimeC = 0.0f;
    std::vector<float> RecoveryTimeNowC;
    Points TriggerPointC;
    Systems ParticleMainC;
    bool DeleteButtonC = false;
    bool OpenDeleteC = false;
    float CheckRangeC = 0.25f;

    std::array<engine::Ref<engine::ParticleSystem>, kPlayerSlots> _WalkParticlesystem;
    std::array<engine::Ref<engine::ParticleSystem>, kPlayerSlots> _WalkParticlesystem2;
    std::array<engine::Ref<engine::ParticleSystem>, kPlayerSlots> _RunParticlesystem;
    std::array<engine::Ref<engine::ParticleSystem>, kPlayerSlots> _RunParticlesystem2;
    std::array<engine::ParticleEmission, kPlayerSlots> _WalkpartEmission;
    std::array<engine::ParticleEmission, kPlayerSlots> _WalkpartEmission2;
    std::array<engine::ParticleEmission, kPlayerSlots> _RunpartEmission;
    std::array<engine::ParticleEmission, kPlayerSlots> _RunpartEmission2;
    // Weak: a role or a marked character may go while it is inside.
    std::vector<engine::Ref<RoleController>> Player;
    std::vector<engine::Ref<Touch_NPCMarker>> NPC;
    Systems _WalkParticlesystemNPC;
    Systems _RunParticlesystemNPC;
    Emissions _WalkpartEmissionNPC;
    Emissions _RunpartEmissionNPC;
    bool _hasDust = false;
};

void DescribeEnum(engine::Enum<TouchOccurParticle::ParticleType>& type);
void DescribeEnum(engine::Enum<TouchOccurParticle::NPCState>& type);

}  // namespace game
