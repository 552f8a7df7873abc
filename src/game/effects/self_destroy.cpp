#include "game/effects/self_destroy.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"

namespace game {

void SelfDestroy::Describe(engine::Type<SelfDestroy>& type) {
    type.Field("_time", &SelfDestroy::_time);
}

void SelfDestroy::OnEnable() {
    // The routine dies with the object's activity, so a showing again counts the time afresh.
    StartRoutine(Expire());
}

engine::Routine SelfDestroy::Expire() {
    co_await engine::WaitSeconds(_time);
    engine::Destroy(Owner());
}

}  // namespace game
