#pragma once

#include <string_view>

#include "game/ui/panels/focus_ui.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class QuestView;
class RoleController;

/// The HUD: the quests, the two roles' portraits and, on a phone, the touch controls. It also keeps
/// the state of the move key and the run toggle, which the roles read.
class GamePanel final : public MainUI {
public:
    static void Describe(engine::Type<GamePanel>& type);

    /// Brings the portraits to the focused role at once.
    void UpdateSwitchRole();

private:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    /// A request that is carried out a moment of game time later, when things have settled.
    class PendingRefresh {
    public:
        void Request() { _checkFlag = true; }
        /// Call it once in each frame.
        bool TakeIfDue();

    private:
        bool _checkFlag = false;
        float _duration = 0.0f;
    };

    void Awake() override;
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    void ListenToKeys();
    void ListenToRoles();
    void ShowQuestView();
    engine::Routine ShowQuestViewNextFrame();
    void PlayOnPortraits(std::string_view state);
    void TurnPortraitsTo(int roleId);

    void ApplySwitchGroup();
    void WatchSwitchGroup(const RoleController& role);
    void UpdateTouchControls(const RoleController& role);

    engine::Ref<QuestView> _quest;

    ObjectRef _switchGroup;
    engine::Ref<engine::Animator> _role1;
    engine::Ref<engine::Animator> _role2;
    engine::Ref<engine::Animator> _circle;
    engine::Ref<engine::Button> _switchBtn;
    bool _initFlag = true;                 ///< The group has not been decided on yet.
    bool _switchGroupFlag = false;         ///< It is to be shown.
    bool _refreshSwitchGroupFlag = false;  ///< That takes effect after `_switchDelay`.
    float _switchDelay = 0.0f;

    ObjectRef _mobilePanel;
    ObjectRef _normalMove;
    ObjectRef _wallMove;
    ObjectRef _option;
    ObjectRef _run;  ///< These two are the looks of the run toggle.
    ObjectRef _move;
    ObjectRef _cancel;
    ObjectRef _EX;     ///< The action button.
    ObjectRef _light;  ///< Takes out the leader's light, where it has one and the level allows.
    ObjectRef _pause;  ///< A phone's way to a scene game's pause menu, which has no tab menu.
    PendingRefresh _controlsRefresh;
    PendingRefresh _optionRefresh;
    PendingRefresh _moveRefresh;
};

}  // namespace game
