#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_instance.h"
#include "game/core/base_mono.h"
#include "game/core/input/key_event_data.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class KeyButton;
class NavigationButton;
class SceneState;
class UINavigation;

/// One ring of the stopped clock: the light-ray segments that it carries, and its picture, whose
/// transparent parts let clicks through to the rings beneath.
class StoppedClockRing final : public BaseMono {
public:
    /// A segment: shown while lit, from its start to its end point.
    struct RayData {
        static void Describe(engine::Type<RayData>& type);

        engine::Ref<engine::SceneObject> Ray() const { return _ray; }
        engine::Ref<engine::Transform> StartPoint() const { return _startPoint; }
        engine::Ref<engine::Transform> EndPoint() const { return _endPoint; }
        bool Active() const { return _active; }
        void SetActive(bool active);

        engine::Ref<engine::SceneObject> _ray;
        engine::Ref<engine::Transform> _startPoint;
        engine::Ref<engine::Transform> _endPoint;
        bool _active = false;
    };

    /// Clicks on parts of the ring more transparent than this pass through.
    static constexpr float kAlphaHitThreshold = 0.2f;

    static void Describe(engine::Type<StoppedClockRing>& type);

    std::vector<RayData>& Rays() { return _rays; }
    const std::vector<RayData>& Rays() const { return _rays; }

protected:
    void Awake() override;

private:
    std::vector<RayData> _rays;
    engine::Ref<engine::UiImage> _def;
};

/// A clock in three stages. Four buttons on its face open one by one; then four rings of eight
/// positions carry light from fixed entry points outward, and the player turns them until every
/// segment of the outer ring is lit; then a door comes down and the designer's lists take over.
/// The stage is the panel's common state.
class StoppedClock final : public LittleGamePanel {
public:
    static constexpr int kRings = 4;
    static constexpr int kPositions = 8;
    static constexpr int kButtons = 4;
    /// Scene states 11 to 14 mark the opened face buttons.
    static constexpr int kFirstButtonState = 11;
    /// The global state that tells whether the gears have been freed.
    static constexpr int kGearFixedState = 20011;
    /// The stages, as the panel's state keeps them: the face's buttons, the rings, the open works.
    static constexpr int kFaceStage = 0;
    static constexpr int kRingsStage = 1;
    static constexpr int kWorksStage = 2;

    static void Describe(engine::Type<StoppedClock>& type);

    void DoTrigger();
    void DoPickUp();
    void StopIns();
    /// No puzzle may close for `seconds` of engine time.
    void CantClose(float seconds);
    void FocusNext(bool forward);
    void UpdateRay();
    bool CheckPoint(const engine::Transform& a, const engine::Transform& b) const;
    static void PlayAnimation(const engine::Ref<engine::Animator>& animator,
                              const std::string& name);
    engine::Routine Roll(engine::Ref<StoppedClockRing> ring, bool forward, int index);
    engine::Routine FinishRoll();
    engine::Routine DealBtn1();

    /// Drops its key and save subscriptions only when the close goes through.
    void Close(bool useAnimation) override;
    void OnTestButton() override;

    const std::vector<int>& Password() const { return _password; }
    const std::vector<engine::Ref<StoppedClockRing>>& Rings() const { return _rings; }
    bool IsPickUp() const { return _isPickUp; }

protected:
    void Awake() override;
    void OnCreate() override;
    void OnLoaded() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::span<const SavedField> SavedFields() const override;

private:
    std::vector<std::string> FindMistakes() const;

    void OnKey(const KeyEventData& key);
    void MoveButtonFocus(engine::Vec2 direction);
    void TurnFocusedRing(bool forward);
    int FocusedButton() const;
    void SwitchOffRays(std::size_t fromRing);
    bool Ring3Lit() const;
    void SetTestButtonShown(bool shown) const;
    void StartRoll(std::size_t index, bool forward);
    void PoseRings();
    void StopGearSound();
    /// The level's scene states, when the template names none.
    void FindSceneState();
    /// Shows a pad's pointer over the open hollow, whose key it alone can take, until the key is
    /// taken; the template's choice holds otherwise.
    void ShowPointerForKey();

    engine::Ref<UINavigation> _map1;
    engine::Ref<UINavigation> _map2;
    std::vector<engine::Ref<NavigationButton>> _btn1;
    engine::Ref<engine::Animator> _clockAni;
    engine::Ref<engine::Animator> _state2Ani;
    engine::Ref<engine::Animator> _state2Ani2;
    engine::Ref<engine::Animator> _gear1;
    engine::Ref<engine::Animator> _gear2;
    std::vector<engine::Ref<engine::Transform>> _endPoint;
    std::vector<engine::Ref<engine::Animator>> _endAnimator;
    std::vector<engine::Ref<engine::Transform>> _startPoint;
    std::vector<engine::Ref<StoppedClockRing>> _rings;
    engine::Ref<engine::SceneObject> _lightStart;
    float _pointDis = 3.0f;
    std::vector<int> _password;
    engine::Ref<engine::SceneObject> Lizard;
    int LizardStateID = -1;
    ActionList _LoadEvent;
    ActionList _onSecondStage;
    ActionList _onThreeStage;
    ActionList _onThreeStageFinish;
    engine::Ref<KeyButton> _finishBtn;
    bool _isPickUp = false;     ///< Saved.
    bool _PaperPickUp = false;  ///< Saved; nothing sets it.
    engine::Ref<engine::Transform> SuccessLight;
    engine::Ref<SceneState> _state;
    std::string _notSuccess;
    std::string _Success;
    std::string _DoorDown;
    std::string _GearStuck;
    std::string _GearFixed;
    bool IsFirst = true;
    engine::SoundInstance ins;
    bool _hidesPointer = false;  ///< The template's choice for a pad's pointer.
};

}  // namespace game
