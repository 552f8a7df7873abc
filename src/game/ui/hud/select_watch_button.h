#pragma once

#include "game/core/singles/single_mono.h"
#include "game/scene/actions/action_list.h"

namespace engine {
class Animator;
}

namespace game {

class NavigationButton;

/// The watch on the HUD, by which the player reopens a puzzle that was left unsolved: the puzzle
/// opens the watch, and clicking it or pressing R runs the designer's list that opens the puzzle
/// again. Whether it is open is a global state, so it comes back after a level change or a load.
class SelectWatchButton final : public SingleMono<SelectWatchButton> {
public:
    static constexpr int kWatchOpenState = 50019;

    static void Describe(engine::Type<SelectWatchButton>& type);

    /// Ignored while one of its animations locks it.
    void OpenSelectWatch();
    /// Disables its button for good: only R reaches a watch that opens again.
    void CloseSelectWatch();

    bool IsOpen = false;
    bool IsRight = false;  ///< Slid out, as while it has the focus.

private:
    void OnAwake() override;
    void Update() override;

    void ListenToButton();
    void ListenToKeys();
    void Use();
    engine::Routine Open();
    engine::Routine TuckIn();
    engine::Routine Slide(bool focused);
    /// Plays a state that locks the watch for that long.
    engine::Routine Lock(std::string state, float seconds);

    engine::Ref<engine::Animator> _selectWatchAnim;
    engine::Ref<NavigationButton> _button;
    ActionList OpenLittleGame;
    bool _canUse = true;
    float curLeftTime = -1.0f;  ///< Seconds until it tucks itself in; none unless above 0.
};

}  // namespace game
