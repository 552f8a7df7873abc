#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/game_state.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/actions/action_list.h"
#include "game/scene/actions/conditions.h"

namespace game {

/// The unit of scripting: if these conditions hold, run these actions. Its component decides when
/// to offer it. Keep it in a `shared_ptr`, which a run shares; a final class is written in content
/// as just its fields.
class BaseSceneEventData : public ICustomSave,
                           public std::enable_shared_from_this<BaseSceneEventData> {
public:
    static void Describe(engine::Type<BaseSceneEventData>& type);

    virtual ~BaseSceneEventData() = default;

    virtual std::string Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    virtual std::string ToString() const { return Name(); }

    /// Binds the actions to `target`. The callbacks are not called once that is destroyed.
    void InitializeEvent(std::function<void()> onStart, std::function<void(bool)> onEnd,
                         engine::Component& target);
    virtual void OnInitialize();
    /// Frees the player, though the actions may go on.
    virtual void OnDestroy();

    /// False also for a once-only event that has run, however that ended.
    virtual bool DoCondition() const;
    /// Starts the actions unless they are running or `DoCondition` is false; says whether it did.
    virtual bool DoAction();

    bool IsPlaying() const { return _actions.IsPlaying(); }
    const ActionList& Actions() const { return _actions; }
    bool DisablePlayerOperation() const { return _disablePlayerOperation; }

    virtual void OnSave(CommonData& data);
    virtual void OnLoad(const CommonData& data);
    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    // For a level editor.
    bool IsError() const { return _actions.IsError(); }
    bool IsWaring() const { return _actions.IsWaring(); }
    virtual bool IsShowName() const { return true; }
    virtual bool HasCondition() const { return true; }
    virtual void OnSceneGUI(BaseSceneComponent& owner) { _actions.OnSceneGUI(owner); }

private:
    void OnStarted();
    void OnEnded();

    std::string _name = "新事件";
    bool _triggerOnce = false;
    bool _disablePlayerOperation = true;
    bool _disablePlayerCloseLittleGame = false;
    ConditionGroupDirect _condition;
    ActionList _actions;

    bool _isTriggered = false;
    Token _token = GameState::CreateToken();
};

/// An event with nothing added.
class PlainSceneEventData final : public BaseSceneEventData {};

}  // namespace game
