/*
 * Drives a passenger by setting its body's horizontal velocity in each Update and changing
 * NPCstate on arrival. One who comes to ride goes from move through enter to idle in the queue,
 * until tramControl sets end and sends it to the door. One who alights starts in outMove, rests
 * now and then in outMoveIdle, and finally destroys itself. tramControl must set TC and Code and
 * call SetX first, as both paths depend on them.
 */
#include "game/entities/npcs/tram_npc.h"

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/object/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sorting_group.h"
#include "game/core/game_util.h"
#include "game/entities/npcs/tram_control.h"
#include "game/entities/npcs/walker_tasks.h"

namespace game {

namespace {

constexpr int kQueueOrder = 5;

}  // namespace

void DescribeEnum(engine::Enum<tramNPC::state>& type) {
    type.Sequence({"move", "enter", "idle", "end", "outMove", "outMoveIdle"});
}

void tramNPC::Describe(engine::Type<tramNPC>& type) {
    type.Field("_speed", &tramNPC::_speed).Field("NPCstate", &tramNPC::NPCstate);
}

void tramNPC::Awake() {
    _rigidbody = Owner().GetComponent<engine::Rigidbody>();
    _model = Owner().Find("Model");
    _animator = _model ? _model->GetComponent<engine::Animator>() : nullptr;
    _curSpeed = _speed;
    _role = Owner().GetComponentInChildren<engine::SortingGroup>();
    // Whole seconds from 5 to 14, drawn once, so this passenger walks equally long before each
    // rest.
    OutIdleTime = static_cast<float>(engine::RandomRange(5, 15));
}

void tramNPC::SetX(float targetX) {
    _targetX = targetX;
    Play("move");
    _dir = targetX < GetTransform().Position().x ? -1 : 1;
    if (_model) {
        _model->GetTransform().SetLocalScale({_dir < 0 ? 1.0f : -1.0f, 1.0f, 1.0f});
    }
}

void tramNPC::SetRoleLayer(int order) {
    if (_role) {
        _role->SetSortingOrder(order);
    }
}

void tramNPC::Update() {
    constexpr float kArrival = 0.02f;
    constexpr float kExit = 0.1f;
    if (NPCstate == state::idle || NPCstate == state::outMoveIdle || !_rigidbody) {
        return;
    }
    // The vertical part is kept, so that walking doesn't cancel a fall.
    _rigidbody->SetVelocity({_curSpeed * static_cast<float>(_dir), _rigidbody->Velocity().y});
    switch (NPCstate) {
        case state::move:
            if (HasArrived(kArrival) && TC) {
                NPCstate = state::enter;
                // The rank must be read before Join: with two waiting it gives index 2, but after
                // joining the passenger would count itself and get 3.
                SetX(TC->GetRankX());
                TC->Join(this);
                SetRoleLayer(kQueueOrder);
            }
            break;
        case state::enter:
        case state::end:
            if (HasArrived(kArrival)) {
                Halt();
                Play("idle");
                NPCstate = state::idle;
            }
            break;
        case state::outMove:
            _curOutTime += engine::Time::Delta();
            if (_curOutTime >= OutIdleTime) {
                StartRoutine(Pause());
                _curOutTime = 0.0f;
            }
            if (HasArrived(kExit)) {
                if (TC) {
                    // tramControl keeps no list of those who alight, so the passenger hands its
                    // own template back before it goes.
                    TC->Release(Code);
                }
                engine::Destroy(Owner());
            }
            break;
        // Update has already returned for these two; they are listed so that the switch covers
        // every state.
        case state::idle:
        case state::outMoveIdle:
            break;
    }
}

bool tramNPC::HasArrived(float window) const {
    return HasReachedX(GetTransform().Position().x, _targetX, _dir, window);
}

void tramNPC::Halt() {
    _rigidbody->SetVelocity({});
}

void tramNPC::Play(std::string_view name) const {
    if (_animator) {
        _animator->Play(name);
    }
}

engine::Routine tramNPC::Pause() {
    Halt();
    // In this state Update no longer sets the velocity, so the halt lasts. The target and
    // direction are kept, and after 4 to 7 seconds the walk goes on as before.
    NPCstate = state::outMoveIdle;
    Play("idle");
    co_await GameUtil::WaitForSeconds(static_cast<float>(engine::RandomRange(4, 8)));
    Play("move");
    NPCstate = state::outMove;
}

}  // namespace game
