#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/signal.h"
#include "engine/object/types/reader.h"
#include "game/core/token.h"
#include "game/scene/actions/base_action.h"

namespace engine {
class Copier;
}

namespace game {

using ActionPtr = std::shared_ptr<BaseAction>;

/// What the runner knows of a list.
class IActionList {
public:
    virtual void OnActionStart() = 0;
    virtual void OnActionEnd(bool success) = 0;
    virtual const std::vector<ActionPtr>& Actions() const = 0;
    /// What the designer calls it, for the log; empty unless set.
    virtual std::string_view Title() const { return {}; }

protected:
    ~IActionList() = default;
};

/// Actions that run one after another; content writes a plain list of them. Hold it by value. It
/// is a handle: a C++ copy is the same list, and a run goes on when its owner is gone.
class ActionList {
public:
    ActionList();

    const std::vector<ActionPtr>& Actions() const;
    /// Disabled ones count.
    bool HasAction() const { return !Actions().empty(); }
    void AddAction(ActionPtr action);
    void AddFirstAction(ActionPtr action);

    /// The owner calls these two once, before the list first runs.
    void BindTarget(engine::Ref<engine::Component> target);
    void OnInitialize() const;

    /// Starts it unless it is running. The first action runs in the runner's next pass.
    void DoAction() const;
    /// Starts it likewise, and waits until it has ended.
    engine::Routine YieldDoAction() const;
    /// It ends with success.
    void Stop() const;
    bool IsPlaying() const;

    /// A listener that gives a token back must connect without an owner, to outlast the level.
    engine::Signal<>& OnActionStart() const;
    engine::Signal<bool>& OnActionEnd() const;

    /// Each run locks the player with that token, to its very end.
    void LockPlayerWhilePlaying(const Token& token) const;
    /// Each run keeps alive the plain object of which the list is a member.
    void SetHolder(std::weak_ptr<const void> holder);

    /// A name for the log to give it when it fails, as "第2个角色" for a list of one of many.
    void SetTitle(std::string title);
    std::string_view Title() const;

    /// Of the enabled actions.
    bool IsError() const;
    bool IsWaring() const;
    void OnSceneGUI(BaseSceneComponent& owner) const;

private:
    friend struct engine::Codec<ActionList>;
    struct Shared;

    std::shared_ptr<Shared> _shared;
};

}  // namespace game

template <>
struct engine::Codec<game::ActionList> {
    static void Read(Reader& reader, const Node& node, game::ActionList& list);
    static void Copy(const Copier& copier, const game::ActionList& from, game::ActionList& to);
};
