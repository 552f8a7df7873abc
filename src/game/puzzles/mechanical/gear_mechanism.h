#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/object/scope_exit.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class GearMechanism_Floor;
class GearMechanism_Gear;
class NavigationButton;
class UINavigation;

/// A board of sockets on a grid, with a motor gear, a goal gear and loose gears. The player
/// carries loose gears from socket to socket and then presses the power button: for two seconds
/// the motor turns, and gears on neighbouring sockets whose teeth add up to 24 mesh and turn each
/// other. The board is solved when the goal is driven while the power is on. Its layout is not
/// kept: a new panel shows the template's.
class GearMechanism final : public LittleGamePanel {
public:
    /// Its own list carries the level's reaction, and then it closes.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::OwnList;

    /// How long a power run lasts, in seconds of engine time, and how long the button takes to
    /// go down first, in real seconds.
    static constexpr float kPowerRun = 2.0f;
    static constexpr float kPowerPress = 0.55f;
    /// The faded copy of a carried gear left on its socket.
    static constexpr float kLeftBehindAlpha = 0.3f;
    /// A refused gear shakes for this long, in canvas units.
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 10.0f;
    /// Scaled seconds after Esc puts a gear back in which the board does not close.
    static constexpr float kCloseAfterPutBack = 0.2f;
    /// Real seconds between solving and the close list.
    static constexpr float kSolvedPause = 1.0f;

    static void Describe(engine::Type<GearMechanism>& type);

    void Close(bool useAnimation) override;
    /// Starts the success routine, in place of the base's.
    void SuccessEvent() override;
    /// A quick pulse of power that links the chain and lets it go at once.
    void StartOpenPower();

    bool IsOpenPower() const { return OpenPower; }
    engine::Ref<GearMechanism_Gear> CurGear() const { return _curGear; }
    engine::Ref<GearMechanism_Floor> BackFloorOf() const { return BackFloor; }
    bool Wrongly() const { return IsWrong; }
    bool Solved() const { return IsSuccess; }
    const std::vector<engine::Ref<GearMechanism_Floor>>& Floors() const { return GF; }
    /// Where gears go while carried: big upper wheels above the rest.
    engine::Ref<engine::Transform> UpperLayer() const { return GearSet2; }

protected:
    void OnCreate() override;
    void OnLoaded() override;
    void Update() override;

private:
    void OnGearButton(engine::Ref<GearMechanism_Gear> gear);
    void OnFloorButton(engine::Ref<GearMechanism_Floor> floor);
    void OnPowerButton();
    /// Seats the gear in hand on the socket it came from.
    void PutBack();
    void FinishCarrying();
    void Mesh();
    void MeshGear(GearMechanism_Floor& floor, GearMechanism_Gear& gear);
    void KeepSocketsChoosable();
    void ShowCarrying();
    void CheckSuccess();
    void ReseatAll();
    void AlignMotor();

    engine::Routine RunStartAction();
    engine::Routine Wrong();
    engine::Routine ToOpenPower();
    engine::Routine fastStart();
    /// The same first steps for both, input shut: the sources cleared, the chain seated again,
    /// the power on and the motor set between the teeth of the gear that it drives.
    engine::Routine PowerUp(bool pause);
    engine::Routine Success();
    std::vector<std::string> FindMistakes() const;

    std::vector<engine::Ref<GearMechanism_Floor>> GF;
    std::vector<engine::Ref<NavigationButton>> NB;
    std::vector<engine::Ref<NavigationButton>> GearNB;
    engine::Ref<NavigationButton> openPowerButton;
    engine::Ref<engine::Animator> OpenPBA;
    engine::Ref<UINavigation> _nav;
    engine::Ref<GearMechanism_Gear> _curGear;
    bool OpenPower = false;
    engine::Ref<GearMechanism_Floor> BackFloor;
    bool IsWrong = false;
    engine::Ref<engine::Transform> GearSet;
    engine::Ref<engine::Transform> GearSet2;
    engine::Ref<GearMechanism_Gear> _SourGear;
    engine::Ref<GearMechanism_Gear> _LastGear;
    std::vector<engine::Ref<GearMechanism_Gear>> BGear;
    engine::Ref<engine::SceneObject> curDisplay;
    engine::Curve OpenPowerSet;
    ActionList startAction;
    ActionList CloseAction;
    engine::Ref<engine::SceneObject> Operation_01;
    engine::Ref<engine::SceneObject> Operation_02;
    engine::Ref<KeyButton> _putBackButton;  ///< The carrying hint that a tap or its key presses.
    bool IsSuccess = false;
    float StopTime = 0.0f;

    bool _wired = false;  ///< Its buttons are wired, once for the instance.
};

}  // namespace game
