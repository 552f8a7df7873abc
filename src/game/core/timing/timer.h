#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/object/signal.h"
#include "game/core/singles/single_mono.h"

namespace game {

/// One slot of a `Timer`. Once it is free, the next timer takes it over.
struct TimeData {
    void Init(float target, bool isLoop, bool isDestroy, bool isFrame, float current);
    /// Frees the slot.
    void Destroy();

    void InvokeUpdateEvt() const { OnUpdateEvt.EmitOrThrow(); }
    void InvokeFinishEvt() const { OnFinishEvt.EmitOrThrow(); }

    engine::Signal<> OnUpdateEvt;
    engine::Signal<> OnFinishEvt;
    float TargetTime = 0.0f;
    float CurTime = 0.0f;
    bool IsLoop = false;
    bool IsFrame = false;  ///< It counts frames, which go on in a pause, not seconds of play.
    bool IsDestroy = false;
    bool IsPause = false;
};

/// Counts timers. One fires in the frame after that in which it has reached its target.
class Timer {
public:
    using Callback = std::function<void()>;
    using Slot = std::shared_ptr<TimeData>;

    Slot AddTimer(float endTime, bool isFrame, bool isLoop, Callback onUpdate, Callback onFinish);
    Slot AddTimer(float seconds, Callback onUpdate, Callback onFinish);
    Slot AddFrameTimer(int frames, Callback onUpdate, Callback onFinish);
    /// These two call back in every frame.
    Slot AddLoopTimer(Callback onUpdate);
    Slot AddLoopFrameTimer(Callback onUpdate);

    void DestroyTime(const Slot& slot);

    /// Visits the slots from the last to the first. A callback's exception ends the round.
    void Advance();

private:
    Slot TakeSlot();

    std::vector<Slot> _slots;
};

/// The timer that runs with the game.
class TimerManager final : public SingleMono<TimerManager>, public Timer {
private:
    void Update() override { Advance(); }
};

}  // namespace game
