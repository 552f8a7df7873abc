/*
 * Implements the list as a thin handle over one shared block that holds the actions, the signals
 * and the playing flag. DoAction passes that block to ActionSystem, which calls back through
 * IActionList when a run starts and ends; those callbacks fire the signals and keep the flag. The
 * actions themselves are stepped by the runner, not here.
 */
#include "game/scene/actions/action_list.h"

#include "engine/object/describe.h"
#include "game/core/game_state.h"
#include "game/scene/actions/action_system.h"

namespace game {
namespace {

// Takes the list by value, so the coroutine keeps the shared block alive. DoAction reports the
// start before it returns, so the flag is already set at the first check; if a start listener
// throws, the run has ended by then and the loop is skipped.
engine::Routine RunToEnd(ActionList list) {
    list.DoAction();
    while (list.IsPlaying()) {
        co_await engine::NextFrame();
    }
}

}  // namespace

struct ActionList::Shared final : IActionList {
    void OnActionStart() override {
        started.EmitOrThrow();
        isPlaying = true;
    }
    void OnActionEnd(bool success) override {
        // The flag is cleared on leaving, even by an exception, so listeners of the end still see
        // the list as playing.
        const engine::ScopeExit clear([this] { isPlaying = false; });
        ended.EmitOrThrow(success);
    }
    const std::vector<ActionPtr>& Actions() const override { return actions; }
    std::string_view Title() const override { return title; }

    std::vector<ActionPtr> actions;
    std::string title;
    engine::Signal<> started;
    engine::Signal<bool> ended;
    bool isPlaying = false;
    std::weak_ptr<const void> holder;
};

ActionList::ActionList() : _shared(std::make_shared<Shared>()) {}

void ActionList::SetTitle(std::string title) {
    _shared->title = std::move(title);
}

std::string_view ActionList::Title() const {
    return _shared->title;
}

const std::vector<ActionPtr>& ActionList::Actions() const {
    return _shared->actions;
}

void ActionList::AddAction(ActionPtr action) {
    _shared->actions.push_back(std::move(action));
}

void ActionList::AddFirstAction(ActionPtr action) {
    _shared->actions.insert(_shared->actions.begin(), std::move(action));
}

// Reaches only the actions present now; one added later has no target until this is called again.
void ActionList::BindTarget(engine::Ref<engine::Component> target) {
    for (const ActionPtr& action : Actions()) {
        action->BindTarget(target);
    }
}

void ActionList::OnInitialize() const {
    for (const ActionPtr& action : Actions()) {
        action->OnInitialize();
    }
}

void ActionList::DoAction() const {
    const std::shared_ptr<const void> holder = _shared->holder.lock();
    // This pointer shares ownership with the holder but points at the shared block. The runner
    // compares addresses, so it recognises the list whichever pointer it was given.
    ActionSystem::Instance().DoAction(holder ? std::shared_ptr<Shared>(holder, _shared.get())
                                             : _shared);
}

engine::Routine ActionList::YieldDoAction() const {
    return RunToEnd(*this);
}

void ActionList::Stop() const {
    ActionSystem::Instance().Stop(*_shared);
}

bool ActionList::IsPlaying() const {
    return _shared->isPlaying;
}

engine::Signal<>& ActionList::OnActionStart() const {
    return _shared->started;
}

engine::Signal<bool>& ActionList::OnActionEnd() const {
    return _shared->ended;
}

// Connects once per call, not per run. A run whose start listener throws still reports its end, so
// the token is given back.
void ActionList::LockPlayerWhilePlaying(const Token& token) const {
    OnActionStart().Connect([token] { GameState::DisabledPlayer(token); });
    OnActionEnd().Connect([token](bool) { GameState::EnabledPlayer(token); });
}

void ActionList::SetHolder(std::weak_ptr<const void> holder) {
    _shared->holder = std::move(holder);
}

bool ActionList::IsError() const {
    return std::ranges::any_of(Actions(), [](auto& it) { return it->Enabled() && it->IsError(); });
}

bool ActionList::IsWaring() const {
    return std::ranges::any_of(Actions(), [](auto& it) { return it->Enabled() && it->IsWaring(); });
}

void ActionList::OnSceneGUI(BaseSceneComponent& owner) const {
    for (const ActionPtr& action : Actions()) {
        action->OnSceneGUI(owner);
    }
}

}  // namespace game

namespace engine {

void Codec<game::ActionList>::Read(Reader& reader, const Node& node, game::ActionList& list) {
    const bool isSound = reader.Read(node, list._shared->actions);
    // Null entries are dropped because the loops above use each action unchecked. The error is
    // added only if reading went well, so one mistake is not reported twice.
    if (std::erase(list._shared->actions, nullptr) > 0 && isSound) {
        reader.Error(node, "an action is empty");
    }
}

// Unlike a C++ copy, this fills the target's own block, and only with actions: title, listeners
// and holder stay behind.
void Codec<game::ActionList>::Copy(const Copier& copier, const game::ActionList& from,
                                   game::ActionList& to) {
    copier.Copy(from._shared->actions, to._shared->actions);
}

}  // namespace engine
