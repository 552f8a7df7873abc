/*
 * Turns mouse presses on a full-screen layer into walks of the player's role. A press takes a goal
 * from the pointer and starts navigation at once; while the button is held, each fixed step
 * compares the pointer with the one last aimed from and sets out again only if it moved. If
 * something operable lies under the pointer, the walk's callback and the release of the button
 * work together, and whichever comes second operates it. Both halves share `_buttonDown`,
 * `_clicked` and `_reached`, which a press resets.
 */
#include "game/ui/hud/move_layer.h"

#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/main_context.h"
#include "game/entities/role_controller.h"
#include "game/scene/props/scene_item.h"
#include "game/scene/scene_info.h"
#include "game/scene/triggers/player_scene_trigger.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

// The tag is checked as well as the component, so an inactive or differently tagged object gives
// null and is no target.
MoveLayer::Thing ThingOf(const engine::SceneObject& object) {
    return object.Tag() == kTriggerTag && object.IsActiveInHierarchy()
               ? object.GetComponent<IPlayerSceneTrigger>()
               : nullptr;
}

/// Where a role stands to operate it: the middle of its area.
float PlaceOf(const MoveLayer::Thing& thing) {
    const auto& object = thing.As<engine::Component>()->Owner();
    const engine::Ref<engine::Collider> area = object.GetComponent<engine::Collider>();
    return area && area->IsActiveAndEnabled() ? area->Bounds().Center().x
                                              : object.GetTransform().Position().x;
}

/// What a click at that point of the level means: a thing whose picture or area lies under it,
/// the nearest if there are several.
MoveLayer::Thing ThingAt(engine::Vec2 point) {
    MoveLayer::Thing found;
    float nearest = std::numeric_limits<float>::max();
    // Only the horizontal distance counts. With the point at x = 5 and things at 4.2 and 6.5, the
    // distances are 0.8 and 1.5, so the first wins. On a tie the one found earlier stays, which
    // also makes it harmless to consider one thing twice.
    const auto consider = [&](const engine::SceneObject& object) {
        if (const MoveLayer::Thing thing = ThingOf(object)) {
            if (const float distance = std::abs(PlaceOf(thing) - point.x); distance < nearest) {
                found = thing;
                nearest = distance;
            }
        }
    };
    for (const engine::Ref<engine::Collider>& area : engine::Physics::OverlapPoint(point)) {
        if (area->IsTrigger()) {
            consider(area->Owner());
        }
    }
    if (const engine::Ref<SceneInfo> level = GameManager::Instance().CurrentScene()) {
        for (const engine::Ref<SceneItem>& item :
             level->Owner().GetComponentsInChildren<SceneItem>()) {
            const engine::Ref<engine::SpriteRenderer> picture = item->MainRenderer();
            if (picture && picture->IsActiveAndEnabled() && picture->Bounds().Contains(point)) {
                consider(item->Owner());
            }
        }
    }
    return found;
}

}  // namespace

void MoveLayer::Awake() {
    if (GameUtil::IsMobile()) {
        Owner().SetActive(false);
    }
}

void MoveLayer::OnEnable() {
    // Losing control of the player ends the steering, but not `_buttonDown`: that belongs to the
    // physical button and is cleared when it comes up.
    AddGlobalEvent(EventList::OnPlayerStateChanged, [this] {
        if (!GameState::IsEnabledPlayerAndInput()) {
            Release();
        }
    });
    AddGlobalEvent(EventList::OnHitWall, [this] { Release(); });
}

void MoveLayer::FixedUpdate() {
    const auto role = RoleController::Instance();
    if (!role || !GameState::IsEnabledPlayerAndInput()) {
        return;
    }
    // Both timers advance in fixed steps, and only while the player may act.
    if (_startDoubleTime) {
        _doubleTime += MainGame::FixedDeltaTime();
    }
    if (_buttonDown) {
        _heldSeconds += MainGame::FixedDeltaTime();
    }
    // The walk goes on by itself; the goal changes only with the pointer.
    if (const engine::Vec2 pointer = GameInputManager::Instance().MousePosition();
        _isPressMouse && pointer != _aimedFrom) {
        Aim(pointer);
        WalkToGoal();
    }
}

void MoveLayer::OnPointerDown(engine::UiPointerEvent& /*event*/) {
    constexpr float kDoubleClickSeconds = 0.15f;
    if (!GameState::IsEnabledPlayerAndInput()) {
        return;
    }
    // The gap runs from the last release to this press: 0.1 s makes a double click, 0.2 s does
    // not. It has to be read before the two lines below reset it.
    _isMouseDouble = _startDoubleTime && _doubleTime < kDoubleClickSeconds;
    _startDoubleTime = false;
    _doubleTime = 0.0f;
    _isPressMouse = true;
    _buttonDown = true;
    _heldSeconds = 0.0f;
    _clicked = false;
    _reached = nullptr;
    // The walk begins with the press, so that a click shorter than a step still counts.
    Aim(GameInputManager::Instance().MousePosition());
    if (RoleController::Instance()) {
        WalkToGoal();
    }
}

void MoveLayer::OnPointerUp(engine::UiPointerEvent& /*event*/) {
    constexpr float kLongestClickSeconds = 0.3f;
    // Held for 0.2 s it is a click, for 0.5 s it was steering. A press that was refused never set
    // `_buttonDown`, so its release is no click either.
    _clicked = _buttonDown && _heldSeconds <= kLongestClickSeconds;
    _buttonDown = false;
    Release();
    // The role was already there when the button came up, so the callback has left the operating
    // to this place. The exchange empties `_reached`, so it is used once.
    if (const Thing reached = std::exchange(_reached, nullptr); reached && _clicked) {
        Operate(reached);
    }
}

void MoveLayer::Release() {
    _startDoubleTime = true;
    _isMouseDouble = false;
    _isPressMouse = false;
}

void MoveLayer::Aim(engine::Vec2 pointer) {
    _aimedFrom = pointer;
    _goal = MainContext::Instance().GameCamera()->ScreenToWorld(pointer);
    _goalThing = ThingAt(_goal);
    if (_goalThing) {
        // Only x moves to the thing's place; y stays where the pointer was.
        _goal.x = PlaceOf(_goalThing);
    }
}

void MoveLayer::WalkToGoal() {
    RoleController::NavigationCallback onArrival;
    if (_goalThing) {
        // A walk that ends before the click does waits for it.
        onArrival = [self = engine::Ref(*this), thing = _goalThing](bool arrived) {
            if (!arrived || !self) {
                return;
            }
            if (self->_clicked) {
                Operate(thing);
            } else if (self->_buttonDown) {
                self->_reached = thing;
            }
        };
    }
    RoleController::Instance()->StartNavigation({
        .TargetPos = _goal,
        .UseRun = _isMouseDouble,
        .FinishCallback = std::move(onArrival),
        .MouseType = true,
    });
}

void MoveLayer::Operate(const Thing& thing) {
    if (const engine::Ref<RoleController> role = RoleController::Instance(); role && thing) {
        role->DoTriggerInReach(thing);
    }
}

}  // namespace game
