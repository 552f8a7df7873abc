#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/curve.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
class Sprite;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class NavAniButton;
class UINavigation;
struct KeyEventData;

/// A door lock of three concentric ring arcs behind two bolts, at the top and at the bottom of
/// the dial. Two gears turn the rings in pairs: a turned gear spins its two rings up towards their
/// top speed, and released rings coast down along a curve. With every ring at rest, the unlock
/// button opens the door when no arc lies on or near a bolt.
class G_GeneralDoorLockPuzzle final : public LittleGamePanel {
public:
    /// The door swings open over the panel before the level hears of it.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;
    static constexpr int kRings = 3;
    /// Degrees per second that a turned gear drawing turns.
    static constexpr float kGearSpeed = 15.0f;
    /// Below this coasting speed a ring stops at once.
    static constexpr float kStopSpeed = 0.5f;
    /// How near to a bolt an arc may come, in degrees.
    static constexpr float kBoltMargin = 2.0f;

    static void Describe(engine::Type<G_GeneralDoorLockPuzzle>& type);

    G_GeneralDoorLockPuzzle();

    void Close(bool useAnimation) override;

    /// The held mouse button or finger turns the gear that has the focus now, if any.
    void HoldFocusedGear();
    /// Turns the turned gear's drawing for one frame.
    void GearRotate(float delta);
    /// Spins rings `a` and `b` up for one frame of a turn.
    void RotateSlider(int a, int b, float delta);
    /// Starts an unlock attempt, when every ring is at rest and no attempt runs.
    void CheckSuccess();
    /// Whether no ring blocks a bolt; if so the rings stop and go with the door leaves.
    bool CheckAngle();

    /// Whether a ring whose arc ends at `angle` degrees and covers `length` of a turn lies on a
    /// bolt or within the margin of one. `angle` may be any number of degrees.
    static bool Blocks(float angle, float length);
    /// How long a ring released at `leaveSpeed` coasts.
    float CoastingTime(int ring, float leaveSpeed) const;

    float NowSpeed(int ring) const { return _NowSpeed[static_cast<std::size_t>(ring)]; }
    bool IsTurning() const { return GearOpen_Key || GearOpen_Mouse; }
    /// An unlock attempt's animation runs.
    bool IsChecking() const { return _checking; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLoaded() override;
    void Update() override;

private:
    std::vector<std::string> FindMistakes() const;
    void OnKey(const KeyEventData& key);
    void Coast(int ring, float delta);
    void RefreshRingLooks();
    void ResetRings();
    bool AllStill() const;
    engine::Routine Unlock();
    std::string SuccessState() const;

    engine::Ref<UINavigation> _navigation;
    std::vector<engine::Ref<NavAniButton>> _pws;
    std::array<engine::Ref<engine::UiImage>, kRings> _sliderimage;
    engine::Ref<engine::SceneObject> _gear1;
    engine::Ref<engine::SceneObject> _gear2;
    engine::Ref<engine::Animator> _success;
    engine::Ref<engine::Animator> _fail;

    bool GearOpen_Key = false;
    bool GearOpen_Mouse = false;
    bool IsLeft = true;
    bool LeftDirection = true;
    /// A turn is under way: its first frame is over.
    bool Start = false;

    std::vector<int> _LeftGear = {1, 2};
    std::vector<int> _RightGear = {2, 3};

    float _Length1 = 0.0f, _InitAngle1 = 0.0f, _InitSpeed1 = 0.0f, _AccumulatedSpeed1 = 0.0f,
          _MaxSpeed1 = 0.0f;
    float _Length2 = 0.0f, _InitAngle2 = 0.0f, _InitSpeed2 = 0.0f, _AccumulatedSpeed2 = 0.0f,
          _MaxSpeed2 = 0.0f;
    float _Length3 = 0.0f, _InitAngle3 = 0.0f, _InitSpeed3 = 0.0f, _AccumulatedSpeed3 = 0.0f,
          _MaxSpeed3 = 0.0f;

    std::vector<float> _Length;
    std::vector<float> _InitAngle;
    std::vector<float> _InitSpeed;
    std::vector<float> _AccumulatedSpeed;
    std::vector<float> _MaxSpeed;

    float DecelerationTime = 1.0f;
    std::vector<float> LeaveSpeed;
    std::vector<float> Dtime;
    std::vector<float> DMaxtime;
    engine::Curve DecelerationCurve = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    std::vector<float> _NowSpeed;

    engine::Ref<engine::Transform> L;
    engine::Ref<engine::Transform> R;
    std::vector<engine::Ref<engine::SceneObject>> _slider;
    std::vector<engine::Asset<engine::Sprite>> _SliderImageDef;
    std::vector<engine::Asset<engine::Sprite>> _SliderImageLight;

    bool InClose = false;
    /// Where each ring lies in the dial, to go back to from a door leaf.
    std::array<std::pair<engine::Ref<engine::SceneObject>, engine::Vec3>, kRings> _ringHomes;
    /// One unlock attempt at a time: the button's click and the unlock key both ask for one.
    bool _checking = false;
    /// A mouse button or a finger went down; which gear it holds is known once the pointer has
    /// moved the focus, in the next update.
    bool _pressPending = false;
};

}  // namespace game
