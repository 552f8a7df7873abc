#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/types/reader.h"
#include "game/scene/actions/base_action.h"

namespace engine {
class Copier;
}

namespace game {

/// A test of the game's state. In an action list it does nothing, unless its class says otherwise.
class BaseCondition : public BaseAction {
public:
    static void Describe(engine::Type<BaseCondition>& type);

    virtual bool DoCondition() const { return true; }

    /// When it holds, that settles its list.
    bool Or() const { return _or; }
    /// For a level editor.
    virtual bool ShowOrLabel() const { return true; }

private:
    bool _or = false;
};

/// Conditions under the rule of `GameUtil::DoListCondition`. In an action list it ends the list
/// unless it holds. For a field of this class, content writes a plain list of conditions.
class ConditionGroup : public BaseCondition {
public:
    static void Describe(engine::Type<ConditionGroup>& type);

    bool DoCondition() const override;
    State DoAction() override { return FailUnless(DoCondition()); }

    int ConditionCount() const { return static_cast<int>(_conditions.size()); }
    std::string ShortConditionInfo() const;

private:
    friend struct engine::Codec<ConditionGroup>;

    std::vector<std::shared_ptr<BaseCondition>> _conditions;
    std::string _conditionTitle = "条件组";
};

/// The whole condition of an event, which stands in no list itself.
class ConditionGroupDirect final : public ConditionGroup {
public:
    bool ShowOrLabel() const override { return false; }
};

}  // namespace game

template <>
struct engine::Codec<game::ConditionGroup> {
    static void Read(Reader& reader, const Node& node, game::ConditionGroup& group);
    static void Copy(const Copier& copier, const game::ConditionGroup& from,
                     game::ConditionGroup& to);
};

template <>
struct engine::Codec<game::ConditionGroupDirect> : Codec<game::ConditionGroup> {};
