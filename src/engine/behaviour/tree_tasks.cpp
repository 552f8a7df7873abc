/*
 * Implements a composite that ticks its children in order and a task that waits. `Sequence` keeps
 * its place in `_current` between ticks, so a child that is still running goes on and earlier ones
 * are not repeated.
 */
#include "engine/behaviour/tree_tasks.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"

namespace engine::bt {

void Sequence::Describe(Type<Sequence>& type) {
    type.Base<TreeTask>().Field("children", &Sequence::_children).Check(&Sequence::CheckChildren);
}

std::string Sequence::CheckChildren() const {
    return std::ranges::count(_children, nullptr) > 0 ? "a child is empty" : "";
}

TaskStatus Sequence::OnUpdate() {
    // Without children it succeeds at once.
    while (_current < _children.size()) {
        const TaskStatus status = _children[_current]->Tick();
        if (status != TaskStatus::Success) {
            return status;
        }
        ++_current;
    }
    return TaskStatus::Success;
}

void Sequence::OnEnd() {
    // Matters when the sequence is cut short: a child that failed has already ended, and after
    // success the index is past the last.
    if (_current < _children.size()) {
        _children[_current]->Abort();
    }
}

void Wait::Describe(Type<Wait>& type) {
    type.Base<TreeTask>().Field("seconds", &Wait::_seconds);
}

TaskStatus Wait::OnUpdate() {
    // The tick that starts the task counts too.
    _elapsed += Time::Delta();
    return _elapsed >= _seconds.In(Runner()) ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine::bt
