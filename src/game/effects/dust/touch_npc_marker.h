#pragma once

#include "engine/object/component.h"
#include "engine/object/types/enum.h"

namespace game {

/// Marks a character that is not a player role as one that raises dust in a `TouchOccurParticle`
/// zone, and says how it moves.
class Touch_NPCMarker final : public engine::Component {
public:
    enum class NPCRunMode { Walk, Run };

    static void Describe(engine::Type<Touch_NPCMarker>& type);

    NPCRunMode RunMode = NPCRunMode::Run;
    bool IsMove = true;
};

void DescribeEnum(engine::Enum<Touch_NPCMarker::NPCRunMode>& type);

}  // namespace game
