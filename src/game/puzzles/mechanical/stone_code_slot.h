#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "game/core/base_mono.h"

namespace engine {
class Animator;
}

namespace game {

class S03_StoneCode;
class S03_StoneCodeBtn;
enum class DirectionEnum;

/// A carved slot of the stone code. A stone on it can slide to the slots that it links to; the
/// slot lights while a stone of its own code stands on it.
class S03_StoneCodeSlot final : public BaseMono {
public:
    static void Describe(engine::Type<S03_StoneCodeSlot>& type);

    /// Where a stone on it may slide, in the order that it tries them.
    const std::vector<engine::Ref<S03_StoneCodeSlot>>& GetChild() const { return _linkSlots; }
    /// The first slot that way, in the order listed for it, on which a stone stands; none when no
    /// stone stands on any of them.
    engine::Ref<S03_StoneCodeSlot> GetSlot(DirectionEnum direction,
                                           const S03_StoneCode& panel) const;

    const engine::Ref<engine::Animator>& SuccessAni() const { return _successAni; }
    int SlotPwd() const { return _slotPwd; }
    bool successState() const { return _successState; }
    /// Lights it ("open") or puts it out ("close") when the state changes.
    void SetSuccessState(bool state);

private:
    const std::vector<engine::Ref<S03_StoneCodeSlot>>& Towards(DirectionEnum direction) const;

    std::vector<engine::Ref<S03_StoneCodeSlot>> _up;
    std::vector<engine::Ref<S03_StoneCodeSlot>> _down;
    std::vector<engine::Ref<S03_StoneCodeSlot>> _left;
    std::vector<engine::Ref<S03_StoneCodeSlot>> _right;
    engine::Ref<engine::Animator> _successAni;
    int _slotPwd = 0;
    std::vector<engine::Ref<S03_StoneCodeSlot>> _linkSlots;
    bool _successState = false;
};

}  // namespace game
