/*
 * Runs the gears and sockets of the board. In each frame a gear lines its teeth up once with its
 * source, works out where its own teeth stand for the gears that follow it, and turns while the
 * power is on. A socket answers whether a gear would fit, and seats it. The two name each other
 * through CurGear and GearFloor, so both ends must change together. The sourceGear links are only
 * read and cleared here.
 */
#include "game/puzzles/mechanical/gear_mechanism_parts.h"

#include <array>
#include <vector>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "game/puzzles/mechanical/gear_mechanism.h"

namespace game {

void GearMechanism_Gear::Describe(engine::Type<GearMechanism_Gear>& type) {
    type.Field("IsRegular", &GearMechanism_Gear::IsRegular)
        .Field("StartPower", &GearMechanism_Gear::StartPower)
        .Field("teethNumber", &GearMechanism_Gear::teethNumber)
        .Field("UpteethNumber", &GearMechanism_Gear::UpteethNumber)
        .Field("IsRightDir", &GearMechanism_Gear::IsRightDir)
        .Field("IsUpSource", &GearMechanism_Gear::IsUpSource)
        .Field("InbeltGear", &GearMechanism_Gear::InbeltGear)
        .Field("RightTip", &GearMechanism_Gear::RightTip)
        .Field("WrongTip", &GearMechanism_Gear::WrongTip)
        .Field("MainIcon", &GearMechanism_Gear::MainIcon)
        .Field("Speed", &GearMechanism_Gear::Speed)
        .Field("BeltSpeed", &GearMechanism_Gear::BeltSpeed)
        .Field("Entity", &GearMechanism_Gear::Entity)
        .Method("Back", &GearMechanism_Gear::Back);
}

// The socket is found through the parent, so the gear must still lie under it when this runs. A
// gear whose parent is no socket stays unseated and on its layer.
void GearMechanism_Gear::Awake() {
    MainGearMechanism = Owner().GetComponentInParent<GearMechanism>();
    const engine::Ref<engine::SceneObject> parent = Owner().Parent();
    const engine::Ref<GearMechanism_Floor> floor =
        parent ? parent->GetComponent<GearMechanism_Floor>() : nullptr;
    if (!floor) {
        return;
    }
    GearFloor = floor;
    Owner().GetTransform().SetPosition(floor->Owner().GetTransform().Position());
    floor->CurGear = *this;
    // This comes last because the new parent is no longer the socket. From here on GearFloor is
    // the gear's way back to it.
    if (IsBig() && MainGearMechanism && MainGearMechanism->UpperLayer()) {
        Owner().SetParent(MainGearMechanism->UpperLayer()->Owner());
    }
}

bool GearMechanism_Gear::IsDriving() const {
    return StartPower || (InbeltGear && InbeltGear->BeltSource);
}

// `depth` counts the gears already passed: at 20 only this gear itself is tested, at 21 the answer
// is no without a look.
bool GearMechanism_Gear::ToStart(int depth) const {
    if (depth >= gears::kLongestChain) {
        return false;
    }
    // The gears met so far, by index, so that the rules can follow the chain. It is asked every
    // frame, so it keeps them on the stack; the links are weak and may come round on themselves
    // while the power is off, which the rules' bound ends.
    std::array<const GearMechanism_Gear*, gears::kLongestChain + 1> met{this};
    std::size_t count = 1;
    const auto sourceOf = [&](std::size_t at) -> std::optional<std::size_t> {
        const GearMechanism_Gear* source = met[at]->sourceGear.Get();
        // From depth 0 the rules ask for at most 21 sources, which with this gear just fill the 22
        // places. The size test stops a negative depth from writing past the end.
        if (!source || count == met.size()) {
            return std::nullopt;
        }
        met[count] = source;
        return count++;
    };
    const auto isDriving = [&met](std::size_t at) { return met[at]->IsDriving(); };
    return gears::ReachesDriver(0, sourceOf, isDriving, gears::kLongestChain - depth);
}

void GearMechanism_Gear::Back() {
    // Another gear may have been seated on that socket since, and its link must stay.
    if (GearFloor && GearFloor->CurGear.Get() == this) {
        GearFloor->CurGear = nullptr;
    }
    GearFloor = nullptr;
    sourceGear = nullptr;
    IsStart = false;
    IsSet = false;
    Owner().GetTransform().SetLocalPosition(engine::Vec3{});
}

// Clearing IsStart makes Update call Align again, if the gear still has a source.
engine::Routine GearMechanism_Gear::Nextadjust() {
    co_await engine::NextFrame();
    IsStart = false;
}

void GearMechanism_Gear::SetColor(int code) {
    if (!RightTip || !WrongTip || !MainIcon) {
        return;
    }
    RightTip->SetActive(code == kFitsLook);
    WrongTip->SetActive(code == kWrongLook);
    MainIcon->SetActive(code == kMainLook);
}

void GearMechanism_Gear::Update() {
    if (!MainGearMechanism) {
        return;
    }
    if (Entity) {
        Entity->SetActive(!MainGearMechanism->CurGear());
    }
    // Aligning comes before the phases are read, so that they match the new angle.
    if (sourceGear && !IsStart) {
        Align();
    }
    RefreshPhases();
    if (MainGearMechanism->IsOpenPower() && (sourceGear || IsDriving())) {
        Drive(engine::Time::Delta());
    }
}

void GearMechanism_Gear::Align() {
    // This gear's IsUpSource picks both the source's phase and its own tooth count, so upper is
    // set against upper and lower against lower.
    const bool byUpper = IsUpSource;
    const float phase = byUpper ? sourceGear->DifferentRateUp : sourceGear->DifferentRate;
    const int teeth = byUpper ? UpteethNumber : teethNumber;
    Owner().GetTransform().SetLocalAngle(gears::AlignedAngle(phase, teeth));
    // Without this the gear would be snapped back to its source's teeth in every frame.
    IsStart = true;
}

void GearMechanism_Gear::RefreshPhases() {
    const float angle = Owner().GetTransform().LocalAngle();
    if (teethNumber != -1) {
        DifferentRate = gears::Phase(angle, teethNumber);
    }
    if (UpteethNumber != -1) {
        DifferentRateUp = gears::Phase(angle, UpteethNumber);
    }
}

void GearMechanism_Gear::Drive(float seconds) {
    if (sourceGear) {
        Speed = gears::DrivenSpeed(sourceGear->Speed, sourceGear->Teeth(), sourceGear->IsUpSource,
                                   IsUpSource);
    }
    // The belt is asked last, so its speed replaces one taken from a source. With neither, a motor
    // keeps its own Speed.
    if (InbeltGear && InbeltGear->BeltSource) {
        Speed = BeltSpeed;
    }
    engine::Transform& transform = Owner().GetTransform();
    transform.SetLocalAngle(transform.LocalAngle() +
                            gears::Turn(Speed, Teeth(), IsUpSource, IsRightDir, seconds));
    if (IsStart && !sourceGear) {
        IsStart = false;
    }
}

void GearMechanism_Floor::Describe(engine::Type<GearMechanism_Floor>& type) {
    type.Field("positionInt", &GearMechanism_Floor::positionInt)
        .Field("gearMechanism", &GearMechanism_Floor::gearMechanism);
}

// A gear on this socket is handed over too, and the rule refuses it by its equal position. `gear`
// itself counts as well while a socket still names it.
bool GearMechanism_Floor::CheckFloor(const GearMechanism_Gear& gear) const {
    if (!gearMechanism) {
        return false;
    }
    std::vector<gears::Seated> seated;
    for (const auto& floor : gearMechanism->Floors()) {
        if (floor && floor->CurGear) {
            seated.push_back({floor->positionInt, floor->CurGear->Teeth()});
        }
    }
    return gears::FitsSocket(gear.Teeth(), positionInt, seated);
}

void GearMechanism_Floor::SetGear(engine::Ref<GearMechanism_Gear> gear) {
    if (!gear) {
        return;
    }
    // The gear's former socket is not cleared here, and GearFloor is overwritten below, so the old
    // link has to be cut first, as Back does.
    CurGear = gear;
    gear->Owner().GetTransform().SetPosition(Owner().GetTransform().Position());
    gear->sourceGear = nullptr;
    gear->IsStart = false;
    gear->GearFloor = *this;
    gear->IsSet = true;
    gear->SetColor(GearMechanism_Gear::kMainLook);
}

void GearMechanism_SelectGear::Describe(engine::Type<GearMechanism_SelectGear>& type) {
    (void)type;
}

}  // namespace game
