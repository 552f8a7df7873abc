/*
 * Runs a three-stage clock puzzle whose stage is the panel's common state. DealBtn1 opens the
 * focused face button and, once none is shown, moves on to the rings. Roll turns one ring, then
 * UpdateRay measures where the segments stand and passes light from the innermost ring outward;
 * when the whole outer ring is lit, FinishRoll moves on to the works. Clicks and keys lead to the
 * same routines. Ring positions live in _password and light is a flag on each segment, so
 * UpdateRay has to run after a movement before the flags are read.
 */
#include "game/puzzles/mechanical/stopped_clock.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/delays.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/scene/scene_info.h"
#include "game/scene/scene_state.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

/// A turn of a ring, and of the gears beside it.
constexpr float kTurnSeconds = 0.8f;
constexpr float kAfterStage = 5.0f;
constexpr float kAfterPickUp = 3.0f;
constexpr float kInputBack = 0.1f;
/// Ring 3 standing within this of half a turn points the success light the other way.
constexpr float kHalfTurnBand = 10.0f;
/// Snapping distances are in reference pixels of the canvas, of which a world unit holds 540.
constexpr float kPixelsPerUnit = 540.0f;

/// The face buttons lie in a square: 0 1 over 2 3.
int Neighbour(int button, engine::Vec2 direction) {
    // Sideways is tried before up and down. Button 1 pushed left and down goes to 0; button 0
    // pushed the same way has nothing on its left and falls through to 2. With no button that way,
    // the number comes back unchanged.
    if (direction.x < 0.0f && (button == 1 || button == 3)) {
        return button - 1;
    }
    if (direction.x > 0.0f && (button == 0 || button == 2)) {
        return button + 1;
    }
    if (direction.y > 0.0f && (button == 2 || button == 3)) {
        return button - 2;
    }
    if (direction.y < 0.0f && (button == 0 || button == 1)) {
        return button + 2;
    }
    return button;
}

}  // namespace

void StoppedClockRing::RayData::Describe(engine::Type<RayData>& type) {
    type.Field("_ray", &RayData::_ray)
        .Field("_startPoint", &RayData::_startPoint)
        .Field("_endPoint", &RayData::_endPoint)
        .Field("_active", &RayData::_active);
}

// UpdateRay and Ring3Lit read the flag, not the scene object, so a segment without a _ray object
// still passes light on.
void StoppedClockRing::RayData::SetActive(bool active) {
    _active = active;
    if (_ray) {
        _ray->SetActive(active);
    }
}

void StoppedClockRing::Describe(engine::Type<StoppedClockRing>& type) {
    type.Field("_rays", &StoppedClockRing::_rays).Field("_def", &StoppedClockRing::_def);
}

void StoppedClockRing::Awake() {
    BaseMono::Awake();
    if (_def) {
        _def->SetAlphaHitThreshold(kAlphaHitThreshold);
    }
}

void StoppedClock::Describe(engine::Type<StoppedClock>& type) {
    type.Base<LittleGamePanel>()
        .Field("_map1", &StoppedClock::_map1)
        .Field("_map2", &StoppedClock::_map2)
        .Field("_btn1", &StoppedClock::_btn1)
        .Field("_clockAni", &StoppedClock::_clockAni)
        .Field("_state2Ani", &StoppedClock::_state2Ani)
        .Field("_state2Ani2", &StoppedClock::_state2Ani2)
        .Field("_gear1", &StoppedClock::_gear1)
        .Field("_gear2", &StoppedClock::_gear2)
        .Field("_endPoint", &StoppedClock::_endPoint)
        .Field("_endAnimator", &StoppedClock::_endAnimator)
        .Field("_startPoint", &StoppedClock::_startPoint)
        .Field("_rings", &StoppedClock::_rings)
        .Field("_lightStart", &StoppedClock::_lightStart)
        .Field("_pointDis", &StoppedClock::_pointDis)
        .Field("_password", &StoppedClock::_password)
        .Field("Lizard", &StoppedClock::Lizard)
        .Field("LizardStateID", &StoppedClock::LizardStateID)
        .Field("_LoadEvent", &StoppedClock::_LoadEvent)
        .Field("_onSecondStage", &StoppedClock::_onSecondStage)
        .Field("_onThreeStage", &StoppedClock::_onThreeStage)
        .Field("_onThreeStageFinish", &StoppedClock::_onThreeStageFinish)
        .Field("_finishBtn", &StoppedClock::_finishBtn)
        .Field("_isPickUp", &StoppedClock::_isPickUp)
        .Field("_PaperPickUp", &StoppedClock::_PaperPickUp)
        .Field("SuccessLight", &StoppedClock::SuccessLight)
        .Field("_state", &StoppedClock::_state)
        .Field("_notSuccess", &StoppedClock::_notSuccess)
        .Field("_Success", &StoppedClock::_Success)
        .Field("_DoorDown", &StoppedClock::_DoorDown)
        .Field("_GearStuck", &StoppedClock::_GearStuck)
        .Field("_GearFixed", &StoppedClock::_GearFixed)
        .Field("IsFirst", &StoppedClock::IsFirst)
        .Method("DoTrigger", &StoppedClock::DoTrigger)
        .Method("DoPickUp", &StoppedClock::DoPickUp)
        .Method("StopIns", &StoppedClock::StopIns)
        .Method("CantClose", &StoppedClock::CantClose)
        .Method("FocusNext", &StoppedClock::FocusNext)
        .Method("UpdateRay", &StoppedClock::UpdateRay)
        .Check(&StoppedClock::FindMistakes);
}

// Checks what the stages rely on when they use lists side by side: ring i has its position in
// _password[i], and end point k its animator in _endAnimator[k]. Only the first bad position, and
// the first bad segment of each ring, is reported. An empty ring entry is skipped.
std::vector<std::string> StoppedClock::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_rings.size() != kRings) {
        mistakes.push_back(
            fmt::format("_rings needs {} rings, inner to outer, has {}", kRings, _rings.size()));
    }
    if (_password.size() != _rings.size()) {
        mistakes.push_back(
            fmt::format("_password needs a position for each of the {} rings, has {}",
                        _rings.size(), _password.size()));
    }
    for (const int position : _password) {
        if (position < 1 || position > kPositions) {
            mistakes.push_back(
                fmt::format("_password has position {}, not 1 to {}", position, kPositions));
            break;
        }
    }
    if (_btn1.size() != kButtons) {
        mistakes.push_back(
            fmt::format("_btn1 needs {} face buttons, has {}", kButtons, _btn1.size()));
    }
    if (_endAnimator.size() != _endPoint.size()) {
        mistakes.push_back(
            fmt::format("_endAnimator needs one for each of the {} end points, has {}",
                        _endPoint.size(), _endAnimator.size()));
    }
    if (!_map1 || !_map2) {
        mistakes.emplace_back("_map1 and _map2 must both be set");
    }
    for (std::size_t r = 0; r < _rings.size(); ++r) {
        if (!_rings[r]) {
            continue;
        }
        for (const auto& ray : _rings[r]->Rays()) {
            if (!ray.StartPoint() || !ray.EndPoint()) {
                mistakes.push_back(
                    fmt::format("a segment of ring {} lacks its start or end point", r));
                break;
            }
        }
    }
    return mistakes;
}

void StoppedClock::Awake() {
    LittleGamePanel::Awake();
    _onSecondStage.BindTarget(*this);
    _onSecondStage.OnInitialize();
    _onThreeStage.BindTarget(*this);
    _onThreeStage.OnInitialize();
    _onThreeStageFinish.BindTarget(*this);
    _onThreeStageFinish.OnInitialize();
    _LoadEvent.BindTarget(*this);
    _LoadEvent.OnInitialize();
    SetTestButtonShown(false);
    FindSceneState();
}

// The result depends on the stage and on _isPickUp, so this is called again at loading, at the end
// of FinishRoll and in DoPickUp. If the template hides the pointer, it is shown only in the works
// stage before the pick-up.
void StoppedClock::ShowPointerForKey() {
    // The hollow's key is a spot for the pointer, and no key of the panel reaches it.
    SetHideCursorInHandle(_hidesPointer && !(IsState(kWorksStage) && !_isPickUp));
}

void StoppedClock::FindSceneState() {
    if (_state) {
        return;
    }
    if (const auto level = GameManager::Instance().CurrentScene()) {
        _state = level->Owner().GetComponentInChildren<SceneState>(engine::Inactive::Include);
    }
}

void StoppedClock::OnCreate() {
    LittleGamePanel::OnCreate();
    // Read before ShowPointerForKey first writes the setting; later it would give back this
    // panel's own choice, not the template's.
    _hidesPointer = HideCursorInHandle();
    if (_finishBtn) {
        _finishBtn->OnClickEvt.Connect(*this, [this] { DoTrigger(); });
    }
    for (std::size_t i = 0; i < _rings.size(); ++i) {
        const auto button = _rings[i] ? _rings[i]->Owner().GetComponent<NavigationButton>()
                                      : engine::Ref<NavigationButton>();
        if (button) {
            button->OnClickEvt.Connect(*this, [this, i] { StartRoll(i, /*forward=*/true); });
        }
    }
    for (const auto& button : _btn1) {
        if (button) {
            // The handler does not pass on which button was clicked: DealBtn1 opens the one
            // focused in _map1, and does nothing if none is.
            button->OnClickEvt.Connect(*this, [this] { StartRoutine(DealBtn1()); });
        }
    }
}

// Brings the picture in line with the stage that the panel holds. PoseRings must come before
// UpdateRay, which measures segment points in the world, and FindSceneState before the opened face
// buttons are looked up.
void StoppedClock::OnLoaded() {
    LittleGamePanel::OnLoaded();
    SwitchOffRays(0);
    const auto hideButtons = [this] {
        for (const auto& button : _btn1) {
            if (button) {
                button->Owner().SetActive(false);
            }
        }
    };
    if (IsState(kRingsStage)) {
        if (_clockAni) {
            _clockAni->Owner().SetActive(false);
        }
        hideButtons();
        SetTestButtonShown(true);
    } else if (IsState(kWorksStage)) {
        hideButtons();
        if (_clockAni) {
            _clockAni->Owner().SetActive(false);
        }
        if (_state2Ani) {
            _state2Ani->Owner().SetActive(false);
        }
        StopGearSound();
        const bool fixed = GameManager::Instance().GetGlobalState(kGearFixedState) == 1;
        ins = GameUtil::EPlaySoundInstance(fixed ? _GearFixed : _GearStuck);
    }
    ShowPointerForKey();
    FindSceneState();
    if (IsState(kFaceStage) && _state) {
        for (std::size_t i = 0; i < _btn1.size(); ++i) {
            // Button i is marked by scene state 11 + i, so state 13 standing at 1 hides button 2.
            if (_btn1[i] && _state->GetState(kFirstButtonState + static_cast<int>(i)) == 1) {
                _btn1[i]->Owner().SetActive(false);
            }
        }
    }
    PoseRings();
    UpdateRay();
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
}

void StoppedClock::PoseRings() {
    // A clock shown again keeps its rings where they were turned, but a hidden panel's animators
    // start again from their first state, which puts the rings back as the template drew them.
    // The light is read from where the rings stand, so each is posed at the end of its turn into
    // the position that it holds, and shown so at once.
    for (std::size_t i = 0; i < _rings.size() && i < _password.size(); ++i) {
        const auto animator = _rings[i] ? _rings[i]->Owner().GetComponent<engine::Animator>()
                                        : engine::Ref<engine::Animator>();
        if (animator) {
            // Normalized time 1 is the end of a state: a ring at position 3 is shown at the end of
            // R_03. This holds after a backward turn too, so the R_ and L_ states of one position
            // have to end in the same pose.
            animator->Play(fmt::format("R_0{}", _password[i]), engine::Animator::kAnyLayer, 1.0f);
            // Applies the pose now and not at the animator's next update, because OnLoaded
            // measures the rings straight afterwards.
            animator->Evaluate();
        }
    }
}

// Sets IsFirst again, so that LateUpdate runs _LoadEvent once for each showing of the panel.
void StoppedClock::OnDisable() {
    LittleGamePanel::OnDisable();
    IsFirst = true;
    StopGearSound();
}

void StoppedClock::LateUpdate() {
    if (!IsFirst) {
        return;
    }
    _LoadEvent.DoAction();
    IsFirst = false;
    if (Lizard && LizardStateID != -1 &&
        GameManager::Instance().GetGlobalState(LizardStateID) == 1) {
        Lizard->SetActive(false);
    }
}

void StoppedClock::Close(bool useAnimation) {
    if (!GameState::IsEnabledCloseLittleGame()) {
        return;
    }
    // The base may still refuse (input held, a close dialogue, an open quest): the panel must
    // then keep hearing its keys and the save request. A close that goes through stops it
    // working; one made before it worked at all loses them when it hides.
    const bool wasWorking = Warking();
    LittleGamePanel::Close(useAnimation);
    if (wasWorking && !Warking()) {
        RemoveGlobalEvent();
    }
}

// Goes to FinishRoll without looking at the light. The button is hidden first because FinishRoll
// hides it only after its closing animation.
void StoppedClock::OnTestButton() {
    SetTestButtonShown(false);
    StartRoutine(FinishRoll());
}

std::span<const SavedField> StoppedClock::SavedFields() const {
    static constexpr SavedField kFields[] = {
        SavedField::Of<&StoppedClock::_isPickUp>("_isPickUp"),
        SavedField::Of<&StoppedClock::_PaperPickUp>("_PaperPickUp"),
    };
    return kFields;
}

// Measures in the x-y plane and leaves z out. With the default _pointDis of 3, points 0.005 units
// apart are 2.7 pixels apart and meet; at 0.006 units they are 3.24 pixels apart and do not.
bool StoppedClock::CheckPoint(const engine::Transform& a, const engine::Transform& b) const {
    const engine::Vec3 pa = a.Position();
    const engine::Vec3 pb = b.Position();
    const float dx = (pa.x - pb.x) * kPixelsPerUnit;
    const float dy = (pa.y - pb.y) * kPixelsPerUnit;
    return std::sqrt(dx * dx + dy * dy) <= _pointDis;
}

// Leaves alone an animator that is already in the state or in its "_idle" state, so UpdateRay can
// ask for open or close after each turn without restarting the movement.
void StoppedClock::PlayAnimation(const engine::Ref<engine::Animator>& animator,
                                 const std::string& name) {
    if (!animator || animator->IsInState(name) || animator->IsInState(name + "_idle")) {
        return;
    }
    PlayState(animator, name);
}

// Darkens the given ring and those outside it; the rings further in keep their light, which a turn
// does not disturb.
void StoppedClock::SwitchOffRays(std::size_t fromRing) {
    for (std::size_t r = fromRing; r < _rings.size(); ++r) {
        if (_rings[r]) {
            for (auto& ray : _rings[r]->Rays()) {
                ray.SetActive(false);
            }
        }
    }
}

// Rebuilds all the light from the present positions. The order from the inside out matters: a
// segment of ring i is lit only when its start point meets the end point of a lit segment of ring
// i - 1. A missing ring thus leaves those outside it dark.
void StoppedClock::UpdateRay() {
    SwitchOffRays(0);
    if (_rings.empty() || !_rings[0]) {
        return;
    }
    const auto meets = [this](const engine::Ref<engine::Transform>& a,
                              const engine::Ref<engine::Transform>& b) {
        return a && b && CheckPoint(*a, *b);
    };
    for (const auto& start : _startPoint) {
        for (auto& ray : _rings[0]->Rays()) {
            if (meets(ray.StartPoint(), start)) {
                ray.SetActive(true);
                break;
            }
        }
    }
    for (std::size_t i = 1; i < _rings.size(); ++i) {
        if (!_rings[i] || !_rings[i - 1]) {
            continue;
        }
        for (const auto& lit : _rings[i - 1]->Rays()) {
            if (!lit.Active()) {
                continue;
            }
            for (auto& ray : _rings[i]->Rays()) {
                if (meets(ray.StartPoint(), lit.EndPoint())) {
                    ray.SetActive(true);
                    break;
                }
            }
        }
    }
    // Each end point takes the first lit outer segment that reaches it and no other took.
    const auto& outer = _rings.back();
    // One mark for each outer segment, so that a segment near two end points opens only the first.
    // Without an outer ring, the end points all get "close".
    std::vector<bool> claimed(outer ? outer->Rays().size() : 0, false);
    for (std::size_t k = 0; k < _endPoint.size(); ++k) {
        bool reached = false;
        for (std::size_t s = 0; outer && s < outer->Rays().size(); ++s) {
            const auto& ray = outer->Rays()[s];
            if (ray.Active() && !claimed[s] && meets(ray.EndPoint(), _endPoint[k])) {
                claimed[s] = true;
                reached = true;
                break;
            }
        }
        if (k < _endAnimator.size()) {
            PlayAnimation(_endAnimator[k], reached ? "open" : "close");
        }
    }
}

// This alone decides whether a turn solves the rings; neither the end points nor particular
// numbers in _password do. Ring 3 is counted from zero, the outermost of the four. One dark
// segment fails it, and a ring without segments passes.
bool StoppedClock::Ring3Lit() const {
    if (_rings.size() < kRings || !_rings[kRings - 1]) {
        return false;
    }
    for (const auto& ray : _rings[kRings - 1]->Rays()) {
        if (!ray.Active()) {
            return false;
        }
    }
    return true;
}

// Clicks and keys both pass through here, which keeps rings from turning in other stages and gives
// Roll an index that _rings has.
void StoppedClock::StartRoll(std::size_t index, bool forward) {
    if (index < _rings.size() && IsState(kRingsStage)) {
        StartRoutine(Roll(_rings[index], forward, static_cast<int>(index)));
    }
}

// Turns a ring by one position, then judges the light. Once DisabledInput is called, each way out
// has to call EnabledInput, or the player stays locked out.
engine::Routine StoppedClock::Roll(engine::Ref<StoppedClockRing> ring, bool forward, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _password.size()) {
        co_return;
    }
    int& position = _password[static_cast<std::size_t>(index)];
    // Positions run from 1 to 8 and wrap. Forward, 3 becomes 4 and 8 becomes 8 % 8 + 1 = 1.
    // Backward, 5 becomes 11 % 8 + 1 = 4 and 1 becomes 7 % 8 + 1 = 8; adding kPositions keeps the
    // left side of % from going negative.
    position = forward ? (position % kPositions) + 1 : (position + kPositions - 2) % kPositions + 1;
    const int p = position;
    // A turning ring breaks the path of light, so it and the rings outside it stay dark until
    // UpdateRay measures again.
    SwitchOffRays(static_cast<std::size_t>(index));
    for (const auto& end : _endAnimator) {
        PlayAnimation(end, "close");
    }
    GameState::DisabledInput(*this);
    const std::string right = fmt::format("R_0{}", p);
    const std::string left = fmt::format("L_0{}", p);
    const std::string& ringState = forward ? right : left;
    if (ring) {
        if (const auto animator = ring->Owner().GetComponent<engine::Animator>()) {
            PlayState(animator, ringState);
        }
    }
    if (_gear1) {
        // This gear turns against the ring: a forward turn to 4 plays R_04 on the ring and L_04
        // here. _gear2 goes the ring's way, and only with the ring at index 2.
        PlayState(_gear1, forward ? left : right);
    }
    if (index == 2 && _gear2) {
        PlayState(_gear2, ringState);
    }
    // Game time: a pause holds the turn.
    float waited = 0.0f;
    while (waited < kTurnSeconds) {
        co_await engine::NextFrame();
        waited += MainGame::DeltaTime();
    }
    // The points are measured where they stand now, so the ring's animation has to be over within
    // kTurnSeconds; in mid-turn they would not line up.
    UpdateRay();
    if (!Ring3Lit()) {
        GameUtil::PlaySoundInstance(_notSuccess);
        GameState::EnabledInput(*this);
        co_return;
    }
    GameUtil::PlaySoundInstance(_Success);
    co_await FinishRoll();
    GameState::EnabledInput(*this);
}

// Ends the rings stage, after a solved turn or from the test button. ShowPointerForKey has to
// follow SetState, because it reads the stage.
engine::Routine StoppedClock::FinishRoll() {
    if (SuccessLight && _rings.size() >= kRings && _rings[kRings - 1]) {
        const float z = _rings[kRings - 1]->Owner().GetTransform().LocalAngle();
        // An angle of 172 is 8 from half a turn and gives 180; 190 is exactly 10 away, which the
        // strict comparison leaves out, and gives 0.
        SuccessLight->SetLocalAngle(std::abs(z - 180.0f) < kHalfTurnBand ? 180.0f : 0.0f);
    }
    PlayAnimation(_state2Ani, "close");
    PlayAnimation(_state2Ani2, "open");
    SwitchOffRays(0);
    if (_lightStart) {
        _lightStart->SetActive(false);
    }
    co_await GameUtil::WaitAnimationEnd(_state2Ani, "close");
    if (_state2Ani) {
        _state2Ani->Owner().SetActive(false);
    }
    if (_state2Ani2) {
        _state2Ani2->Owner().SetActive(false);
    }
    SetState(kWorksStage);
    ShowPointerForKey();
    SetTestButtonShown(false);
    GameUtil::PlaySoundInstance(_DoorDown);
    StopGearSound();
    ins = GameUtil::EPlaySoundInstance(_GearStuck);
    _onThreeStage.DoAction();
    CantClose(kAfterStage);
}

void StoppedClock::CantClose(float seconds) {
    StartRoutine(DelayEnableClose(seconds));
}

// Gives -1 without a map, without a focus, or with the focus elsewhere. A result of 0 or more also
// proves that _map1 is set, which DealBtn1 and MoveButtonFocus rely on.
int StoppedClock::FocusedButton() const {
    if (!_map1) {
        return -1;
    }
    const auto focused = _map1->CurrentFocusItem();
    for (std::size_t i = 0; i < _btn1.size(); ++i) {
        if (focused && _btn1[i].Get() == focused.Get()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

engine::Routine StoppedClock::DealBtn1() {
    const int opened = FocusedButton();
    if (opened < 0) {
        co_return;
    }
    GameState::DisabledInput(*this);
    const auto button = _btn1[static_cast<std::size_t>(opened)];
    const auto animator =
        button ? button->Owner().GetComponent<engine::Animator>() : engine::Ref<engine::Animator>();
    if (animator) {
        PlayState(animator, "open");
    }
    _map1->UnFocusItem();
    co_await GameUtil::WaitAnimationEnd(animator, "open");
    if (button) {
        button->Owner().SetActive(false);
    }
    _map1->SwitchNextFocus();
    bool anyShown = false;
    for (std::size_t i = 0; i < _btn1.size(); ++i) {
        // Marks every button now hidden, not just the one opened, and takes an empty entry as
        // hidden. With 0 and 2 hidden, states 11 and 13 are set to 1, and 1 and 3 keep anyShown
        // true.
        const bool hidden = !_btn1[i] || !_btn1[i]->Owner().IsActiveSelf();
        if (hidden && _state) {
            _state->SetState(kFirstButtonState + static_cast<int>(i), 1);
        }
        anyShown = anyShown || !hidden;
    }
    if (anyShown) {
        co_await engine::WaitSeconds(kInputBack);
        GameState::EnabledInput(*this);
        co_return;
    }
    // No wait lies between the last button's mark and this change, so the marks and the stage move
    // on together.
    SetState(kRingsStage);
    PlayAnimation(_clockAni, "close");
    co_await GameUtil::WaitAnimationEnd(_clockAni, "close");
    if (_clockAni) {
        _clockAni->Owner().SetActive(false);
    }
    UpdateRay();
    _onSecondStage.DoAction();
    if (_map2 && _rings.size() >= kRings && _rings[kRings - 1]) {
        _map2->FocusItem(_rings[kRings - 1]->Owner().GetComponent<NavigationButton>());
    }
    SetTestButtonShown(true);
    CantClose(kAfterStage);
    co_await engine::WaitSeconds(kInputBack);
    GameState::EnabledInput(*this);
}

void StoppedClock::DoTrigger() {
    if (IsState(kFaceStage)) {
        StartRoutine(DealBtn1());
    } else if (IsState(kRingsStage) && _map2) {
        _map2->SelectFocus(/*direct=*/false);
    }
}

void StoppedClock::DoPickUp() {
    _isPickUp = true;
    ShowPointerForKey();
    StopGearSound();
    _onThreeStageFinish.DoAction();
    CantClose(kAfterPickUp);
}

// A sound still plays afterwards: the freed gears' sound replaces the current one, as OnLoaded
// chooses when kGearFixedState is 1. That state is not set here.
void StoppedClock::StopIns() {
    StopGearSound();
    ins = GameUtil::EPlaySoundInstance(_GearFixed);
}

// The handle is emptied at the end, so a second call does nothing. Call this before giving ins a
// new sound, or the old one can no longer be stopped.
void StoppedClock::StopGearSound() {
    if (ins.IsValid()) {
        ins.Stop(engine::StopMode::FadeOut);
        ins.Release();
    }
    ins = {};
}

void StoppedClock::FocusNext(bool forward) {
    // The last arm is a temporary, so the expression yields a copy, which the const reference
    // keeps alive to the end of the function. In the works stage it is empty.
    const auto& map = IsState(kFaceStage)    ? _map1
                      : IsState(kRingsStage) ? _map2
                                             : engine::Ref<UINavigation>();
    if (!map) {
        return;
    }
    if (forward) {
        map->SwitchNextFocus();
    } else {
        map->SwitchLastFocus();
    }
}

void StoppedClock::TurnFocusedRing(bool forward) {
    const auto focused = _map2 ? _map2->CurrentFocusItem() : nullptr;
    if (!focused) {
        return;
    }
    // A focused ring that is not one of the four turns as the innermost.
    std::size_t index = 0;
    for (std::size_t i = 0; i < _rings.size(); ++i) {
        if (_rings[i] && &_rings[i]->Owner() == &focused->Owner()) {
            index = i;
        }
    }
    StartRoll(index, forward);
}

// With no face button focused, a push only asks _map1 for its next focus. Otherwise the focus
// moves one place, and stays put if the button there is opened: from 0, right does nothing once 1
// is gone.
void StoppedClock::MoveButtonFocus(engine::Vec2 direction) {
    const int from = FocusedButton();
    if (from < 0) {
        if (_map1) {
            _map1->SwitchNextFocus();
        }
        return;
    }
    const int to = Neighbour(from, direction);
    const auto& button = _btn1[static_cast<std::size_t>(to)];
    if (to != from && button && button->Owner().IsActiveSelf()) {
        _map1->FocusItem(button);
    }
}

// Only the press of a key counts, and the stage decides which keys act; in the works stage none
// does. Among the rings, left goes to the next item and right to the last one.
void StoppedClock::OnKey(const KeyEventData& key) {
    if (key.KeyState != KeyState::Down) {
        return;
    }
    if (IsState(kRingsStage)) {
        if (key.KeyId == KeyType::Tab) {
            FocusNext(true);
        } else if (key.KeyId == KeyType::E) {
            TurnFocusedRing(true);
        } else if (key.KeyId == KeyType::Q) {
            TurnFocusedRing(false);
        } else if (key.KeyId == KeyType::Move && key.Value2.x != 0.0f) {
            FocusNext(/*forward=*/key.Value2.x < 0.0f);
        }
    } else if (IsState(kFaceStage)) {
        if (key.KeyId == KeyType::Trigger) {
            StartRoutine(DealBtn1());
        } else if (key.KeyId == KeyType::Move) {
            MoveButtonFocus(key.Value2);
        }
    }
}

void StoppedClock::SetTestButtonShown(bool shown) const {
    if (const auto test = TestBtn()) {
        test->Owner().SetActive(shown);
    }
}

}  // namespace game
