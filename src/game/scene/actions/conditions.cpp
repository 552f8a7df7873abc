/*
 * Evaluates lists of conditions and lets the engine describe, read and copy a group of them. A
 * group hands its list to `GameUtil::DoListCondition`, which asks the entries in order and stops
 * at the first that decides. The codec handles `_conditions` alone, so `_or` and the title stay as
 * they were in the target.
 */
#include "game/scene/actions/conditions.h"

#include "engine/object/describe.h"
#include "game/core/game_util.h"

namespace game {

void BaseCondition::Describe(engine::Type<BaseCondition>& type) {
    type.Base<BaseAction>().Field("_or", &BaseCondition::_or);
}

void ConditionGroup::Describe(engine::Type<ConditionGroup>& type) {
    type.Base<BaseCondition>()
        .Field("_conditions", &ConditionGroup::_conditions)
        .Field("_conditionTitle", &ConditionGroup::_conditionTitle);
}

bool ConditionGroup::DoCondition() const {
    return GameUtil::DoListCondition(_conditions);
}

std::string ConditionGroup::ShortConditionInfo() const {
    return _conditions.empty() || !_conditions.front() ? "空" : _conditions.front()->ToString();
}

// An entry decides when its result equals its `Or()`: a true `_or` entry gives true, a false plain
// one gives false. Plain true, then `_or` false, ends with `metAnd` set and gives true; false
// `_or` entries alone give false. An empty list holds.
bool GameUtil::DoListCondition(const std::vector<std::shared_ptr<BaseCondition>>& conditions) {
    bool metAnd = false;
    for (const auto& condition : conditions) {
        if (!condition) {
            return false;
        }
        const bool holds = condition->DoCondition();
        if (holds == condition->Or()) {
            return holds;
        }
        metAnd |= holds;
    }
    return metAnd || conditions.empty();
}

}  // namespace game

namespace engine {

void Codec<game::ConditionGroup>::Read(Reader& reader, const Node& node,
                                       game::ConditionGroup& group) {
    reader.Read(node, group._conditions);
}

void Codec<game::ConditionGroup>::Copy(const Copier& copier, const game::ConditionGroup& from,
                                       game::ConditionGroup& to) {
    copier.Copy(from._conditions, to._conditions);
}

}  // namespace engine
