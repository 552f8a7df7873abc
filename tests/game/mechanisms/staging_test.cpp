/*
 * Checks actions that stage a scene: camera moves, a temporary camera, shakes, and switching or
 * placing objects. Start spawns an object from YAML with a list and optional children, runs the
 * list and counts its ends. The tests then let time pass and compare the list's state with the
 * camera's view and live rig, or with the objects themselves. The camera is a shared instance that
 * keeps its state between the lists of a test, so later steps build on earlier ones.
 */
#include "engine/object/scene.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/camera.h"
#include "engine/render/rigs/camera_brain.h"
#include "engine/render/rigs/camera_rig.h"
#include "game/core/camera/game_camera.h"
#include "game/scene/actions/action_list.h"
#include "game_support/entry_test.h"

namespace game {

/// Holds a list of the actions under test.
struct StagingScript final : engine::Component {
    // Ties the member to the key `list` that the YAML in Start uses.
    static void Describe(engine::Type<StagingScript>& type) {
        type.Field("list", &StagingScript::list);
    }

    ActionList list;
};

namespace {

using engine::Vec2, engine::Vec3;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StagingTest : public EntryTest {
protected:
    StagingTest() {
        // The type has to be known before Start can spawn YAML that names it.
        Types().Add<StagingScript>();
        _camera.SetCameraConf(1);
        _camera.SetTarget(_role);
        RunFrames();
    }

    /// Starts a list of an object at the origin, which counts its ends in `ends`.
    ActionList Start(std::string_view actions, std::string_view children = "[]") {
        // The children hang below the owner, where the actions look up names such as Bell. As the
        // owner is at the origin, a local target of [4, 2, 0] is also the world point that View is
        // compared with.
        const engine::SceneObject& owner = Spawn(fmt::format(
            "components: [StagingScript: {{list: [{}]}}]\nchildren: {}", actions, children));
        const auto script = owner.GetComponent<StagingScript>();
        ActionList list = script->list;
        list.BindTarget(script);
        list.OnInitialize();
        // Connected before DoAction, so that a list that ends at once is counted too. The flag
        // passed in is ignored: ends rises whether or not the list succeeded.
        list.OnActionEnd().Connect([this](bool) { ++ends; });
        list.DoAction();
        return list;
    }

    // Drops the camera's depth, so views compare in the plane only.
    static Vec2 View() { return engine::Camera::Main()->GetTransform().Position(); }
    static std::string LiveRig() {
        return GameCamera::Instance().Brain()->LiveRig()->Owner().Name();
    }

    // These initialisers run before the constructor's body, which hands the role to the camera as
    // its target.
    GameCamera& _camera = GameCamera::Instance();
    engine::Transform& _role = engine::CreateObject("Role").GetTransform();
    int ends = 0;
};

TEST_F(StagingTest, CameraMovesEndHoweverTheViewIsTakenAway) {
    Start("CameraResetTargetPositionAction");
    RunFrames();
    EXPECT_EQ(ends, 1) << "there was no move to take back";

    // The long duration makes sure that this move is still under way when the next one replaces
    // it.
    const ActionList far =
        Start("CameraMoveToTargetAction: {_targetLocalPosition: [9, 9, 0], _duration: 5}");
    RunSeconds(1.0f);
    EXPECT_TRUE(far.IsPlaying());
    const ActionList near = Start("CameraMoveToTargetAction: {_targetLocalPosition: [4, 2, 0]}");
    RunFrames();
    EXPECT_FALSE(far.IsPlaying()) << "a move that another cut short";
    // No duration was given, and the checks on either side pin the default to about a second:
    // still playing after 0.9 s, over after a further 0.2 s.
    RunSeconds(0.9f);
    EXPECT_TRUE(near.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(near.IsPlaying());
    EXPECT_EQ(View(), Vec2(4, 2));
    EXPECT_EQ(LiveRig(), "MoveTargetCamera(Clone)");

    const ActionList back = Start("CameraResetTargetPositionAction: {_duration: 1}");
    RunSeconds(0.9f);
    EXPECT_TRUE(back.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(back.IsPlaying());
    EXPECT_EQ(LiveRig(), "MainVirtualCamera");
    // One end for each list: the reset without a move, the move cut short, the move completed and
    // the move back.
    EXPECT_EQ(ends, 4);
}

TEST_F(StagingTest, ARunAgainWaitsForItsOwnMove) {
    const ActionList list = Start("CameraMoveToTargetAction: {_targetLocalPosition: [3, 0, 0]}");
    RunSeconds(0.5f);
    list.Stop();
    // The new move cuts the old one short, whose callback must leave the new run waiting.
    list.DoAction();
    // The first move would be due about now, 1 s after its start, but the second run is only half
    // way. An end at this point would be the old move's.
    RunSeconds(0.5f);
    EXPECT_TRUE(list.IsPlaying());
    RunSeconds(0.6f);
    EXPECT_FALSE(list.IsPlaying());
    EXPECT_EQ(View(), Vec2(3, 0));
}

TEST_F(StagingTest, OneTemporaryCameraRidesOnTheLastTargetAndHandsTheViewBack) {
    // Both actions belong to one list, so the second finds the camera of the first already there
    // and moves it from A to B.
    Start("SetTemCameraAction: {_CameraTarget: A}, SetTemCameraAction: {_CameraTarget: B}",
          "[{name: A, position: [1, 1]}, {name: B, position: [3, 2]}]");
    RunFrames();
    std::vector<engine::Ref<engine::SceneObject>> cameras;
    for (const auto& rig : engine::FindComponents<engine::CameraRig>()) {
        if (rig->Owner().Name() == "TemCamera") {
            cameras.push_back(&rig->Owner());
        }
    }
    // An assertion that stops the test, because the lines below index the first camera.
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0]->Parent()->Name(), "B");
    EXPECT_EQ(Vec2(cameras[0]->GetTransform().Position()), Vec2(3, 2));
    // The view is compared exactly, so the passage to the new camera has to be over first.
    RunSeconds(2.1f);
    EXPECT_EQ(LiveRig(), "TemCamera");
    EXPECT_EQ(View(), Vec2(3, 2));

    Start("SetTemCameraAction: {CameraSet: false}");
    RunFrames(3);
    // The camera is kept and only loses its priority, which lets the main one win again.
    EXPECT_EQ(cameras[0]->GetComponent<engine::CameraRig>()->Priority(), -10);
    EXPECT_EQ(LiveRig(), "MainVirtualCamera");
    // The default style is already Cut while a blend is still running, so a blend under way is not
    // cut off by the change of default.
    EXPECT_EQ(_camera.Brain()->DefaultBlend().style, engine::CameraBlend::Style::Cut)
        << "once the blend back has begun";
    EXPECT_TRUE(_camera.Brain()->IsBlending());
}

TEST_F(StagingTest, AShakeWaitsIfAskedAndSwingsAboutTheOrigin) {
    const auto shake = [&](bool wait) {
        const ActionList list = Start(
            fmt::format("ShakeGameObjectAction: {{_target: Bell, _duration: 0.5, _strength: 0.1, "
                        "_wait: {}}}",
                        wait),
            "[{name: Bell, position: [2, 0]}]");
        // Bell is looked up under the list's own owner, since the second call spawns another
        // object of that name. The pair holds a copy of the list, and IsPlaying is later asked of
        // that copy, so copies must share one run.
        return std::pair(list, list.Actions()[0]->Target()->Owner().Find("Bell"));
    };
    const auto [hasty, struck] = shake(false);
    RunFrames();
    EXPECT_EQ(ends, 1);
    // Bell was placed at x = 2, so a swing about its old place would measure about 2 here, far
    // above the limit of 0.2.
    RunFrames(5);
    EXPECT_LT(glm::length(Vec2(struck->GetTransform().LocalPosition())), 0.2f)
        << "it swings about the origin, not where it stood";

    const auto [patient, bell] = shake(true);
    RunSeconds(0.4f);
    EXPECT_TRUE(patient.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(patient.IsPlaying());
    EXPECT_EQ(Vec2(bell->GetTransform().LocalPosition()), Vec2(0, 0));
}

TEST_F(StagingTest, ObjectsAreSwitchedPlacedAndOffset) {
    // The order matters: Door is put at (1, 2) before Mark is set on it. The source is the object
    // that moves and the target is where it goes; Mark keeps its own z of 4.
    Start(
        "ColliderEnableSetAction: {_collider2D: Door, _isEnable: false},"
        "SetPositionOneAction: {_rectTransform: Door, _targetLocalPosition: [1, 2, 0]},"
        "SetPositionTransformAction: {_srcTransform: Mark, _targetTransform: Door},"
        "SetCameraOffsetAction: {_offset: [0.5, -0.25]}",
        "[{name: Door, components: [BoxCollider]}, {name: Mark, position: [0, 0, 4]}]");
    RunFrames();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(engine::FindObject("Door")->GetComponent<engine::BoxCollider>()->IsEnabled());
    EXPECT_EQ(engine::FindObject("Mark")->GetTransform().Position(), Vec3(1, 2, 4));
    EXPECT_EQ(_camera.CustomOffset(), Vec2(0.5f, -0.25f));

    // The offset is the way from the camera's target to the spot: (3, 2) - (1, 1) = (2, 1).
    // Without a spot it falls back to zero.
    _role.SetPosition({1, 1, 0});
    Start("SetCameraOffsetAction: {_useTransform: true, _lookTarget: Spot}",
          "[{name: Spot, position: [3, 2]}]");
    RunFrames();
    EXPECT_EQ(_camera.CustomOffset(), Vec2(2, 1));
    Start("SetCameraOffsetAction: {_useTransform: true}");
    RunFrames();
    EXPECT_EQ(_camera.CustomOffset(), Vec2(0, 0));
}

TEST_F(StagingTest, MisconfiguredActionsAreMistakesInTheContent) {
    // A dot names the owner itself, so in those two cases just one of the two transforms is
    // missing.
    const std::pair<const char*, const char*> cases[] = {
        {"ColliderEnableSetAction", "未添加目标组件"},
        {"SetPositionOneAction", "未设置组件位置"},
        {"SetPositionTransformAction: {_targetTransform: .}", "未设置源组件"},
        {"SetPositionTransformAction: {_srcTransform: .}", "未设置目标组件"},
        {"SetAnimatorTriggerAction", "动画播放器为空"},
        {"SetAnimatorTriggerAction: {_animator: A}", "动画Trigger为空"},
        {"HideEntityAction", "未设置对象"},
    };
    for (const auto& [action, mistake] : cases) {
        // The child A is there for the trigger case, which needs an animator to get as far as the
        // empty trigger.
        EXPECT_THAT([&] { Start(action, "[{name: A, components: [Animator]}]"); },
                    ThrowsMessage<std::exception>(HasSubstr(mistake)))
            << action;
    }
}

}  // namespace
}  // namespace game
