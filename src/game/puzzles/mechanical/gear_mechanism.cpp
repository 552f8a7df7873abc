/*
 * Lets the player lift gears from sockets and set them down elsewhere, then runs the motor for a
 * while to see whether the last gear turns. The click handlers own the carrying state (_curGear,
 * BackFloor and curDisplay), which FinishCarrying clears together. The power routines own
 * OpenPower and, with the success check, StopTime. Update links each seated gear to a neighbour
 * through sourceGear, and the success check reads those links. PowerUp has to drop old links
 * before it raises OpenPower, because linking follows a stricter rule while the power is on.
 */
#include "game/puzzles/mechanical/gear_mechanism.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/ui/graphics/canvas_group.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/delays.h"
#include "game/puzzles/mechanical/gear_mechanism_parts.h"
#include "game/puzzles/mechanical/gear_train_rules.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

namespace {

/// The motor's speed at the top of its ramp.
constexpr float kMotorSpeed = 300.0f;
/// Set on solving, so that the ramp never reaches its end and the motor keeps turning.
constexpr float kKeepTurning = -9999.0f;

/// A carried gear lets the pointer through to the sockets under it.
void TakePointer(const engine::Ref<GearMechanism_Gear>& gear, bool takes) {
    if (!gear) {
        return;
    }
    if (const auto group = gear->Owner().GetComponent<engine::CanvasGroup>()) {
        group->SetTakesPointer(takes);
    }
}

float GridDistance(engine::Vec2i a, engine::Vec2i b) {
    return engine::Distance(engine::Vec2(a), engine::Vec2(b));
}

}  // namespace

void GearMechanism::Describe(engine::Type<GearMechanism>& type) {
    type.Base<LittleGamePanel>()
        .Field("GF", &GearMechanism::GF)
        .Field("NB", &GearMechanism::NB)
        .Field("GearNB", &GearMechanism::GearNB)
        .Field("openPowerButton", &GearMechanism::openPowerButton)
        .Field("OpenPBA", &GearMechanism::OpenPBA)
        .Field("_nav", &GearMechanism::_nav)
        .Field("GearSet", &GearMechanism::GearSet)
        .Field("GearSet2", &GearMechanism::GearSet2)
        .Field("_SourGear", &GearMechanism::_SourGear)
        .Field("_LastGear", &GearMechanism::_LastGear)
        .Field("BGear", &GearMechanism::BGear)
        .Field("OpenPowerSet", &GearMechanism::OpenPowerSet)
        .Field("startAction", &GearMechanism::startAction)
        .Field("CloseAction", &GearMechanism::CloseAction)
        .Field("Operation_01", &GearMechanism::Operation_01)
        .Field("Operation_02", &GearMechanism::Operation_02)
        .Field("_putBackButton", &GearMechanism::_putBackButton)
        .Method("StartOpenPower", &GearMechanism::StartOpenPower)
        .Check(&GearMechanism::FindMistakes);
}

std::vector<std::string> GearMechanism::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (!_SourGear || !_SourGear->StartPower) {
        mistakes.push_back("_SourGear, the motor, must be set and be a StartPower gear");
    } else if (!_SourGear->Owner().Parent() ||
               !_SourGear->Owner().Parent()->GetComponent<GearMechanism_Floor>()) {
        mistakes.push_back("_SourGear, the motor, must stand on a socket");
    }
    if (!_LastGear) {
        mistakes.push_back("_LastGear, the goal, is not set");
    }
    if (!openPowerButton || !_nav || !GearSet || !GearSet2) {
        mistakes.push_back("openPowerButton, _nav, GearSet and GearSet2 are all needed");
    }
    for (const auto& button : NB) {
        // OnLoaded looks this component up once and passes it to the click handler, which ignores
        // an empty reference, so a button without it would do nothing when clicked. The gear
        // buttons below work the same way.
        if (button && !button->Owner().GetComponent<GearMechanism_Floor>()) {
            mistakes.push_back(fmt::format("the socket button '{}' carries no GearMechanism_Floor",
                                           button->Owner().Name()));
        }
    }
    for (const auto& button : GearNB) {
        if (button && !button->Owner().GetComponent<GearMechanism_Gear>()) {
            mistakes.push_back(fmt::format("the gear button '{}' carries no GearMechanism_Gear",
                                           button->Owner().Name()));
        }
    }
    return mistakes;
}

void GearMechanism::OnCreate() {
    LittleGamePanel::OnCreate();
    startAction.BindTarget(engine::Ref<engine::Component>(*this));
    startAction.OnInitialize();
    CloseAction.BindTarget(engine::Ref<engine::Component>(*this));
    CloseAction.OnInitialize();
    StartRoutine(RunStartAction());
}

engine::Routine GearMechanism::RunStartAction() {
    co_await startAction.YieldDoAction();
}

void GearMechanism::OnLoaded() {
    LittleGamePanel::OnLoaded();
    RegisterUIEvent([this](const KeyEventData& key) {
        // BackFloor is set only for a gear lifted from a socket. With any other gear in hand this
        // press does nothing here, and Close refuses as long as a gear is carried.
        if (key.IsDown(KeyType::Esc) && GameState::IsEnabledInput() && _curGear && BackFloor) {
            PutBack();
            // The close key shares Esc and comes after it: that press only puts the gear back.
            StartRoutine(DelayEnableClose(kCloseAfterPutBack));
        }
    });
    // A panel closed with its animation is kept, and loads again when it is shown again: its
    // buttons are wired once, or one click would pick a gear up and refuse it at once.
    if (std::exchange(_wired, true)) {
        return;
    }
    if (openPowerButton) {
        openPowerButton->OnClickEvt.Connect(*this, [this] { OnPowerButton(); });
    }
    if (_putBackButton) {
        _putBackButton->OnClickEvt.Connect(*this, [this] {
            if (GameState::IsEnabledInput()) {
                PutBack();
            }
        });
    }
    for (const auto& button : NB) {
        if (!button) {
            continue;
        }
        const auto floor = button->Owner().GetComponent<GearMechanism_Floor>();
        button->OnClickEvt.Connect(*this, [this, floor] { OnFloorButton(floor); });
    }
    for (const auto& button : GearNB) {
        if (!button) {
            continue;
        }
        const auto gear = button->Owner().GetComponent<GearMechanism_Gear>();
        button->OnClickEvt.Connect(*this, [this, gear] { OnGearButton(gear); });
    }
}

void GearMechanism::OnGearButton(engine::Ref<GearMechanism_Gear> gear) {
    if (!GameState::IsEnabledInput() || !gear) {
        return;
    }
    // Clicking another gear with one in hand counts as a wrong move; the carried gear stays in
    // hand.
    if (_curGear) {
        StartRoutine(Wrong());
        return;
    }
    if (gear->IsRegular) {
        return;
    }
    _curGear = gear;
    const engine::Ref<engine::Transform> layer = gear->IsBig() ? GearSet2 : GearSet;
    if (layer) {
        gear->Owner().SetParent(layer->Owner());
        gear->Owner().SetAsLastSibling();
    }
    TakePointer(gear, false);
    const engine::Ref<GearMechanism_Floor> floor = gear->GearFloor;
    // The gear's own GearFloor may name a socket that no longer holds it, so the socket must
    // agree. Otherwise the gear is carried without BackFloor being set, and PutBack does nothing
    // while that is empty.
    if (!floor || floor->CurGear != gear) {
        return;
    }
    BackFloor = floor;
    // Emptying the socket takes the gear out of meshing at once, since Mesh and MeshGear find
    // gears through CurGear.
    floor->CurGear = nullptr;
    // A faded copy of the icon marks the socket the gear came from until FinishCarrying destroys
    // it. It must not take the pointer, or it would cover the socket it lies on.
    if (gear->MainIcon) {
        engine::SceneObject& copy = engine::Instantiate(*gear->MainIcon, floor->Owner());
        copy.SetActive(true);
        copy.GetTransform().SetPosition(floor->Owner().GetTransform().Position());
        copy.GetTransform().SetAngle(gear->Owner().GetTransform().Angle());
        engine::Ref<engine::CanvasGroup> group = copy.GetComponent<engine::CanvasGroup>();
        // The alpha and pointer settings belong to a CanvasGroup, so one is added when the copied
        // icon brings none.
        if (!group) {
            group = copy.AddComponent<engine::CanvasGroup>();
        }
        group->SetAlpha(kLeftBehindAlpha);
        group->SetTakesPointer(false);
        curDisplay = copy;
    }
}

void GearMechanism::OnFloorButton(engine::Ref<GearMechanism_Floor> floor) {
    if (!GameState::IsEnabledInput() || !_curGear || !floor) {
        return;
    }
    if (!floor->CheckFloor(*_curGear)) {
        StartRoutine(Wrong());
        return;
    }
    // The gear is seated first because FinishCarrying clears _curGear.
    floor->SetGear(_curGear);
    FinishCarrying();
}

// Skips CheckFloor, since the gear is returning to the socket it was lifted from. With nothing in
// hand it does nothing, which lets the power routines call it unconditionally.
void GearMechanism::PutBack() {
    if (!_curGear || !BackFloor) {
        return;
    }
    BackFloor->SetGear(_curGear);
    FinishCarrying();
}

void GearMechanism::FinishCarrying() {
    // Restoring the pointer and moving the focus both read _curGear, so they come before it is
    // cleared.
    TakePointer(_curGear, true);
    // The socket under it is no stop of its own now: the keys go on from the gear.
    const auto button = _curGear ? _curGear->Owner().GetComponent<NavigationButton>() : nullptr;
    if (_nav && button) {
        _nav->FocusItem(button);
    }
    BackFloor = nullptr;
    _curGear = nullptr;
    if (curDisplay) {
        engine::Destroy(curDisplay);
    }
    curDisplay = nullptr;
}

void GearMechanism::OnPowerButton() {
    if (!GameState::IsEnabledInput()) {
        return;
    }
    // A press with a lifted gear in hand only puts that gear back; starting the motor takes
    // another press.
    if (_curGear && BackFloor) {
        PutBack();
        return;
    }
    PlayState(OpenPBA, "Up");
    if (!OpenPower) {
        // A finished run leaves StopTime at or past kPowerRun, so without this reset the next run
        // would end before its first step.
        StopTime = 0.0f;
        StartRoutine(ToOpenPower());
    }
}

void GearMechanism::StartOpenPower() {
    StartRoutine(fastStart());
}

engine::Routine GearMechanism::Wrong() {
    // The guard lives in the routine's frame, so it spans the wait below, which lasts exactly as
    // long as the shake.
    const engine::ScopeExit input = GameState::HoldInput(*this);
    IsWrong = true;
    if (_curGear) {
        engine::ShakeLocalPosition(
            _curGear->Owner().GetTransform(),
            {.strength = engine::Vec2(kShakeStrength, 0.0f), .vibrato = 10, .randomness = 90.0f},
            {.seconds = kShakeSeconds, .unscaled = true});
    }
    co_await GameUtil::WaitForSeconds(kShakeSeconds);
}

// Brings the gear train up from a clean slate: belt marks and links are dropped, the gears are
// seated again, and only then does OpenPower go up. The frames in between let Update run, and it
// is Mesh, called from there, that makes the new links. Callers have to await the whole routine,
// since the motor is aligned only at its end.
engine::Routine GearMechanism::PowerUp(bool pause) {
    if (pause) {
        co_await GameUtil::WaitForSeconds(kPowerPress);
    }
    for (const auto& gear : BGear) {
        if (gear) {
            gear->BeltSource = false;
        }
    }
    co_await engine::NextFrame();
    for (const auto& button : GearNB) {
        if (const auto gear =
                button ? button->Owner().GetComponent<GearMechanism_Gear>() : nullptr) {
            gear->sourceGear = nullptr;
        }
    }
    co_await engine::NextFrame();
    ReseatAll();
    co_await engine::NextFrame();
    OpenPower = true;
    if (_SourGear && _SourGear->GearFloor) {
        _SourGear->GearFloor->SetGear(_SourGear);
    }
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // This looks for a gear whose sourceGear is the motor, a link that exists only after meshing
    // has run with the gears seated, hence the frames waited above.
    AlignMotor();
}

void GearMechanism::ReseatAll() {
    if (_SourGear && _SourGear->GearFloor) {
        _SourGear->GearFloor->SetGear(_SourGear);
    }
    for (const auto& button : GearNB) {
        const auto gear = button ? button->Owner().GetComponent<GearMechanism_Gear>() : nullptr;
        // Lifting a gear empties the socket's CurGear but leaves the gear's GearFloor as it was.
        // Checking both directions keeps a carried gear from being seated again in its old socket.
        if (gear && gear->GearFloor && gear->GearFloor->CurGear == gear) {
            gear->GearFloor->SetGear(gear);
        }
    }
}

void GearMechanism::AlignMotor() {
    if (!_SourGear) {
        return;
    }
    for (const auto& button : GearNB) {
        const auto gear = button ? button->Owner().GetComponent<GearMechanism_Gear>() : nullptr;
        // The first gear in GearNB order that the motor drives sets the angle; any others are not
        // consulted.
        if (gear && gear->sourceGear == _SourGear) {
            _SourGear->Owner().GetTransform().SetLocalAngle(
                gears::AlignedAngle(gear->DifferentRateUp, _SourGear->UpteethNumber));
            return;
        }
    }
    // No gear meshes with the motor yet: it turns from where it stands.
}

engine::Routine GearMechanism::ToOpenPower() {
    PutBack();
    // Held in an optional so that the hold can be dropped by hand at the end of the run instead of
    // when the routine ends.
    std::optional<engine::ScopeExit> input(GameState::HoldInput(*this));
    co_await PowerUp(/*pause=*/true);
    // StopTime counts the run in seconds and also drives the ramp, which reads the curve at half
    // that value: one second in, it is sampled at 0.5, and a curve value of 0.5 there gives a
    // speed of 150. CheckSuccess rewrites StopTime from outside this loop, and that keeps the loop
    // going, with the steps after it not yet run.
    while (StopTime < kPowerRun) {
        if (_SourGear) {
            _SourGear->Speed = OpenPowerSet.Evaluate(StopTime * 0.5f) * kMotorSpeed;
        }
        co_await engine::NextFrame();
        StopTime += engine::Time::Delta();
    }
    PlayState(OpenPBA, "Down");
    input.reset();
    if (_SourGear) {
        _SourGear->Speed = 0.0f;
    }
    // With the power off and nothing in hand, the next Update clears IsStart on the linked gears.
    OpenPower = false;
}

// Takes the same path as ToOpenPower without the pause for the button and without the timed run:
// the gears are linked and the motor aligned, then the power drops again.
engine::Routine GearMechanism::fastStart() {
    PutBack();
    std::optional<engine::ScopeExit> input(GameState::HoldInput(*this));
    co_await PowerUp(/*pause=*/false);
    input.reset();
    if (_SourGear) {
        _SourGear->Speed = 0.0f;
    }
    OpenPower = false;
}

void GearMechanism::Update() {
    // Meshing comes first so that CheckSuccess judges the last gear by this frame's links, not the
    // previous frame's.
    Mesh();
    KeepSocketsChoosable();
    ShowCarrying();
    CheckSuccess();
    if (Operation_01) {
        Operation_01->SetActive(static_cast<bool>(_curGear));
    }
    if (Operation_02) {
        Operation_02->SetActive(!_curGear);
    }
    LittleGamePanel::Update();
}

void GearMechanism::Mesh() {
    for (const auto& floor : GF) {
        // The motor is left out because it is where a chain of sourceGear links begins, so it
        // takes no source itself.
        if (floor && floor->CurGear && !floor->CurGear->StartPower) {
            MeshGear(*floor, *floor->CurGear);
        }
    }
}

void GearMechanism::MeshGear(GearMechanism_Floor& floor, GearMechanism_Gear& gear) {
    // A gear that already has a source is only checked here. It loses the link when the source is
    // no longer set, the motor being exempt from that test, or when ToStart refuses. Either way
    // the method returns, so a replacement is looked for in the next Update at the earliest.
    if (const engine::Ref<GearMechanism_Gear> source = gear.sourceGear) {
        if (!source->IsSet && !source->StartPower) {
            gear.sourceGear = nullptr;
        } else if (!gear.ToStart(0)) {
            gear.sourceGear = nullptr;
        }
        if (!OpenPower && !_curGear) {
            gear.IsStart = false;
        }
        return;
    }
    for (const auto& neighbour : GF) {
        // Only sockets directly beside this one on the grid count: from (2, 3), the socket at (2,
        // 4) is at distance 1, while (3, 4) is at about 1.41 and is passed over. The exact
        // comparison works because the coordinates are whole numbers.
        if (!neighbour || !neighbour->CurGear ||
            GridDistance(neighbour->positionInt, floor.positionInt) != 1.0f) {
            continue;
        }
        const engine::Ref<GearMechanism_Gear> other = neighbour->CurGear;
        // With the power on, a neighbour must itself have a source or be driving, and must pass
        // ToStart. With it off, any neighbour whose teeth mesh will do.
        if (OpenPower && !((other->sourceGear || other->IsDriving()) && other->ToStart(0))) {
            continue;
        }
        const std::optional<gears::Mesh> mesh = gears::MeshWith(gear.Teeth(), other->Teeth());
        if (!mesh) {
            continue;
        }
        // The first suitable neighbour in GF order becomes the source, so the order of that list
        // decides between several.
        gear.sourceGear = other;
        // Meshed gears turn opposite ways, so the direction alternates along a chain: if the motor
        // turns right, the first gear does not and the second does again.
        gear.IsRightDir = !other->IsRightDir;
        gear.IsUpSource = *mesh == gears::Mesh::Upper;
        if (OpenPower && gear.InbeltGear) {
            gear.BeltSource = true;
        }
        return;
    }
}

void GearMechanism::KeepSocketsChoosable() {
    // With nothing in hand a socket under a gear is no stop of its own: the keys and the pointer
    // come to the gear on it, which is what can be taken.
    for (const auto& button : NB) {
        const auto floor = button ? button->Owner().GetComponent<GearMechanism_Floor>() : nullptr;
        if (!floor) {
            continue;
        }
        const bool choosable = _curGear || !floor->CurGear;
        // The button is touched only when its state has to change and it is active; one that is
        // inactive now is brought up to date by a later Update.
        if (button->CanSelect() != choosable && button->Owner().IsActiveInHierarchy()) {
            button->SetCanSelect(choosable);
        }
    }
}

void GearMechanism::ShowCarrying() {
    if (!_curGear) {
        return;
    }
    const auto focused = _nav ? _nav->CurrentFocusItem() : nullptr;
    const auto floor = focused ? focused->Owner().GetComponent<GearMechanism_Floor>() : nullptr;
    // The carried gear jumps to the focused socket, and its tint uses the same CheckFloor test as
    // OnFloorButton, so the colour foretells what a click there will do. With the focus elsewhere
    // it stays where it was.
    if (floor) {
        _curGear->Owner().GetTransform().SetPosition(floor->Owner().GetTransform().Position());
        _curGear->SetColor(floor->CheckFloor(*_curGear) ? GearMechanism_Gear::kFitsLook
                                                        : GearMechanism_Gear::kWrongLook);
    } else if (!IsWrong) {
        _curGear->SetColor(GearMechanism_Gear::kNoLook);
    }
}

void GearMechanism::CheckSuccess() {
    // IsSuccess comes first as a latch: the other conditions can hold for many frames, and without
    // it each of them would start Success again.
    if (IsSuccess || !OpenPower || !_LastGear || !_LastGear->sourceGear ||
        _LastGear->Speed == gears::kRestSpeed) {
        return;
    }
    StopTime = kKeepTurning;
    engine::LogInfo("成功");
    IsSuccess = true;
    StartRoutine(Success());
}

void GearMechanism::SuccessEvent() {
    StartRoutine(Success());
}

engine::Routine GearMechanism::Success() {
    co_await GameUtil::WaitForSeconds(kSolvedPause);
    GameState::EnabledInput(*this);
    // Waiting for CloseAction keeps the panel open until those actions have finished.
    co_await CloseAction.YieldDoAction();
    Close(/*useAnimation=*/true);
}

void GearMechanism::Close(bool useAnimation) {
    // A panel can't be closed with a gear in hand, which would leave that gear outside any socket.
    // The caller is not told of the refusal, so the gear has to be set down first.
    if (_curGear) {
        return;
    }
    LittleGamePanel::Close(useAnimation);
}

}  // namespace game
