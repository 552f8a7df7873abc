/*
 * Runs an action list for callers who want to know when it ends. `*_callback` holds the waiting
 * caller; the handler connected in `Prepare` calls it at the end and then clears it, which frees
 * the place for the next.
 */
#include "game/scene/events/action_list_mono.h"

#include "engine/object/describe.h"
#include "engine/object/scope_exit.h"

namespace game {

void ActionListMono::Describe(engine::Type<ActionListMono>& type) {
    type.Field("_actionList", &ActionListMono::_actionList)
        .Field("_disablePlayer", &ActionListMono::_disablePlayer)
        .Method("DoAction", &ActionListMono::Run);
}

void ActionListMono::DoAction(Callback callback) {
    Prepare();
    if (!*_callback) {
        *_callback = std::move(callback);
        _actionList.DoAction();
    }
}

void ActionListMono::DoActionOrJoin(Callback callback) {
    Prepare();
    if (!*_callback) {
        return DoAction(std::move(callback));
    }
    *_callback = [earlier = *_callback, later = std::move(callback)] {
        // The guard makes `later` run after `earlier` even if that throws.
        const engine::ScopeExit callLater(later);
        earlier();
    };
}

void ActionListMono::Prepare() {
    // Either `Awake` or a caller who comes before it does the work; a second pass would connect
    // the end handler twice.
    if (_callback) {
        return;
    }
    _callback = std::make_shared<Callback>();
    _actionList.OnInitialize();
    _actionList.BindTarget(this);
    if (_disablePlayer) {
        _actionList.LockPlayerWhilePlaying(*this);
    }
    _actionList.OnActionEnd().Connect([pending = _callback](bool) {
        // Clearing waits until the callback has returned, so a `DoAction` made from within it is
        // ignored.
        const engine::ScopeExit clear([&] { *pending = nullptr; });
        if (const Callback callback = *pending) {
            callback();
        }
    });
}

void AwakeTrigger::Describe(engine::Type<AwakeTrigger>& type) {
    type.Field("_actions", &AwakeTrigger::_actions);
}

}  // namespace game
