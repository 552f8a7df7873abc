#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/scene/actions/action_list.h"
#include "game/world/travel/teleport_request.h"

namespace game {

/// Plays a cut-scene's actions with the player locked, and knows the teleport that may follow.
class CGEvent final : public engine::Component {
public:
    /// An entry of a level editor's list.
    struct DoorChoice {
        std::string label;
        std::string doorName;
    };

    static void Describe(engine::Type<CGEvent>& type);

    /// Starts the actions. `callback` is called at their end, while the player is still locked.
    void Initialize(std::function<void()> callback);
    bool IsError() const { return _action.IsError(); }

    bool UseTeleport() const { return _useTeleport; }
    int SceneId() const { return _sceneId; }
    const std::string& TargetDoorName() const { return _targetDoorName; }

    bool UseLoading() const { return _useLoading; }
    void SetUseLoading(bool useLoading) { _useLoading = useLoading; }
    int LoadingConfig() const { return _loadingConfig; }
    RoleVisibleState State() const { return _state; }
    void SetState(RoleVisibleState state) { _state = state; }
    bool WaitButton() const { return _waitButton; }
    void SetWaitButton(bool waitButton) { _waitButton = waitButton; }

    int ChapterLoadingId() const { return _useChapterLoading ? _ChapterLoadingId : -1; }
    float ChapterLoadingTim() const {
        return _useChapterLoading ? _setChapterLoadingTime : TeleportRequest::kUsualChapterTime;
    }

    /// For a level editor: none, and then the doors of the target level.
    std::vector<DoorChoice> GetDoor() const;

private:
    bool _useTeleport = false;
    int _sceneId = 0;
    std::string _targetDoorName;
    bool _useLoading = false;
    RoleVisibleState _state = RoleVisibleState::Role_01;
    int _loadingConfig = 0;
    bool _waitButton = false;
    bool _useChapterLoading = false;
    int _ChapterLoadingId = -1;
    float _setChapterLoadingTime = TeleportRequest::kUsualChapterTime;
    ActionList _action;
    std::function<void()> _callback;
};

}  // namespace game
