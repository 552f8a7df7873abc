#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/signal.h"
#include "game/core/base_mono.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace engine {
class Animator;
class BoxCollider;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class S05_SafetySwitch;
class S05_SafetySwitchBattery;
class S05_SafetySwitchBatteryLine;
class S05_SafetySwitchBatteryPoint;
class SoundPlayer;

/// The contact points of the electrical box, gathered by group. Its points add themselves as they
/// wake, so their order is the template's.
class S05_SafetySwitchBatteryGroup final : public engine::Component {
public:
    static void Describe(engine::Type<S05_SafetySwitchBatteryGroup>& type);

    std::vector<engine::Ref<S05_SafetySwitchBatteryPoint>> Points;
};

/// A contact point on a battery, where a wire's end may sit. Of its neighbours only the left one
/// is followed, when a moved wire's ghost looks for a place that it fits.
class S05_SafetySwitchBatteryPoint final : public engine::Component {
public:
    static void Describe(engine::Type<S05_SafetySwitchBatteryPoint>& type);

    /// The battery that it sits on, found above it on first use.
    engine::Ref<S05_SafetySwitchBattery> Battery();
    /// It is its battery's upper point.
    bool IsUp();
    engine::Ref<S05_SafetySwitchBatteryPoint> Left() const { return _left; }
    engine::Vec3 Position() const;

private:
    void Awake() override;

    engine::Ref<S05_SafetySwitchBatteryGroup> _group;
    engine::Ref<S05_SafetySwitchBatteryPoint> _up;
    engine::Ref<S05_SafetySwitchBatteryPoint> _down;
    engine::Ref<S05_SafetySwitchBatteryPoint> _left;
    engine::Ref<S05_SafetySwitchBatteryPoint> _right;
    engine::Ref<S05_SafetySwitchBattery> _battery;
};

/// A battery of the electrical box. It lights while charged, and while a wire is being moved it is
/// where the player may put it: focusing it shows the wire's ghost there, selecting it puts it
/// down.
class S05_SafetySwitchBattery final : public UINavigationItem {
public:
    static void Describe(engine::Type<S05_SafetySwitchBattery>& type);

    S05_SafetySwitchBattery();

    void PlayCharge();
    void StopCharge();
    /// Plays its charge again, if it has one, on animators that have begun again.
    void ShowCharge();

    bool IsBad() const { return _isBad; }
    engine::Ref<S05_SafetySwitchBatteryPoint> Up() const { return _up; }
    engine::Ref<S05_SafetySwitchBatteryPoint> Down() const { return _down; }
    engine::Ref<engine::SceneObject> SelectObj() const { return _selectObj; }
    engine::Ref<engine::Animator> BatteryAnimator() const { return _batteryAnimator; }
    bool IsInvert() const { return _isInvert; }
    const std::vector<engine::Ref<S05_SafetySwitchBattery>>& DefLink() const { return _defLink; }
    bool IsCharge() const { return _isCharge; }

    /// Batteries joined to it by wires in place, and those wires; the panel's refresh sets them.
    std::vector<engine::Ref<S05_SafetySwitchBattery>> LinkTarget;
    std::vector<engine::Ref<S05_SafetySwitchBatteryLine>> LinkLine;

protected:
    void Awake() override;
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;
    /// The pointer leaving keeps it focused, so that the ghost stays where it was last pointed.
    bool CanUnFocus() const override { return false; }

private:
    bool _isBad = false;
    engine::Ref<S05_SafetySwitchBatteryPoint> _up;
    engine::Ref<S05_SafetySwitchBatteryPoint> _down;
    engine::Ref<engine::Animator> _batteryAnimator;
    std::vector<engine::Ref<S05_SafetySwitchBattery>> _defLink;
    bool _isInvert = false;
    engine::Ref<S05_SafetySwitch> _safetySwitch;
    engine::Ref<engine::SceneObject> _selectObj;
    engine::Ref<engine::Animator> _linkAnimator;
    bool _isCharge = false;
};

/// The ghost of a wire being moved: it shows where the wire would go, and whether it would lie
/// over another wire of its kind.
class S05_SafetySwitchBatteryVirtualLine final : public BaseMono {
public:
    static void Describe(engine::Type<S05_SafetySwitchBatteryVirtualLine>& type);

    /// Puts its left end at `p`.
    void SetPosition(engine::Vec3 p);
    /// Finds the points under its ends and whether it overlaps another wire; its look follows in
    /// the next frame.
    void UpdateState();
    void Play(const std::string& name);
    /// Each of its ends lies near a point.
    bool CheckVirtualLinePoint() const;
    /// It lies over another wire of the same kind.
    bool CheckVirtualLineCollider() const;

    engine::Ref<engine::Animator> Animator() const { return _animator; }
    engine::Ref<engine::Transform> Left() const { return _left; }
    engine::Ref<engine::Transform> Right() const { return _right; }

    engine::Ref<S05_SafetySwitchBatteryLine> SrcLine;
    engine::Ref<S05_SafetySwitchBatteryPoint> LinkLeft;
    engine::Ref<S05_SafetySwitchBatteryPoint> LinkRight;
    bool IsCollider = false;

private:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Transform> _left;
    engine::Ref<engine::Transform> _right;
    engine::Ref<S05_SafetySwitch> _safetySwitch;
    engine::Ref<engine::Animator> _animator;
    engine::Vec3 _offset{};
    bool _updateAnimation = false;
};

/// A wire bar of the electrical box, joining two contact points of one kind (upper or lower).
/// Selecting it picks it up to be moved; it shows its lit effect while charge runs through it.
class S05_SafetySwitchBatteryLine final : public UINavigationItem {
public:
    /// Played when the pointer or the keys come onto a wire.
    // clang-format off
    static constexpr std::string_view kHoverSound = "event:/LittleGame/Chapter4/Night/ElectricityBOX/Chapter4_LittleGame_ElectricityBox_Bar_Hover";
    // clang-format on

    static void Describe(engine::Type<S05_SafetySwitchBatteryLine>& type);

    /// Moves its ghost to `point`, or along the points' left neighbours to the first place where
    /// both its ends sit on points.
    void SetVirtualLinePoint(engine::Ref<S05_SafetySwitchBatteryPoint> point);

    engine::Ref<engine::SceneObject> Eff() const { return _eff; }
    engine::Ref<engine::BoxCollider> BoxCollider() const { return _boxCollider; }
    bool IsUp() const { return _isUp; }
    engine::Ref<engine::Transform> Left() const { return _left; }
    engine::Ref<engine::Transform> Right() const { return _right; }
    engine::Ref<S05_SafetySwitchBatteryVirtualLine> Line() const { return _line; }
    engine::Ref<engine::Animator> Animator() const { return _animator; }

    engine::Ref<S05_SafetySwitchBatteryPoint> LinkLeft;
    engine::Ref<S05_SafetySwitchBatteryPoint> LinkRight;
    engine::Signal<engine::Ref<S05_SafetySwitchBatteryLine>> OnClick;

protected:
    void Awake() override;
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;

private:
    engine::Ref<engine::Transform> _left;
    engine::Ref<engine::Transform> _right;
    engine::Ref<S05_SafetySwitchBatteryVirtualLine> _line;
    engine::Ref<engine::SceneObject> _eff;
    engine::Ref<S05_SafetySwitch> _safetySwitch;
    bool _isUp = false;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<SoundPlayer> SP;
};

}  // namespace game
