#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/object/ref.h"
#include "game/core/game_state.h"
#include "game/mechanisms/actions/action_bases.h"
#include "game/world/travel/teleport_request.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Starts a teleport. It reports failure, so that nothing after it runs in a level that is going.
class TeleportAction final : public BaseAction {
public:
    static void Describe(engine::Type<TeleportAction>& type);

    std::string_view ActionName() const override { return "传送"; }
    std::string WaringInfo() const override {
        return _targetDoorName.empty() ? "未设置目标门" : "";
    }
    State DoAction() override;

private:
    engine::Ref<SceneDoor> _currentDoor;
    int _sceneId = 0;
    std::string _targetDoorName;

    bool _disableBlackInOut = false;
    // Neither has any effect: every teleport fades slowly to black.
    bool _slowlyBlackInOut = false;
    engine::Color _color = engine::kBlack;

    bool _useLoading = false;
    RoleVisibleState _state = RoleVisibleState::Role_01;
    int _loadingConfig = 0;
    bool _UseButton = false;

    bool _useChapterLoading = false;
    int _ChapterLoadingId = -1;
    float _setChapterLoadingTime = TeleportRequest::kUsualChapterTime;
};

/// A door of the maze of rooms. Three right choices in a row lead out to `_exportRight`; any other
/// choice leads to another room of `_sceneId`, drawn at random, arriving by the opposite door.
class RandomTeleportAction final : public BaseAction {
public:
    /// Right choices in a row that lead out.
    static constexpr int kChoicesToLeave = 3;

    static void Describe(engine::Type<RandomTeleportAction>& type);

    std::string_view ActionName() const override { return "随机传送"; }
    State DoAction() override;

    /// The door that the role arrives at after leaving by `direction`.
    static std::string_view ArrivalDoor(RandomDirection direction);

private:
    /// 0 if there is none but the current level.
    int DrawOtherRoom() const;

    std::vector<int> _sceneId;  ///< The rooms of the maze.
    int _exportRight = 0;       ///< Its way out.
    RandomDirection _direction = RandomDirection::LeftDoor;
    bool _useLoading = false;
    RoleVisibleState _state = RoleVisibleState::Role_01;
    int _loadingConfig = 0;
};

/// Decides which door of a maze's room is the right one, and lights the hint for it.
class InitRandomTeleportAction final : public BaseAction {
public:
    static void Describe(engine::Type<InitRandomTeleportAction>& type);

    std::string_view ActionName() const override { return "初始化随机传送"; }
    State DoAction() override;

private:
    engine::Ref<engine::SceneObject> _leftEff;   ///< Shown when the right door is the right one.
    engine::Ref<engine::SceneObject> _rightEff;  ///< Shown when the left door is.
};

/// Puts the player into another level at a place, with no doors and without the followers.
class SwitchSceneAction final : public PositionOneEditSceneAction {
public:
    static void Describe(engine::Type<SwitchSceneAction>& type);

    std::string_view ActionName() const override { return "场景切换"; }
    std::string ToString() const override;
    State DoAction() override;

private:
    int _sceneId = 0;
    bool _useTranslate = true;  ///< Read by nothing: the switch is always covered.
};

/// Enters a scene game, or leaves the current one: back to the level that it replaced, to a door
/// of another, or into a new play-through.
class ToSceneGameAction final : public BaseAction {
public:
    static void Describe(engine::Type<ToSceneGameAction>& type);

    std::string_view ActionName() const override { return "场景游戏控制"; }
    std::string ErrorInfo() const override { return !_ExitGame && _id == -1 ? "场景ID错误" : ""; }
    State DoAction() override;

private:
    void Leave() const;

    int _id = -1;  ///< Of the scene game to enter.
    bool _ExitGame = false;
    int _TPid = 0;  ///< The level to leave to; 0 for the one that the game replaced.
    bool _useLoading = true;
    std::string _doorname;
    RoleVisibleState _state = RoleVisibleState::Role_01;
    int _ChapterLoadingId = -1;  ///< Not -1: leaves into a new play-through of this chapter.
};

/// Saves and goes back to the start menu.
class BackMainPanelAction final : public BaseAction {
public:
    std::string_view ActionName() const override { return "退回主界面"; }
    State DoAction() override;
};

}  // namespace game
