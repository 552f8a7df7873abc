#pragma once

#include <functional>
#include <memory>

#include "engine/math/vector.h"
#include "game/scene/actions/action_list.h"

namespace game {

/// One run of the work that an action has asked a service for. Each run hands out a callback of
/// its own: one that comes late, once its list has ended or started again, changes nothing, and
/// none keeps the action alive.
class Completion {
public:
    /// Starts a run, which lasts until the callback is called.
    std::function<void()> Begin();
    /// Ends the run at once.
    void End() { _running.reset(); }
    bool IsDone() const { return !_running || !*_running; }

private:
    std::shared_ptr<bool> _running;
};

/// An action with a place, kept as an offset from its owner so that both move together.
class PositionOneEditSceneAction : public BaseAction {
public:
    /// Of its handle in a level editor.
    static constexpr std::string_view kHandleLabel = "位置";

    static void Describe(engine::Type<PositionOneEditSceneAction>& type);

    /// Without an owner, the offset itself.
    engine::Vec3 TargetPosition() const;
    engine::Vec3 TargetLocalPosition() const { return _targetLocalPosition; }
    void SetTargetLocalPosition(engine::Vec3 offset) { _targetLocalPosition = offset; }

private:
    bool _editorMode = false;
    engine::Vec3 _targetLocalPosition;
};

/// The same with two places.
class PositionTwoEditSceneAction : public BaseAction {
public:
    static void Describe(engine::Type<PositionTwoEditSceneAction>& type);

    engine::Vec3 TargetPosition1() const;
    engine::Vec3 TargetPosition2() const;

private:
    bool _editorMode = false;
    engine::Vec3 _LocalPosition1;
    engine::Vec3 _LocalPosition2;
};

/// An action that builds a list of others each time, and starts it as a list of its own. A class
/// that is to wait for that list overrides `ForceWait`.
class BaseCompositionAction : public BaseAction {
public:
    void OnInitialize() override { _list.OnInitialize(); }
    State DoAction() override;
    State OnUpdate() override;

protected:
    virtual void InitActionList(ActionList& list) = 0;

private:
    ActionList _list;
};

/// A step of a list that code has built.
class CustomAction final : public BaseAction {
public:
    explicit CustomAction(std::function<void()> action = {}) : DoActionImp(std::move(action)) {}

    State DoAction() override;

    std::function<void()> DoActionImp;
};

}  // namespace game
