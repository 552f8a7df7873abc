/*
 * Counts timers in reusable slots and emits their signals. `AddTimer` takes a slot, connects the
 * callbacks and sets the counters, and `Advance` then visits each slot that is neither free nor
 * paused. `Destroy` drops the callbacks and marks the slot as free, so a `Slot` kept beyond that
 * point may later stand for another timer.
 */
#include "game/core/timing/timer.h"

#include "game/boot/main_game.h"

namespace game {
namespace {

void Visit(TimeData& timer) {
    // A target of 3 frames is reached on the third visit and fires on the fourth. With a target of
    // 0, as in the loop timers, every visit takes the other branch.
    if (timer.CurTime < timer.TargetTime) {
        timer.CurTime += timer.IsFrame ? 1.0f : MainGame::DeltaTime();
    } else {
        timer.CurTime = 0.0f;
        timer.InvokeFinishEvt();
        if (!timer.IsLoop) {
            timer.Destroy();
        }
    }
    // For a timer that has just been destroyed above, this calls nobody, as `Destroy` has
    // disconnected the callbacks.
    timer.InvokeUpdateEvt();
}

}  // namespace

void TimeData::Init(float target, bool isLoop, bool isDestroy, bool isFrame, float current) {
    TargetTime = target;
    IsLoop = isLoop;
    IsDestroy = isDestroy;
    IsFrame = isFrame;
    CurTime = current;
}

void TimeData::Destroy() {
    OnUpdateEvt.DisconnectAll();
    OnFinishEvt.DisconnectAll();
    Init(0.0f, false, true, false, 0.0f);
}

Timer::Slot Timer::AddTimer(float endTime, bool isFrame, bool isLoop, Callback onUpdate,
                            Callback onFinish) {
    Slot slot = TakeSlot();
    if (onFinish) {
        slot->OnFinishEvt.Connect(std::move(onFinish));
    }
    if (onUpdate) {
        slot->OnUpdateEvt.Connect(std::move(onUpdate));
    }
    slot->Init(endTime, isLoop, false, isFrame, 0.0f);
    // `Init` does not touch `IsPause`, so a slot that was freed while paused would otherwise hold
    // up its next timer.
    slot->IsPause = false;
    return slot;
}

Timer::Slot Timer::AddTimer(float seconds, Callback onUpdate, Callback onFinish) {
    return AddTimer(seconds, false, false, std::move(onUpdate), std::move(onFinish));
}

Timer::Slot Timer::AddFrameTimer(int frames, Callback onUpdate, Callback onFinish) {
    return AddTimer(frames, true, false, std::move(onUpdate), std::move(onFinish));
}

Timer::Slot Timer::AddLoopTimer(Callback onUpdate) {
    return AddTimer(0.0f, false, true, std::move(onUpdate), nullptr);
}

Timer::Slot Timer::AddLoopFrameTimer(Callback onUpdate) {
    return AddTimer(0.0f, true, true, std::move(onUpdate), nullptr);
}

void Timer::DestroyTime(const Slot& slot) {
    if (slot) {
        slot->Destroy();
    }
}

void Timer::Advance() {
    // Callbacks may add timers. An index stays valid when `_slots` grows, and a slot appended
    // during the round lies behind `place`, so it is first visited in the next round.
    for (std::size_t place = _slots.size(); place-- > 0;) {
        TimeData& timer = *_slots[place];
        if (!timer.IsDestroy && !timer.IsPause) {
            Visit(timer);
        }
    }
}

Timer::Slot Timer::TakeSlot() {
    const auto free = std::ranges::find_if(_slots.rbegin(), _slots.rend(), &TimeData::IsDestroy);
    // Slots are never removed, so the list grows only when all of them are in use.
    return free != _slots.rend() ? *free : _slots.emplace_back(std::make_shared<TimeData>());
}

}  // namespace game
