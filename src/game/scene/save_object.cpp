/*
 * Writes an object's look into a record and restores it. OnSave stores each part under a fixed
 * key, and OnLoad reads the same keys, mostly with the current value as default, so a missing key
 * changes nothing. The loaded animation is also kept in the object, because OnEnable plays it
 * again at every activation. Rotation is stored as a quaternion, although the transform is read
 * and set in degrees.
 */
#include "game/scene/save_object.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/behaviour/state_machine.h"
#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "game/data/records/common_data.h"

namespace game {
namespace {

// These keys are the record's format: renaming one makes existing records load as if the value
// were missing.
constexpr std::string_view kStateHashKey = "Animator.shortNameHash";
constexpr std::string_view kStateTimeKey = "Animator.normalized";
constexpr std::string_view kFsmStateKey = "State";
constexpr std::string_view kColliderKey = "Collider2D.enabled";
constexpr std::string_view kPositionKey = "transform.localPosition";
constexpr std::string_view kScaleKey = "transform.localScale";
constexpr std::string_view kRotationKey = "transform.localRotation";
constexpr std::string_view kActiveKey = "gameObject.activeSelf";
constexpr std::string_view kNameKey = "gameObject.name";

// Read when the record has no hash; OnLoad then keeps no animation to play.
constexpr int kNoState = -1;

/// Of turns about z, then x, then y.
engine::Vec4 ToQuaternion(engine::Vec3 degrees) {
    const auto turn = [](float angle, glm::vec3 axis) {
        return glm::angleAxis(glm::radians(angle), axis);
    };
    // The rightmost factor acts first, hence z, x, y. ToEulerAngles relies on this order.
    const glm::quat q =
        turn(degrees.y, {0, 1, 0}) * turn(degrees.x, {1, 0, 0}) * turn(degrees.z, {0, 0, 1});
    // Stored as x, y, z, w, whereas the glm constructor used in ToEulerAngles takes w first.
    return {q.x, q.y, q.z, q.w};
}

// Reads the angles from the matrix of the y * x * z product, whose element m[2][1] is -sin(x).
// Results lie within -90 to 90 for x and -180 to 180 for y and z, so a turn of 270 about z comes
// back as -90.
engine::Vec3 ToEulerAngles(engine::Vec4 rotation) {
    const glm::quat q = glm::normalize(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    const glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the sine slightly past 1, for which asin gives NaN; the clamp prevents
    // that.
    return glm::degrees(engine::Vec3(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)),
                                     std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

}  // namespace

void SaveObject::Describe(engine::Type<SaveObject>& type) {
    type.Base<BaseSceneComponent>()
        .Field("_saveName", &SaveObject::_saveName)
        .Field("_saveAnimation", &SaveObject::_saveAnimation)
        .Field("_saveActive", &SaveObject::_saveActive)
        .Field("_savePosition", &SaveObject::_savePosition)
        .Field("_saveCollider", &SaveObject::_saveCollider);
}

engine::Ref<engine::Animator> SaveObject::Animator() const {
    return Owner().GetComponent<engine::Animator>();
}

engine::Ref<engine::StateMachine> SaveObject::FSM() const {
    return Owner().GetComponent<engine::StateMachine>();
}

engine::Ref<engine::Collider> SaveObject::Collider2D() const {
    return Owner().GetComponent<engine::Collider>();
}

void SaveObject::OnSave(CommonData& data) {
    // Null when the animation is not to be saved, and then the record gets neither hash nor time.
    if (const auto animator = SavedAnimator()) {
        const engine::AnimatorState state = animator->CurrentState();
        data.SetValue(kStateHashKey, state.hash);
        data.SetValue(kStateTimeKey, state.normalizedTime);
    }
    if (const auto machine = FSM()) {
        data.SetValue(kFsmStateKey, machine->ActiveStateName());
    }
    if (const auto collider = Collider2D()) {
        data.SetValue(kColliderKey, collider->IsEnabled());
    }
    data.SetValue(kPositionKey, GetTransform().LocalPosition());
    data.SetValue(kScaleKey, GetTransform().LocalScale());
    data.SetValue(kRotationKey, ToQuaternion(GetTransform().LocalEulerAngles()));
    data.SetValue(kActiveKey, Owner().IsActiveSelf());
    if (_saveName) {
        data.SetValue(kNameKey, Owner().Name());
    }
}

void SaveObject::OnLoad(const CommonData& data) {
    // Drops the animation of an earlier load, which OnEnable would otherwise go on playing if this
    // record has none.
    _loadedAnimation.reset();
    if (const int hash = data.GetInt(kStateHashKey, kNoState); hash != kNoState) {
        _loadedAnimation = SavedAnimation{hash, data.GetFloat(kStateTimeKey)};
    }
    // Comes after the animation is set, since activating the object can run OnEnable, which reads
    // it.
    Owner().SetActive(data.GetBool(kActiveKey, Owner().IsActiveSelf()));
    if (_saveName) {
        Owner().SetName(data.GetString(kNameKey, Owner().Name()));
    }
    if (const auto animator = SavedAnimator(); animator && _loadedAnimation) {
        animator->Play(_loadedAnimation->stateHash, 0, _loadedAnimation->normalizedTime);
    }
    // An empty name means that no state was recorded, and the machine stays where it is.
    if (const std::string state = data.GetString(kFsmStateKey); !state.empty() && FSM()) {
        FSM()->SetState(state);
    }
    if (const auto collider = Collider2D()) {
        collider->SetEnabled(data.GetBool(kColliderKey, collider->IsEnabled()));
    }
    LoadPose(data);
}

void SaveObject::OnEnable() {
    // The loaded animation is not cleared after use, so a later activation returns to the loaded
    // state and not to the one last played. A time of 3.4 is played from 1.0, the end of the clip.
    if (const auto animator = SavedAnimator(); animator && _loadedAnimation) {
        animator->Play(_loadedAnimation->stateHash, 0,
                       std::clamp(_loadedAnimation->normalizedTime, 0.0f, 1.0f));
    }
}

// Both saving and loading go through here, so with the flag off even a hash found in a record is
// not played.
engine::Ref<engine::Animator> SaveObject::SavedAnimator() const {
    return _saveAnimation ? Animator() : nullptr;
}

void SaveObject::LoadPose(const CommonData& data) const {
    engine::Transform& pose = GetTransform();
    pose.SetLocalPosition(data.GetVector3(kPositionKey, pose.LocalPosition()));
    pose.SetLocalScale(data.GetVector3(kScaleKey, pose.LocalScale()));
    // Angles do not come back from a quaternion exactly, so those that have not changed stay.
    const engine::Vec4 current = ToQuaternion(pose.LocalEulerAngles());
    // The default is the current rotation, so a record without one compares equal and leaves the
    // angles untouched.
    if (const engine::Vec4 saved = data.GetVector4(kRotationKey, current); saved != current) {
        pose.SetLocalEulerAngles(ToEulerAngles(saved));
    }
}

}  // namespace game
