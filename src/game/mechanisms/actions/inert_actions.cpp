/*
 * Registers the fields of the inert actions under their names, and holds no behaviour for them.
 */
#include "game/mechanisms/actions/inert_actions.h"

#include "engine/object/describe.h"

namespace game {

void RemarkAction::Describe(engine::Type<RemarkAction>& type) {
    type.Base<BaseAction>().Field("_remark", &RemarkAction::_remark);
}

void ChangeRunModeAction::Describe(engine::Type<ChangeRunModeAction>& type) {
    type.Base<BaseAction>().Field("changeToRun", &ChangeRunModeAction::changeToRun);
}

void MotorHapticsAction::Describe(engine::Type<MotorHapticsAction>& type) {
    type.Base<BaseAction>()
        .Field("open", &MotorHapticsAction::open)
        .Field("low", &MotorHapticsAction::low)
        .Field("high", &MotorHapticsAction::high);
}

// Describes the base that both ladder actions share, as neither declares a Describe of its own.
// The fields are registered here although no code in these classes reads them.
void ObsoleteLadderAction::Describe(engine::Type<ObsoleteLadderAction>& type) {
    type.Base<BaseAction>()
        .Field("_targetLadder", &ObsoleteLadderAction::_targetLadder)
        .Field("_entityId", &ObsoleteLadderAction::_entityId);
}

}  // namespace game
