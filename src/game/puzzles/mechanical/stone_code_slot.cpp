/*
 * Keeps a slot's lit state and finds the occupied slots that lie in a given direction. Which slots
 * hold a stone is not stored here: GetSlot asks the panel afresh on each call. The lit state is
 * set from outside through SetSuccessState.
 */
#include "game/puzzles/mechanical/stone_code_slot.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/core/game_util.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/mechanical/stone_code.h"
#include "game/puzzles/mechanical/stone_code_btn.h"

namespace game {

void S03_StoneCodeSlot::Describe(engine::Type<S03_StoneCodeSlot>& type) {
    type.Base<BaseMono>()
        .Field("_up", &S03_StoneCodeSlot::_up)
        .Field("_down", &S03_StoneCodeSlot::_down)
        .Field("_left", &S03_StoneCodeSlot::_left)
        .Field("_right", &S03_StoneCodeSlot::_right)
        .Field("_successAni", &S03_StoneCodeSlot::_successAni)
        .Field("_slotPwd", &S03_StoneCodeSlot::_slotPwd)
        .Field("_linkSlots", &S03_StoneCodeSlot::_linkSlots);
}

const std::vector<engine::Ref<S03_StoneCodeSlot>>& S03_StoneCodeSlot::Towards(
    DirectionEnum direction) const {
    switch (direction) {
        case DirectionEnum::Up:
            return _up;
        case DirectionEnum::Down:
            return _down;
        case DirectionEnum::Left:
            return _left;
        case DirectionEnum::Right:
            break;
    }
    // Right ends here, as would a value outside the four, so there is a list to refer to on every
    // path.
    return _right;
}

engine::Ref<S03_StoneCodeSlot> S03_StoneCodeSlot::GetSlot(DirectionEnum direction,
                                                          const S03_StoneCode& panel) const {
    for (const auto& slot : Towards(direction)) {
        // Null entries and empty slots are passed over, so the list's order decides between
        // several occupied ones.
        if (slot && panel.GetBtn(slot->Owner().GetTransform().Position())) {
            return slot;
        }
    }
    return nullptr;
}

void S03_StoneCodeSlot::SetSuccessState(bool state) {
    // Repeating the current state must not restart the animation. The state begins as false, so a
    // first call with false plays nothing.
    if (state == _successState) {
        return;
    }
    _successState = state;
    PlayState(_successAni, state ? "open" : "close");
}

}  // namespace game
