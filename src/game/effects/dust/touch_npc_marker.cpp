#include "game/effects/dust/touch_npc_marker.h"

#include "engine/object/describe.h"

namespace game {

void DescribeEnum(engine::Enum<Touch_NPCMarker::NPCRunMode>& type) {
    type.Sequence({"Walk", "Run"});
}

void Touch_NPCMarker::Describe(engine::Type<Touch_NPCMarker>& type) {
    type.Field("RunMode", &Touch_NPCMarker::RunMode).Field("IsMove", &Touch_NPCMarker::IsMove);
}

}  // namespace game
