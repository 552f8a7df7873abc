#include "game/mechanisms/pushbox/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/math/scalar.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"

namespace game {
namespace {

/// The class-wide focus, which dies with the application.
struct PushBoxFocus {
    engine::Ref<PlayerController> role;
};

}  // namespace

void PlayerController::Describe(engine::Type<PlayerController>& type) {
    type.Field("_speed", &PlayerController::_speed)
        .Field("_RunSpeed", &PlayerController::_RunSpeed)
        .Field("_CheckDirectionPoint", &PlayerController::_CheckDirectionPoint)
        .Field("PlayerPoint", &PlayerController::_PlayerPoint)
        .Field("_dir", &PlayerController::_dir)
        .Field("defRun", &PlayerController::defRun)
        .Field("banWalk", &PlayerController::banWalk)
        .Method("Focus", &PlayerController::Focus)
        .Method("StopMove", &PlayerController::StopMove)
        .Method("UpdateAnimation", &PlayerController::UpdateAnimation);
}

engine::Ref<PlayerController> PlayerController::Instance() {
    return engine::Service<PushBoxFocus>().role;
}

void PlayerController::FocusPlayer(engine::Ref<PlayerController> role) {
    engine::Ref<PlayerController>& focus = engine::Service<PushBoxFocus>().role;
    if (focus == role) {
        return;
    }
    if (const engine::Ref<PlayerController> old = std::exchange(focus, role)) {
        old->StopMove();
    }
    if (role) {
        role->StopMove();
    }
}

void PlayerController::Focus() {
    FocusPlayer(*this);
}

bool PlayerController::IsFocusPlayer() const {
    return Instance().Get() == this;
}

void PlayerController::Awake() {
    _rigidbody = Owner().GetComponent<engine::Rigidbody>();
    _animator = Owner().GetComponent<engine::Animator>();
    _IsRun = defRun;
    AddGlobalEvent(EventList::GameKeyEvent, EventCallback::Of<KeyEventData>(
                                                [this](const KeyEventData& key) { OnKey(key); }));
    AddGlobalEvent(EventList::OnPlayerStateChanged, EventCallback([this] {
                       if (!GameState::IsEnabledPlayer()) {
                           StopMove();
                       }
                   }));
}

void PlayerController::Start() {
    UpdateAnimation();
}

void PlayerController::OnDisable() {
    _isMove = false;
}

void PlayerController::OnDestroy() {
    // A reload makes the new role before the old one goes: only the focused role lets go.
    if (IsFocusPlayer()) {
        engine::Service<PushBoxFocus>().role = nullptr;
    }
    BaseMono::OnDestroy();
}

bool PlayerController::HearsKeys() const {
    return IsFocusPlayer() && GameState::IsEnabledPlayerAndInput() && !_scripted;
}

void PlayerController::OnKey(const KeyEventData& key) {
    if (!HearsKeys()) {
        return;
    }
    if (key.KeyId == KeyType::Move) {
        if (engine::LengthSquared(key.Value2) > 0.0f) {
            SetDir(key.Value2);
        }
        if (key.KeyState == KeyState::Up || key.KeyState == KeyState::Down) {
            _isMove = key.KeyState == KeyState::Down;
            UpdateAnimation();
        }
    } else if (key.IsDown(KeyType::Run) && !banWalk) {
        _IsRun = !_IsRun;
        UpdateAnimation();
    }
}

void PlayerController::FixedUpdate() {
    if (!_isMove) {
        if (_rigidbody) {
            _rigidbody->SetVelocity({});
        }
        return;
    }
    const engine::Vec2 velocity = speedWeight * (_IsRun ? _RunSpeed : _speed) * _dir;
    if (_rigidbody) {
        // Through the body, so that walls stop the role.
        _rigidbody->SetVelocity(velocity);
    } else {
        Owner().GetTransform().Translate(velocity * engine::Time::kFixedDelta);
    }
    UpdateAnimation();
}

void PlayerController::StopMove() {
    _isMove = false;
    if (_rigidbody) {
        _rigidbody->SetVelocity({});
    }
    UpdateAnimation();
}

void PlayerController::SetDirection(DirectionEnum direction) {
    constexpr std::array kUnits{engine::Vec2{0, 1}, engine::Vec2{0, -1}, engine::Vec2{-1, 0},
                                engine::Vec2{1, 0}};
    _dir = kUnits[static_cast<std::size_t>(direction)];
    UpdateAnimation();
}

void PlayerController::SetDir(engine::Vec2 dir) {
    speedWeight = engine::Length(_dir);
    _dir = dir;
    if (_CheckDirectionPoint) {
        _CheckDirectionPoint->SetLocalPosition(engine::Vec3(dir, 0.0f));
    }
    UpdateAnimation();
}

std::string_view PlayerController::Suffix(engine::Vec2 dir) {
    if (std::abs(dir.y) >= std::abs(dir.x)) {
        return dir.y > 0.0f ? "_u" : "_d";
    }
    return dir.x > 0.0f ? "_r" : "_l";
}

std::string PlayerController::PlayAnimation(std::string_view baseName) {
    std::string state = fmt::format("{}{}", baseName, Suffix(_dir));
    if (_animator) {
        _animator->Play(state);
    }
    return state;
}

void PlayerController::UpdateAnimation() {
    if (_scripted) {
        return;
    }
    PlayAnimation(!_isMove ? "idle" : _IsRun ? "run" : "move");
}

void PlayerController::SetAnimation(std::string baseName, float time) {
    _scripted.Stop();
    _scripted = StartRoutine(PlayScripted(std::move(baseName), time));
}

engine::Routine PlayerController::PlayScripted(std::string baseName, float time) {
    const engine::ScopeExit input = GameState::HoldInput(GameState::CreateToken());
    Log::Info("调用播放" + baseName);
    _isMove = false;
    const std::string state = PlayAnimation(baseName);
    if (time >= 0.0f) {
        co_await GameUtil::WaitForSeconds(time);
    } else {
        co_await GameUtil::WaitAnimationEnd(_animator, state);
    }
    PlayAnimation("idle");
}

engine::Ref<engine::Transform> PlayerController::PlayerPoint() const {
    return _PlayerPoint ? _PlayerPoint : engine::Ref<engine::Transform>(Owner().GetTransform());
}

}  // namespace game
