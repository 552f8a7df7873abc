/*
 * Removes a boss's limb in one of two ways, each a routine that waits and then destroys the owning
 * object, and keeps track of the boss that woke last. Callers reach that boss through Instance and
 * clear its attack flag with StopAttack.
 */
#include "game/mechanisms/set_pieces/boss_spider_attack1.h"

#include "engine/animation/animator.h"
#include "engine/object/application.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "game/core/game_util.h"
#include "game/core/log.h"

namespace game {
namespace {

struct LastAwake {
    engine::Ref<BossSpiderControl1> boss;
};

}  // namespace

void BossSpiderAttack1::Describe(engine::Type<BossSpiderAttack1>& type) {
    type.Field("_mainBodyAnim", &BossSpiderAttack1::_mainBodyAnim)
        .Field("DragPoint", &BossSpiderAttack1::_dragPoint);
}

void BossSpiderAttack1::SetDestory() {
    StartRoutine(RunWithdraw());
}

engine::Routine BossSpiderAttack1::RunWithdraw() {
    // Without an animator there is no clip to wait for, and the object is destroyed straight away.
    if (_mainBodyAnim) {
        _mainBodyAnim->Play("close");
        co_await GameUtil::WaitAnimationEnd(_mainBodyAnim, "close");
    }
    engine::Destroy(&Owner());
}

void BossSpiderAttack1::HighDestory() {
    StartRoutine(RunDestroyLater());
}

engine::Routine BossSpiderAttack1::RunDestroyLater() {
    constexpr float kLinger = 1.0f;
    co_await GameUtil::WaitForSeconds(kLinger);
    engine::Destroy(&Owner());
}

void BossSpiderControl1::Describe(engine::Type<BossSpiderControl1>& type) {
    type.Field("StartAttack", &BossSpiderControl1::StartAttack)
        .Method("StopAttack", &BossSpiderControl1::StopAttack);
}

engine::Ref<BossSpiderControl1> BossSpiderControl1::Instance() {
    return engine::Service<LastAwake>().boss;
}

void BossSpiderControl1::Awake() {
    // A boss that wakes later replaces the earlier one, so Instance finds just the newest.
    engine::Service<LastAwake>().boss = this;
}

void BossSpiderControl1::StopAttack() {
    Log::Info("禁止攻击", this);
    StartAttack = false;
}

}  // namespace game
