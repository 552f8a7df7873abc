#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "game/puzzles/little_game_panel.h"
#include "game/scene/actions/action_list.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class NavigationButton;
class UINavigation;

/// A star-shaped stone of the star wall: a click of its button presses it in, or lets it out again.
/// It shows whether it is in and whether it has the focus.
class StarWall_Star final : public engine::Component {
public:
    static void Describe(engine::Type<StarWall_Star>& type);

    bool IsPressed() const { return Ispress; }

    /// Presses it in, or lets it out.
    engine::Routine ToPress();

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    /// The look of its state and focus.
    std::string_view Look() const;

    bool Ispress = false;
    engine::Ref<UINavigation> uinav;
    engine::Ref<NavigationButton> _button;
    engine::Ref<engine::Animator> _animator;
};

/// A wall of star-shaped stones that opens when exactly the right ones are pressed in: every star
/// of `CheckStar` in and every star of `CheckNotStar` out; the rest do not matter. It keeps
/// nothing: every opening starts with all stars out. Once open it runs `successAction`, which
/// carries the level's reaction; the panel neither closes nor reports success by itself.
class StarWall final : public LittleGamePanel {
public:
    static void Describe(engine::Type<StarWall>& type);

    bool IsSuccess() const { return isSuccess; }
    /// Every star that must be in is, and none that must stay out is.
    bool IsSolved() const;

protected:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;

private:
    engine::Routine Open();
    /// A star named by neither list's entry, or by both, so that it can never open.
    std::vector<std::string> FindMistakes() const;

    std::vector<engine::Ref<StarWall_Star>> CheckStar;
    std::vector<engine::Ref<StarWall_Star>> CheckNotStar;
    ActionList successAction;
    bool isSuccess = false;
    engine::Ref<engine::Animator> _anim;
};

}  // namespace game
