#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/routine.h"
#include "game/puzzles/mechanical/gear_train_rules.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class GearMechanism;
class GearMechanism_Floor;

/// One gear of the gear board: a lower wheel and, for a compound gear, an upper one. It turns
/// while the power is on and a chain of gears from a driving one reaches it, and shows by its
/// looks whether it would fit where it is held.
class GearMechanism_Gear final : public engine::Component {
public:
    /// The looks that `SetColor` shows, one at a time.
    static constexpr int kNoLook = 0;
    static constexpr int kFitsLook = 1;
    static constexpr int kWrongLook = 2;
    static constexpr int kMainLook = 3;

    static void Describe(engine::Type<GearMechanism_Gear>& type);

    /// A driving gear is reached by following the sources from this one, through at most 21
    /// gears from `depth` on.
    bool ToStart(int depth) const;
    /// A motor, or the partner of a belt that drives it.
    bool IsDriving() const;
    /// Off its socket, with no source, as it lay under its parent.
    void Back();
    /// Lets its angle be set to its source's again in the next frame.
    engine::Routine Nextadjust();
    void SetColor(int code);

    gears::Teeth Teeth() const { return {teethNumber, UpteethNumber}; }
    /// It drives neighbours through its upper wheel, and so goes above the others.
    bool IsBig() const { return UpteethNumber > kBigUpper; }

    bool IsRegular = false;
    bool StartPower = false;
    int teethNumber = 12;
    int UpteethNumber = -1;
    bool IsRightDir = false;
    bool IsUpSource = false;
    engine::Ref<GearMechanism> MainGearMechanism;
    float DifferentRate = 0.0f;
    float DifferentRateUp = 0.0f;
    engine::Ref<GearMechanism_Gear> sourceGear;
    bool IsStart = false;
    bool IsSet = false;
    engine::Ref<GearMechanism_Gear> InbeltGear;
    bool BeltSource = false;
    engine::Ref<engine::SceneObject> RightTip;
    engine::Ref<engine::SceneObject> WrongTip;
    engine::Ref<engine::SceneObject> MainIcon;
    float Speed = gears::kRestSpeed;
    float BeltSpeed = 0.0f;
    engine::Ref<GearMechanism_Floor> GearFloor;
    engine::Ref<engine::SceneObject> Entity;

private:
    /// Upper wheels of more teeth than this go on the upper layer.
    static constexpr int kBigUpper = 12;

    void Awake() override;
    void Update() override;
    void Align();
    void RefreshPhases();
    void Drive(float seconds);
};

/// A socket of the gear board, at a place of its grid.
class GearMechanism_Floor final : public engine::Component {
public:
    static void Describe(engine::Type<GearMechanism_Floor>& type);

    /// No gear stands on it, and none beside it would grind on `gear` or touch it.
    bool CheckFloor(const GearMechanism_Gear& gear) const;
    /// Seats `gear` here: it loses its source and its alignment and shows its normal look.
    void SetGear(engine::Ref<GearMechanism_Gear> gear);

    engine::Vec2i positionInt{};
    engine::Ref<GearMechanism_Gear> CurGear;
    engine::Ref<GearMechanism> gearMechanism;
};

/// A marker of the gear board's template; it does nothing.
class GearMechanism_SelectGear final : public engine::Component {
public:
    static void Describe(engine::Type<GearMechanism_SelectGear>& type);
};

}  // namespace game
