/*
 * Runs a lock of three rings and two gears, where each gear drives two of the rings. Keys and
 * pointer presses only choose the gear and its direction; Update then speeds up the driven rings,
 * lets the others coast and turns them all by _NowSpeed. Once every ring stands still, an unlock
 * attempt tests whether an arc covers a bolt, and either hands the rings to the door's leaves and
 * ends the puzzle or plays the refusal. ResetRings brings everything back to the template's start
 * at each load, so any new state of an attempt has to be cleared there too.
 */
#include "game/puzzles/mechanical/general_door_lock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/object/transform.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/boot/main_game.h"
#include "game/core/input/key_event_data.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/ui/navigation/nav_ani_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

namespace {

// Real seconds that Unlock waits for each animation to be seen before it goes on.
constexpr float kRightShown = 1.66f;
constexpr float kCloseShown = 0.33f;
constexpr float kWrongShown = 2.167f;
// Unlock plays its verdict on this layer and SuccessState reads the same one, so the two must stay
// together.
constexpr int kSuccessLayer = 1;
// The places of the buttons in _pws, whose order the template must keep.
constexpr std::size_t kLeftGearButton = 0;
constexpr std::size_t kRightGearButton = 1;
constexpr std::size_t kUnlockButton = 2;

std::size_t At(int ring) {
    return static_cast<std::size_t>(ring);
}

/// Moves `speed` towards `top` (whose sign gives the way) by `step`, stopping at `top`.
float SpinUp(float speed, float top, float step) {
    // A ring that still runs the other way is slowed through zero and not turned round at once:
    // speed 30 towards top -90 with step 10 gives 20.
    if (top >= 0.0f) {
        return std::min(speed + step, top);
    }
    return std::max(speed - step, top);
}

}  // namespace

void G_GeneralDoorLockPuzzle::Describe(engine::Type<G_GeneralDoorLockPuzzle>& type) {
    using P = G_GeneralDoorLockPuzzle;
    // The numbered fields are the form that the template fills in; OnCreate packs them into one
    // list per quantity, and the rest of the code reads those lists.
    type.Base<LittleGamePanel>()
        .Field("_pws", &P::_pws)
        .Field("_gear1", &P::_gear1)
        .Field("_gear2", &P::_gear2)
        .Field("_success", &P::_success)
        .Field("_fail", &P::_fail)
        .Field("IsLeft", &P::IsLeft)
        .Field("LeftDirection", &P::LeftDirection)
        .Field("_LeftGear", &P::_LeftGear)
        .Field("_RightGear", &P::_RightGear)
        .Field("_Length1", &P::_Length1)
        .Field("_InitAngle1", &P::_InitAngle1)
        .Field("_InitSpeed1", &P::_InitSpeed1)
        .Field("_AccumulatedSpeed1", &P::_AccumulatedSpeed1)
        .Field("_MaxSpeed1", &P::_MaxSpeed1)
        .Field("_Length2", &P::_Length2)
        .Field("_InitAngle2", &P::_InitAngle2)
        .Field("_InitSpeed2", &P::_InitSpeed2)
        .Field("_AccumulatedSpeed2", &P::_AccumulatedSpeed2)
        .Field("_MaxSpeed2", &P::_MaxSpeed2)
        .Field("_Length3", &P::_Length3)
        .Field("_InitAngle3", &P::_InitAngle3)
        .Field("_InitSpeed3", &P::_InitSpeed3)
        .Field("_AccumulatedSpeed3", &P::_AccumulatedSpeed3)
        .Field("_MaxSpeed3", &P::_MaxSpeed3)
        .Field("DecelerationTime", &P::DecelerationTime)
        .Field("DecelerationCurve", &P::DecelerationCurve)
        .Field("L", &P::L)
        .Field("R", &P::R)
        .Field("_slider", &P::_slider)
        .Field("_SliderImageDef", &P::_SliderImageDef)
        .Field("_SliderImageLight", &P::_SliderImageLight)
        .Check(&P::FindMistakes);
}

// The per-ring lists get their full size here, because later code indexes them by ring without
// asking for their size.
G_GeneralDoorLockPuzzle::G_GeneralDoorLockPuzzle()
    : _Length(kRings, 0.0f),
      _InitAngle(kRings, 0.0f),
      _InitSpeed(kRings, 0.0f),
      _AccumulatedSpeed(kRings, 0.0f),
      _MaxSpeed(kRings, 0.0f),
      LeaveSpeed(kRings, 0.0f),
      Dtime(kRings, 0.0f),
      DMaxtime(kRings, 0.0f),
      _NowSpeed(kRings, 0.0f) {
    IsLeft = true;
    LeftDirection = true;
}

// Gathers all mistakes and does not stop at the first. It reads ring numbers as the template
// writes them, from 1, so it does not hold for an instance whose OnCreate has already made them
// start at 0.
std::vector<std::string> G_GeneralDoorLockPuzzle::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_pws.size() != 3) {
        mistakes.push_back(fmt::format(
            "it has {} _pws, but it needs three: the left gear, the right gear and the unlock "
            "button",
            _pws.size()));
    }
    for (std::size_t i = 0; i < _pws.size(); ++i) {
        if (!_pws[i]) {
            mistakes.push_back(fmt::format("entry {} of _pws names no NavAniButton", i + 1));
        }
    }
    if (_slider.size() != kRings) {
        mistakes.push_back(
            fmt::format("it has {} _slider, but the lock has {} rings", _slider.size(), kRings));
    }
    for (std::size_t i = 0; i < _slider.size(); ++i) {
        if (!_slider[i]) {
            mistakes.push_back(fmt::format("ring {} of _slider names no object", i + 1));
        }
    }
    const auto checkGear = [&mistakes](std::string_view name, const std::vector<int>& rings) {
        // The size is asked first, so that both entries exist when they are compared.
        if (rings.size() != 2 || rings[0] == rings[1]) {
            mistakes.push_back(fmt::format("{} must name two different rings", name));
        }
        for (const int ring : rings) {
            if (ring < 1 || ring > kRings) {
                mistakes.push_back(
                    fmt::format("{} names ring {}, but the rings are 1 to {}", name, ring, kRings));
            }
        }
    };
    checkGear("_LeftGear", _LeftGear);
    checkGear("_RightGear", _RightGear);
    const float lengths[] = {_Length1, _Length2, _Length3};
    const float tops[] = {_MaxSpeed1, _MaxSpeed2, _MaxSpeed3};
    for (int i = 0; i < kRings; ++i) {
        if (lengths[i] < 0.0f || lengths[i] > 1.0f) {
            mistakes.push_back(fmt::format("_Length{} is {}, but a ring's arc is 0 to 1 of a turn",
                                           i + 1, lengths[i]));
        }
        // Top speeds are plain amounts: RotateSlider adds the sign of the direction, and
        // CoastingTime divides by them.
        if (tops[i] <= 0.0f) {
            mistakes.push_back(
                fmt::format("_MaxSpeed{} is {}, so that ring can never turn", i + 1, tops[i]));
        }
    }
    // With no time to slow down, Coast would take the curve's end value at once.
    if (DecelerationTime <= 0.0f) {
        mistakes.push_back(
            fmt::format("DecelerationTime is {}, but it must be above 0", DecelerationTime));
    }
    return mistakes;
}

void G_GeneralDoorLockPuzzle::OnCreate() {
    LittleGamePanel::OnCreate();
    _navigation = Owner().GetComponent<UINavigation>();
    // The lists must be filled before ResetRings below, which sets each ring to its _InitAngle.
    _Length = {_Length1, _Length2, _Length3};
    _InitAngle = {_InitAngle1, _InitAngle2, _InitAngle3};
    _InitSpeed = {_InitSpeed1, _InitSpeed2, _InitSpeed3};
    _AccumulatedSpeed = {_AccumulatedSpeed1, _AccumulatedSpeed2, _AccumulatedSpeed3};
    _MaxSpeed = {_MaxSpeed1, _MaxSpeed2, _MaxSpeed3};
    // From here on ring numbers are indexes from 0. This may run only once for an instance, or the
    // numbers would slip by one more.
    for (int& ring : _LeftGear) {
        ring -= 1;
    }
    for (int& ring : _RightGear) {
        ring -= 1;
    }
    for (std::size_t i = 0; i < _slider.size() && i < kRings; ++i) {
        if (!_slider[i]) {
            continue;
        }
        // The home is noted while the ring still lies where the template put it, since CheckAngle
        // moves it under a leaf when the door opens.
        _ringHomes[i] = {_slider[i]->Parent(), _slider[i]->GetTransform().LocalPosition()};
        _sliderimage[i] = _slider[i]->GetComponent<engine::UiImage>();
        if (_sliderimage[i]) {
            // The arc runs clockwise from the ring's angle, as the free test reads it.
            _sliderimage[i]->SetFillMode(engine::FillMode::Clockwise);
            _sliderimage[i]->SetFillAmount(_Length[i]);
        }
    }
    if (_pws.size() > kUnlockButton && _pws[kUnlockButton]) {
        _pws[kUnlockButton]->OnClickEvt.Connect(*this, [this] { CheckSuccess(); });
    }
    ResetRings();
}

void G_GeneralDoorLockPuzzle::OnLoaded() {
    LittleGamePanel::OnLoaded();
    // A panel that was closed with its animation is shown again as it was left: each opening
    // starts from the template's angles, as a new panel does, with a gear to turn.
    ResetRings();
    // A focus that is already set is kept. The looks are refreshed afterwards because they follow
    // the focus.
    if (_navigation && !_navigation->CurrentFocusItem() && !_pws.empty()) {
        _navigation->FocusItem(_pws[kLeftGearButton]);
    }
    RefreshRingLooks();
}

void G_GeneralDoorLockPuzzle::ResetRings() {
    // No attempt runs now: the panel's routines ended when it hid.
    _checking = false;
    GearOpen_Key = false;
    GearOpen_Mouse = false;
    _pressPending = false;
    Start = false;
    // Zero speeds let AllStill hold from the start, and cleared coasting values keep a ring from
    // going on with the slowing of an earlier opening.
    std::ranges::fill(_NowSpeed, 0.0f);
    std::ranges::fill(LeaveSpeed, 0.0f);
    std::ranges::fill(Dtime, 0.0f);
    std::ranges::fill(DMaxtime, 0.0f);
    for (std::size_t i = 0; i < _slider.size() && i < kRings; ++i) {
        if (!_slider[i]) {
            continue;
        }
        // An opened door took its rings with its leaves.
        const auto& [home, position] = _ringHomes[i];
        // The parent is put back before the position and angle are set, as both are counted from
        // the parent.
        if (home && _slider[i]->Parent() != home) {
            _slider[i]->SetParent(home, engine::KeepPose::Local);
        }
        _slider[i]->GetTransform().SetLocalPosition(position);
        _slider[i]->GetTransform().SetLocalAngle(_InitAngle[i]);
    }
    RefreshRingLooks();
}

void G_GeneralDoorLockPuzzle::OnEnable() {
    LittleGamePanel::OnEnable();
    // At each opening: a close that plays its animation keeps the panel but not its keys.
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
}

// Turns input into the held state that Update acts on; no ring moves here. GearOpen_Key and
// GearOpen_Mouse are kept apart, so that letting go of the one does not end the other.
void G_GeneralDoorLockPuzzle::OnKey(const KeyEventData& key) {
    // The three button places are read below without a further test of the size.
    if (!_navigation || _pws.size() <= kUnlockButton) {
        return;
    }
    const auto focus = _navigation->CurrentFocusItem();
    const bool leftFocused = focus && focus.Get() == _pws[kLeftGearButton].Get();
    const bool rightFocused = focus && focus.Get() == _pws[kRightGearButton].Get();
    const bool gearFocused = leftFocused || rightFocused;

    if (key.IsDown(KeyType::SwitchingGears)) {
        _navigation->SwitchNextFocus();
    } else if (key.KeyId == KeyType::Move) {
        // A move with no sideways part counts as letting go, so pressing only up or down turns
        // nothing.
        if (key.KeyState == KeyState::Up || key.Value2.x == 0.0f) {
            GearOpen_Key = false;
        } else if (!focus) {
            // A click beside the gears took the focus: the keys take it back to a gear first.
            _navigation->FocusItem(_pws[kLeftGearButton]);
        } else if (gearFocused) {
            // The focused gear is the one that turns, and a negative x means left. With the focus
            // on the unlock button this branch is not reached and the keys turn nothing.
            GearOpen_Key = true;
            IsLeft = leftFocused;
            LeftDirection = key.Value2.x < 0.0f;
        }
    } else if (key.IsUp(KeyType::GearsUnlock) && AllStill()) {
        _navigation->SelectItem(_pws[kUnlockButton]);
        CheckSuccess();
    } else if (key.KeyId == KeyType::MouseLeftButton) {
        // The press comes before the pointer has moved the focus onto what it pressed (a finger
        // has no hover), so the gear that it holds is chosen at the next update.
        if (key.KeyState == KeyState::Up) {
            GearOpen_Mouse = false;
            _pressPending = false;
        } else if (key.KeyState == KeyState::Down) {
            _pressPending = true;
        }
    }
    // With nothing focused no gear can be held, so both holds end, even if the key or button is
    // still down.
    if (!_navigation->CurrentFocusItem()) {
        GearOpen_Key = false;
        GearOpen_Mouse = false;
    }
    RefreshRingLooks();
}

void G_GeneralDoorLockPuzzle::RefreshRingLooks() {
    if (!_navigation || _pws.size() <= kRightGearButton) {
        return;
    }
    const auto focus = _navigation->CurrentFocusItem();
    // Stays null when the focus is on neither gear, and then all rings get their plain sprite.
    const std::vector<int>* lit = nullptr;
    if (focus && focus.Get() == _pws[kLeftGearButton].Get()) {
        lit = &_LeftGear;
    } else if (focus && focus.Get() == _pws[kRightGearButton].Get()) {
        lit = &_RightGear;
    }
    for (int i = 0; i < kRings; ++i) {
        const engine::Ref<engine::UiImage>& image = _sliderimage[At(i)];
        if (!image) {
            continue;
        }
        const bool light = lit && std::ranges::find(*lit, i) != lit->end();
        const auto& sprites = light ? _SliderImageLight : _SliderImageDef;
        // A ring without a sprite in the list keeps the one that it shows.
        if (At(i) < sprites.size() && sprites[At(i)]) {
            image->SetSprite(sprites[At(i)]);
        }
    }
}

void G_GeneralDoorLockPuzzle::Update() {
    LittleGamePanel::Update();
    // The press is used up here, one update after it came in, when the focus has reached what was
    // pressed. A release before this update has already cleared it, so a very short tap turns
    // nothing.
    if (std::exchange(_pressPending, false)) {
        HoldFocusedGear();
    }
    const float delta = MainGame::DeltaTime();
    // The pair follows IsLeft, which keeps the last gear chosen.
    const std::vector<int>& driven = IsLeft ? _LeftGear : _RightGear;
    if (IsTurning() && driven.size() == 2) {
        GearRotate(delta);
        const int a = driven[0];
        const int b = driven[1];
        RotateSlider(a, b, delta);
        // Marks that the hold is under way. It is set after RotateSlider, which gives its starting
        // push only while this is still false.
        Start = true;
        for (const int ring : {a, b}) {
            // Noted anew in each frame of the hold, so that on release the coasting starts from
            // the last driven speed with its clock at zero.
            LeaveSpeed[At(ring)] = _NowSpeed[At(ring)];
            DMaxtime[At(ring)] = CoastingTime(ring, LeaveSpeed[At(ring)]);
            Dtime[At(ring)] = 0.0f;
        }
        // The ring that this gear does not drive goes on slowing down meanwhile.
        for (int ring = 0; ring < kRings; ++ring) {
            if (ring != a && ring != b) {
                Coast(ring, delta);
            }
        }
    } else {
        Start = false;
        for (int ring = 0; ring < kRings; ++ring) {
            Coast(ring, delta);
        }
    }
    // The angles change only after all speeds of this frame are settled, for driven and coasting
    // rings alike.
    for (std::size_t i = 0; i < _slider.size() && i < kRings; ++i) {
        if (_slider[i] && _NowSpeed[i] != 0.0f) {
            engine::Transform& transform = _slider[i]->GetTransform();
            transform.SetLocalAngle(transform.LocalAngle() + _NowSpeed[i] * delta);
        }
    }
}

// Chooses the gear for a pointer press by the focus. The pointer has no direction of its own, so
// LeftDirection is set to false and it turns a gear one way only; the other way needs the move
// keys.
void G_GeneralDoorLockPuzzle::HoldFocusedGear() {
    if (!_navigation || _pws.size() <= kRightGearButton) {
        return;
    }
    const auto focus = _navigation->CurrentFocusItem();
    const bool leftFocused = focus && focus.Get() == _pws[kLeftGearButton].Get();
    const bool rightFocused = focus && focus.Get() == _pws[kRightGearButton].Get();
    if (leftFocused || rightFocused) {
        GearOpen_Mouse = true;
        IsLeft = leftFocused;
        LeftDirection = false;
    }
}

// Turns only the picture of the gear, at a steady speed; the rings get their motion from
// RotateSlider.
void G_GeneralDoorLockPuzzle::GearRotate(float delta) {
    const engine::Ref<engine::SceneObject>& gear = IsLeft ? _gear1 : _gear2;
    if (!gear) {
        return;
    }
    engine::Transform& transform = gear->GetTransform();
    const float step = delta * kGearSpeed;
    transform.SetLocalAngle(transform.LocalAngle() + (LeftDirection ? step : -step));
}

void G_GeneralDoorLockPuzzle::RotateSlider(int a, int b, float delta) {
    if (a < 0 || a >= kRings || b < 0 || b >= kRings) {
        return;
    }
    const float sign = LeftDirection ? 1.0f : -1.0f;
    // From a full standstill both rings jump to their starting speed and gain nothing more in this
    // frame. If either still moves, or the hold is already under way, they speed up from the speed
    // they have, so a quick new press does not make them jump.
    if (!Start && _NowSpeed[At(a)] == 0.0f && _NowSpeed[At(b)] == 0.0f) {
        _NowSpeed[At(a)] = sign * _InitSpeed[At(a)];
        _NowSpeed[At(b)] = sign * _InitSpeed[At(b)];
        return;
    }
    for (const int ring : {a, b}) {
        _NowSpeed[At(ring)] = SpinUp(_NowSpeed[At(ring)], sign * _MaxSpeed[At(ring)],
                                     _AccumulatedSpeed[At(ring)] * delta);
    }
}

// The faster the ring was, the longer it coasts, from 0.3 of DecelerationTime near standstill to
// all of it at top speed. With a DecelerationTime of 2 seconds, a ring let go at half its top
// coasts for 2 * (0.5 * 0.7 + 0.3) = 1.3 seconds.
float G_GeneralDoorLockPuzzle::CoastingTime(int ring, float leaveSpeed) const {
    const float top = _MaxSpeed[At(ring)];
    const float share = top != 0.0f ? std::abs(leaveSpeed / top) : 0.0f;
    return DecelerationTime * (share * 0.7f + 0.3f);
}

// The speed is taken anew from the leaving speed and the curve at the elapsed share of the time,
// not worn down from the last frame's, so it does not depend on the frame rate. Time stops at
// DMaxtime, so the curve has to end low enough to bring the speed to kStopSpeed or below;
// otherwise the ring would turn on and AllStill would never hold.
void G_GeneralDoorLockPuzzle::Coast(int ring, float delta) {
    const std::size_t i = At(ring);
    Dtime[i] = std::min(Dtime[i] + delta, DMaxtime[i]);
    if (std::abs(_NowSpeed[i]) > kStopSpeed) {
        const float progress = DMaxtime[i] > 0.0f ? Dtime[i] / DMaxtime[i] : 1.0f;
        _NowSpeed[i] = LeaveSpeed[i] * DecelerationCurve.Evaluate(progress);
    } else {
        _NowSpeed[i] = 0.0f;
    }
}

// Comparing with exactly zero works because Coast writes a true zero once a ring is slow enough.
bool G_GeneralDoorLockPuzzle::AllStill() const {
    return std::ranges::all_of(_NowSpeed, [](float speed) { return speed == 0.0f; });
}

// The arc reaches from `angle` down to `angle` minus its length, and bolts lie at 0 and 180
// degrees, each with kBoltMargin to both sides. An arc of 0.25 at angle 200 covers 110 to 200 and
// blocks the bolt at 180; at angle 60 it reaches down to -30 and blocks the one at 0. A ring with
// no arc blocks nothing.
bool G_GeneralDoorLockPuzzle::Blocks(float angle, float length) {
    if (length == 0.0f) {
        return false;
    }
    float a = std::fmod(angle, 360.0f);
    // fmod keeps the sign, so -90 has to become 270 before it is compared.
    if (a < 0.0f) {
        a += 360.0f;
    }
    const float s = a - length * 360.0f;
    const float top = 360.0f - kBoltMargin;
    const float bottom = 180.0f;
    return a > top || s < kBoltMargin || (a > bottom - kBoltMargin && s < bottom + kBoltMargin);
}

// More than a test: when no ring blocks, it also stops the rings and hangs them on the leaves. All
// rings are tested before the first one is moved, so a refusal leaves everything as it was.
bool G_GeneralDoorLockPuzzle::CheckAngle() {
    std::array<float, kRings> angles{};
    for (std::size_t i = 0; i < _slider.size() && i < kRings; ++i) {
        if (!_slider[i]) {
            continue;
        }
        angles[i] = _slider[i]->GetTransform().LocalAngle();
        if (Blocks(angles[i], _Length[i])) {
            return false;
        }
    }
    std::ranges::fill(_NowSpeed, 0.0f);
    for (std::size_t i = 0; i < _slider.size() && i < kRings; ++i) {
        // A ring that passed has its arc wholly in one half of the turn, so its angle alone tells
        // the leaf: above 180 it goes with L, otherwise with R.
        const engine::Ref<engine::Transform>& leaf = angles[i] > 180.0f ? L : R;
        if (_slider[i] && leaf) {
            _slider[i]->SetParent(engine::Ref(leaf->Owner()));
        }
    }
    return true;
}

// Both the button and the key end here. A call while a ring moves or an attempt is running is
// dropped, not kept for later.
void G_GeneralDoorLockPuzzle::CheckSuccess() {
    if (!AllStill() || _checking) {
        return;
    }
    StartRoutine(Unlock());
}

engine::Routine G_GeneralDoorLockPuzzle::Unlock() {
    _checking = true;
    if (CheckAngle()) {
        // A door that opens takes no second attempt.
        PlayState(_success, "right", kSuccessLayer);
        // The puzzle ends only after both animations have had their time, counted in real seconds,
        // so a changed game speed does not shift it.
        co_await engine::WaitSecondsUnscaled(kRightShown);
        PlayState(_success, "close");
        co_await engine::WaitSecondsUnscaled(kCloseShown);
        EndPuzzle(*this, kEnding);
        co_return;
    }
    // Made only on the refusal path, so a refused attempt frees the lock again after its
    // animation, while an opened one keeps _checking set until ResetRings.
    const engine::ScopeExit done([this] { _checking = false; });
    PlayState(_success, "wrong", kSuccessLayer);
    co_await engine::WaitSecondsUnscaled(kWrongShown);
}

// Gives an empty name when there is no animator; Close asks for the animator itself and does not
// rely on that name.
std::string G_GeneralDoorLockPuzzle::SuccessState() const {
    return _success ? _success->CurrentState(kSuccessLayer).name : std::string();
}

void G_GeneralDoorLockPuzzle::Close(bool useAnimation) {
    const std::string state = SuccessState();
    // The states in which no verdict is being played. A new resting state in the animator has to
    // be added here, or the panel could not be closed from it.
    const bool atRest =
        !_success || state == "wrong_def" || state == "right_def" || state == "New State";
    // A close during a verdict is ignored, so the animation is not cut off. Once a close has
    // begun, InClose lets further calls through in any state.
    if (!atRest && !InClose) {
        return;
    }
    LittleGamePanel::Close(useAnimation);
    InClose = true;
}

}  // namespace game
