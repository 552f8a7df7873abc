/*
 * Makes the role above it an NPC that wanders between set points and can be operated by a player.
 * Wander moves it from Idle to Navigation to NavigationAction and back, with SetState doing the
 * work of entering a state. Operate takes over with the state Action, brings the player's role to
 * its front and runs the first scene event whose condition holds. The entity's bus drives saving,
 * loading and the start, so nothing moves until the entity has started.
 */
#include "game/entities/npcs/npc_setter.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/random.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/scene/events/base_scene_event_data.h"
#include "game/scene/triggers/prompt.h"

namespace game {

namespace {

constexpr std::string_view kRecordKey = "NpcSetter";

// The key is the place in the list, so reordering the entries gives saved records to other
// entries.
std::string KeyOfEntry(int index) {
    return fmt::format("Index:{0}", index);
}

}  // namespace

void NpcSetter::NavigationAction::Describe(engine::Type<NavigationAction>& type) {
    type.Field("_name", &NavigationAction::_name)
        .Field("_position", &NavigationAction::_position)
        .Field("_animation", &NavigationAction::_animation)
        .Field("_waitTimeRange", &NavigationAction::_waitTimeRange)
        .Field("_isInit", &NavigationAction::_isInit);
}

void NpcSetter::Describe(engine::Type<NpcSetter>& type) {
    type.Base<SceneItem>()
        .Field("_action", &NpcSetter::_action)
        .Field("_triggerTips", &NpcSetter::_triggerTips)
        .Field("_triggerTipsTitle", &NpcSetter::_triggerTipsTitle)
        .Field("_priority", &NpcSetter::_priority)
        .Field("_navigationDistance", &NpcSetter::_navigationDistance)
        .Field("_navigationActions", &NpcSetter::_navigationActions)
        .Method("SwitchEditMode", &NpcSetter::SwitchEditMode);
}

// Life

void NpcSetter::Awake() {
    if (const engine::Ref<engine::SceneObject> parent = Owner().Parent()) {
        _role = parent->GetComponent<RoleController>();
    }
    for (const auto& entry : _action) {
        entry->InitializeEvent(nullptr, nullptr, *this);
    }
    if (!_role) {
        engine::LogError("{} stands under no role, and so is no NPC", Owner().Path());
    } else {
        // Through the entity's initialisation, which comes after that of the controller: so the
        // controller, which makes its role walk normally when it has loaded, hears it first.
        _role->EntityCom().RegisterInitializeEvent([self = engine::Ref(*this)] {
            // The entity may initialise after this object is gone, so the callback holds a
            // reference that it can test, not a bare this.
            if (self) {
                self->ListenToEntity();
            }
        });
    }
}

void NpcSetter::ListenToEntity() {
    EntityComponent& entity = _role->EntityCom();
    const engine::Ref<NpcSetter> self = this;
    // The ids are kept so that OnDestroy can take these listeners off a bus that may outlive this
    // object.
    _entityEvents = {
        entity.AddEntityEvent(EntityEventList::OnSaveData,
                              [self] {
                                  if (self && self->_role && self->_role->EntityCom().Data) {
                                      self->_role->EntityCom().Data->SetValue(
                                          kRecordKey, CommonData::Save(*self));
                                  }
                              }),
        entity.AddEntityEvent(EntityEventList::OnLoadData,
                              [self](const EventParam& param) {
                                  // The pointer form yields null for a parameter of another type,
                                  // where the plain form would throw.
                                  const auto* data = std::any_cast<CommonDataPtr>(&param);
                                  if (self && data && *data) {
                                      CommonData::Load((*data)->GetObject(kRecordKey), *self);
                                  }
                              }),
        entity.AddEntityEvent(EntityEventList::OnLoaded,
                              [self] {
                                  if (self) {
                                      self->OnLoaded();
                                  }
                              }),
    };
}

void NpcSetter::OnLoaded() {
    // Comes after OnLoadData in the entity's order, so entries of a saved entity have their loaded
    // state by now.
    for (const auto& entry : _action) {
        entry->OnInitialize();
    }
    _role->SetAction(RoleController::ActionType::Npc, this);
}

void NpcSetter::OnDestroy() {
    SceneItem::OnDestroy();
    // If the role has gone first, its bus went with it and there is nothing to unsubscribe from.
    if (_role) {
        for (const std::int64_t id : _entityEvents) {
            _role->EntityCom().RemoveEvent(id);
        }
    }
    for (const auto& entry : _action) {
        entry->OnDestroy();
    }
}

// Wandering

void NpcSetter::Update() {
    if (_role && _role->EntityCom().IsStarted) {
        Wander();
    }
}

void NpcSetter::Wander() {
    switch (_curState) {
        case State::NavigationAction:
            if (_curWaitTime > 0.0f) {
                _curWaitTime -= MainGame::DeltaTime();
            } else {
                SetState(State::Idle);
                // Rests one second before the next walk. After an operation the time left over
                // from before it counts instead: if it broke off a wait with 3 seconds to go, he
                // idles for those 3.
                _curWaitTime = 1.0f;
            }
            break;
        case State::Idle:
            // By the engine's clock, which goes on while the game is paused.
            if (_curWaitTime > 0.0f) {
                _curWaitTime -= engine::Time::Delta();
            } else if (!_navigationActions.empty()) {
                // The upper bound has to be exclusive, as the pick is an index: with three points
                // it is 0, 1 or 2.
                const int pick =
                    engine::RandomRange(0, static_cast<int>(_navigationActions.size()));
                // Must be set before the state changes, because entering Navigation reads the
                // target from it at once.
                _currentAction = _navigationActions[pick];
                SetState(State::Navigation);
            }
            break;
        case State::Action:
        case State::Navigation:
            break;
    }
}

void NpcSetter::SetState(State state) {
    // Entering the state it is already in does nothing, so a walk or a gesture is not restarted.
    // The new state is stored before the work below, so callbacks that run during that work see
    // it.
    if (std::exchange(_curState, state) == state) {
        return;
    }
    switch (state) {
        case State::Idle:
        case State::Action:
            // Both states drop whatever the wandering was doing: the walk, the gesture and the
            // chosen point.
            _role->EndNavigation();
            _role->StopAnimation(RoleController::kGestureLayer);
            _currentAction.reset();
            break;
        case State::Navigation:
            WalkToCurrentAction();
            break;
        case State::NavigationAction:
            WaitAtCurrentAction();
            break;
    }
}

void NpcSetter::WalkToCurrentAction() {
    const engine::Ref<NpcSetter> self = this;
    // Just the x of the point counts; its height is not used.
    _role->StartNavigation(_currentAction->Position().x, false, [self](bool reached) {
        if (!self) {
            return;
        }
        if (reached) {
            self->SetState(State::NavigationAction);
        } else if (self->_curState == State::Navigation) {
            self->SetState(State::Idle);
        }
    });
}

void NpcSetter::WaitAtCurrentAction() {
    const engine::Vec2 range = _currentAction->WaitTimeRange();
    // A range of (2, 5) gives a wait between 2 and 5 seconds, which Wander then counts down.
    _curWaitTime = engine::RandomRange(range.x, range.y);
    const std::vector<std::string>& animations = _currentAction->Animation();
    if (!animations.empty()) {
        const int pick = engine::RandomRange(0, static_cast<int>(animations.size()));
        // Plays on the gesture layer, the same one that SetState stops on the way back to Idle.
        _role->PlayAnimation(animations[pick], false, true, true, RoleController::kGestureLayer);
    }
}

// Operation

void NpcSetter::OnEnter() {
    ShowOutline();
    ShowTips(_triggerTips, _triggerTipsTitle, Prompt::OperateOnTap(this));
}

void NpcSetter::OnExit() {
    HideOutline();
    HideTips();
}

void NpcSetter::DoOperation(engine::Ref<RoleController> role) {
    StartRoutine(Operate(role));
}

bool NpcSetter::IsDoing() const {
    return std::ranges::any_of(_action, [](const auto& entry) { return entry->IsPlaying(); });
}

std::shared_ptr<BaseSceneEventData> NpcSetter::FindUsable() const {
    // While one entry plays, none is offered, whatever its own condition says.
    if (IsDoing()) {
        return nullptr;
    }
    // The order of the list is the priority: the first entry whose condition holds hides the later
    // ones.
    const auto found =
        std::ranges::find_if(_action, [](const auto& entry) { return entry->DoCondition(); });
    return found == _action.end() ? nullptr : *found;
}

engine::Routine NpcSetter::Operate(engine::Ref<RoleController> role) {
    // Stops the wandering first, so that the NPC's place and facing hold still while the other
    // role walks up to it.
    SetState(State::Action);
    // Held by a guard, so that a routine that dies midway still gives input back.
    engine::ScopeExit input = GameState::HoldInput(*this);
    // Shared with the callback, which may be called after this routine and its locals are gone.
    const auto arrived = std::make_shared<bool>(false);
    const engine::Vec3 here = GetTransform().Position();
    // A point in front of the NPC: at x 10 with a distance of 1.5 it is 11.5 for a face of 1 and
    // 8.5 for a face of -1.
    const engine::Vec2 front(here.x + _navigationDistance * static_cast<float>(_role->Face()),
                             here.y);
    role->StartNavigation(front, true, [arrived](bool /*reached*/) { *arrived = true; });
    // The callback sets the flag whether or not the point was reached, so a blocked walk does not
    // keep the routine here; neither does a role that vanishes.
    while (!*arrived && role) {
        co_await engine::NextFrame();
    }
    if (role) {
        // The opposite of the NPC's facing, so that the two look at each other.
        role->SetFace(-_role->Face(), true);
    }
    co_await engine::NextFrame();

    // Input is given back before the entry acts, so the hold covers the approach and not the
    // action itself.
    input.RunNow();
    // The conditions may have changed during the walk; with none left it ends here.
    const std::shared_ptr<BaseSceneEventData> entry = FindUsable();
    if (entry) {
        entry->DoAction();
    }
    // Gives the entry a frame to begin, so that IsPlaying below is not asked in the very frame of
    // DoAction.
    co_await engine::NextFrame();

    // Sent once now and once after the entry has ended, because FindUsable may answer differently
    // each time: it gives null while an entry plays.
    EventMgr::Send(EventList::UpdatePlayerTrigger);
    while (entry && entry->IsPlaying()) {
        co_await engine::NextFrame();
    }
    EventMgr::Send(EventList::UpdatePlayerTrigger);
    SetState(State::Idle);
}

// Saving

void NpcSetter::Save(CommonData& data) {
    data.SetValue("Count", static_cast<int>(_action.size()));
    for (std::size_t i = 0; i < _action.size(); ++i) {
        const CommonDataPtr record = CommonData::Create();
        _action[i]->OnSave(*record);
        data.SetValue(KeyOfEntry(static_cast<int>(i)), record);
    }
}

void NpcSetter::Load(const CommonData& data) {
    // The list may have changed length since the save: with 5 records and 3 entries the first 3
    // are loaded, and with 2 records the third entry keeps its present state.
    const int count = std::min(data.GetInt("Count"), static_cast<int>(_action.size()));
    for (int i = 0; i < count; ++i) {
        // An entry without a record is skipped and does not stop those after it.
        if (const CommonDataPtr record = data.GetObject(KeyOfEntry(i))) {
            _action[i]->OnLoad(*record);
        }
    }
}

}  // namespace game
