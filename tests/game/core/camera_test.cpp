/*
 * Checks the game camera through the position of the engine's main camera: following a role within
 * a bound, leading it, scripted moves, shakes and the blend between rigs. The fixture selects a
 * camera configuration and targets a role before the first frame, so each test starts from a
 * settled view, at (0, 1) for a role at the origin. Changes to the camera show after frames have
 * run, which is why the checks follow RunFrames or RunSeconds.
 */
#include "engine/render/camera.h"

#include "engine/render/rigs/camera_brain.h"
#include "game/core/camera/camera_bound.h"
#include "game/core/camera/camera_shake.h"
#include "game/core/camera/camrea_controller.h"
#include "game/core/camera/game_camera.h"
#include "game/data/records/common_data.h"
#include "game_support/entry_test.h"

namespace game {
namespace {

using engine::Vec2, engine::Vec3;

class CameraTest : public EntryTest {
protected:
    CameraTest() {
        _camera.SetCameraConf(1);
        _camera.SetTarget(_role);
        RunFrames();
    }

    // The depth is dropped, so comparisons concern x and y.
    static Vec2 View() { return engine::Camera::Main()->GetTransform().Position(); }

    GameCamera& _camera = GameCamera::Instance();
    engine::Transform& _role = engine::CreateObject("Role").GetTransform();
};

TEST_F(CameraTest, FollowsWithinItsBoundAndComesBackFromASave) {
    Spawn("{position: [1, 0], components: [CameraBound: {_rect: [-10, -5, 20, 10]}]}")
        .GetComponent<CameraBound>()
        ->UpdateBound();
    // Saved while the bound is in force, so that loading it after CancelBound has something to
    // bring back.
    const CommonDataPtr saved = CommonData::Save(_camera);
    _camera.CancelBound();
    _role.SetPosition(Vec2(50, 2));
    _camera.ResetAllOffset();
    RunFrames();
    // The view stands 1 above the role at (50, 2), and without a bound nothing holds it back at x
    // = 50.
    EXPECT_EQ(View(), Vec2(50, 3));
    EXPECT_EQ(engine::FindObject("Listener")->GetTransform().Position(), Vec3(50, 2.5f, 0));

    _camera.SetCameraConf(-1);
    EXPECT_FALSE(_camera.CameraConf());
    CommonData::Load(saved, _camera);
    RunFrames();
    EXPECT_TRUE(_camera.CameraConf());
    // The bound's right edge is 1 - 10 + 20 = 11. The view's centre stops half its width, 3.2,
    // before that edge, at 7.8, although the role was placed at 50.
    EXPECT_NEAR(View().x, 11.0f - 3.2f, 1e-4f);

    _camera.SetOffset(1, 1);
    EventMgr::Send(EventList::OnExitToStartPanel);
    RunFrames();
    EXPECT_NEAR(engine::Distance(View(), Vec2(0, 1)), 0.0f, 1e-4f);
}

TEST_F(CameraTest, ABoundThatWasNeverSetConfinesNothing) {
    // An empty record has no bound in it. If the missing bound were taken for an empty rectangle,
    // the view would be held near the origin instead of reaching 50.
    CommonData::Load(CommonData::Create(), _camera);
    _role.SetPosition(Vec2(50, 0));
    _camera.SetTargetToCenter();
    RunFrames();
    EXPECT_EQ(View().x, 50.0f);
}

TEST_F(CameraTest, LeadsOnlyARoleThatKeepsMoving) {
    const auto play = [&](bool isMoving, int frames) {
        for (int i = 0; i < frames; ++i) {
            _camera.LookAhead(isMoving, -1);
            RunFrames();
        }
    };
    // 20 moving frames in direction -1 leave no offset, but 40 bring a lead of -0.2, which then
    // survives 120 idle frames. The idle stretch between the two runs keeps the first from
    // counting towards the second.
    play(false, 120);
    play(true, 20);
    play(false, 120);
    EXPECT_EQ(_camera.RoleOffsetX(), 0.0f);
    play(true, 40);
    play(false, 120);
    EXPECT_FLOAT_EQ(View().x, -0.2f);

    // A change of facing gives up the lead, and 70 idle frames are enough for the view to return
    // to 0.
    EventMgr::Send(EventList::OnPlayerFaceChanged);
    play(false, 70);
    EXPECT_EQ(View().x, 0.0f);
}

TEST_F(CameraTest, AScriptedMoveTakesTheViewAndHandsItBack) {
    int arrivals = 0;
    const auto arrive = [&] { ++arrivals; };
    // With no scripted move to undo this returns false and does not call `arrive`, as the count of
    // 0 below confirms.
    EXPECT_FALSE(_camera.ResetMoveToTarget(0.1f, engine::Ease::Linear, arrive));
    _camera.MoveToTarget({9, 9, 0}, 5.0f, engine::Ease::Linear, arrive);
    RunSeconds(1.0f);
    EXPECT_EQ(arrivals, 0);
    // Starting a second move ends the first at once and calls its callback, so code waiting for
    // the first is not left hanging.
    _camera.MoveToTarget({4, 2, 0}, 1.0f, engine::Ease::Linear, arrive);
    EXPECT_EQ(arrivals, 1) << "the move that was cut short";
    // Runs past the time when the first move would have ended. The count then rises by one, for
    // the second move, so the first does not report twice.
    RunSeconds(5.0f);
    EXPECT_EQ(View(), Vec2(4, 2));
    EXPECT_EQ(arrivals, 2);

    EXPECT_TRUE(_camera.ResetMoveToTarget(1.0f, engine::Ease::Linear, arrive));
    RunSeconds(1.1f);
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(_camera.Brain()->LiveRig()->Owner().Name(), "MainVirtualCamera");
}

TEST_F(CameraTest, ShakesEndWhereTheyBegan) {
    const auto shake = Spawn("components: [CameraShake: {_useMain: true, UseNew: true}]")
                           .GetComponent<CameraShake>();
    shake->Shake();
    shake->MomentStartShake(1.0f);
    RunFrames(5);
    EXPECT_NE(View(), Vec2(0, 1));
    EXPECT_NE(Vec2(shake->GetTransform().LocalPosition()), Vec2());

    shake->StartShake(0.0f);
    // 1.1 seconds outlast the one-second shake started above, so both the view and the component's
    // own transform must be back at rest.
    RunSeconds(1.1f);
    EXPECT_EQ(View(), Vec2(0, 1));
    EXPECT_EQ(shake->GetTransform().LocalPosition(), Vec3(0, 0, -10));
}

TEST_F(CameraTest, TheCutComesBackAFrameLaterUnlessStopped) {
    using enum engine::CameraBlend::Style;
    const auto controller = engine::FindComponent<CamreaController>();
    // The default is set to something other than Cut, so that the change to Cut can be seen.
    _camera.Brain()->SetDefaultBlend({EaseInOut, 1.0f});
    controller->restoreCut(2.0f);
    controller->StopCut();
    RunFrames(2);
    controller->restoreCut(2.0f);
    // Covers two things: the stopped request had no effect in two frames, and the new one does not
    // act at once. It takes the next frame to set Cut.
    EXPECT_EQ(_camera.Brain()->DefaultBlend().style, EaseInOut);
    RunFrames();
    EXPECT_EQ(_camera.Brain()->DefaultBlend().style, Cut);
}

}  // namespace
}  // namespace game
