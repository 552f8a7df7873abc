#pragma once

#include <string>

#include "engine/object/routine.h"
#include "engine/physics/contacts.h"
#include "game/core/base_mono.h"
#include "game/mechanisms/pushbox/push_box_action.h"
#include "game/scene/actions/action_list_of.h"

namespace game {

struct KeyEventData;
class PlayerController;
class SceneState;

/// The one controller of a push-box scene game: it owns the roles and their focus, shows the
/// push-box HUD, opens the exit menu and the dialogue record, shows the failure box that starts the
/// game again, and plays the game's music.
class PushBoxController final : public BaseMono {
public:
    static void Describe(engine::Type<PushBoxController>& type);

    /// The one that woke last; null once its scene game is gone.
    static engine::Ref<PushBoxController> Instance();

    engine::Ref<PlayerController> P1() const { return _p1; }
    engine::Ref<PlayerController> P2() const { return _p2; }

    bool IsEnableSwitch() const { return _isEnableSwitch; }
    void SwitchPlayer();
    void SetSwitchPlayer();
    bool IsP1() const;
    engine::Ref<PlayerController> GetCurRole() const;
    void AutoFollow();
    void AutoUnFollow();
    void SetSwitchOption(bool enabled);

    void ShowFail();
    bool IsFail() const { return _isFail; }
    void ShowExit();

    /// Takes the controller's player token: the roles stop taking keys.
    void EnablePlayer();
    /// Gives the controller's player token back.
    void DisablePlayer();
    void ControlGamePanel(bool shown);
    void ControlBoxPanel(bool shown);
    void InitInput();
    void ControlInput(bool enabled);
    void ControlExitPanel(bool enabled);
    bool EnableToOpenExitPanel() const { return _enableToOpenExitPanel; }

    void PlayBackground(std::string eventPath, std::string paramName, float value,
                        std::string paramName2, float value2);
    const std::string& Background() const { return _background; }
    void DestoryRoles();

    /// Has the roles select their triggers again a moment from now, once a list has changed the
    /// room.
    void UpdateTriggersSoon();

    bool Save = false;
    bool CanUseRecord = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnGameKey(const KeyEventData& key);
    void GiveFocusToOther();
    engine::Routine RunUpdateTriggers();
    engine::Routine RunDestroyRoles();

    engine::Ref<PlayerController> _p1;
    engine::Ref<PlayerController> _p2;
    engine::Ref<SceneState> _state;
    bool _isEnableSwitch = false;
    bool _isFail = false;
    bool _openBoxPanel = true;
    bool _enableToOpenExitPanel = true;
    std::string _background;
    std::string _param;
    float _value = 0.0f;
};

/// A zone of a push-box room that runs its list when the focused role walks into it.
class PushBoxEnterTrigger final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<PushBoxEnterTrigger>& type);

private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    ActionListOf<PushBoxAction> _onTrigger;
};

}  // namespace game
