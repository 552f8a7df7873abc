#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/object/signal.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"
#include "game/scene/actions/action_list.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace engine {
class Animator;
class SceneObject;
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

class UINavigation;

/// A key of the telephone. Its object's name is what it dials; selecting it presses it.
class S04_PhoneBtn final : public UINavigationItem {
public:
    static void Describe(engine::Type<S04_PhoneBtn>& type);

    /// It has been pressed, by a click, a tap or the confirm key.
    engine::Signal<> OnClick;

protected:
    void Awake() override;
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;

private:
    engine::Asset<engine::Sprite> _high;
    engine::Asset<engine::Sprite> _normal;
    engine::Ref<engine::UiImage> _image;
};

/// A telephone keypad. Each key's character goes on a small display; three make a number, and a
/// number of the book runs its entry's call, any other plays the wrong-number tip. With global
/// state 40008 at 1 the night book holds: an extra object shows, and "100" ends the dialling.
class S04_Phone final : public LittleGamePanel {
public:
    /// Nothing is solved here: what a number does to the level is its entry's own list.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::OwnList;

    /// Which book the numbers are looked up in.
    static constexpr int kBookState = 40008;
    static constexpr int kNightBook = 1;
    /// The number of the night book after which the confirm key presses no more keys.
    static constexpr std::string_view kFinishNumber = "100";
    static constexpr std::size_t kDigits = 3;

    /// A number of the book and its call.
    struct Data {
        static void Describe(engine::Type<Data>& type);

        std::string _pwd;
        ActionList _actionList;
    };

    static void Describe(engine::Type<S04_Phone>& type);

    /// With a number dialled it clears the number instead of closing.
    void Close(bool useAnimation) override;

    /// The glyph of a character, or none.
    engine::Asset<engine::Sprite> Get(std::string_view name) const;
    const std::string& NumText() const { return _numText; }
    bool IsFinish() const { return Isfinish; }

protected:
    void OnCreate() override;
    void OnInitState() override;
    void OnLoaded() override;
    void OnAnimationShow() override;
    void OnAnimationHide() override;

private:
    static bool InNightBook();

    engine::Routine Press(int index);
    void UpdateText();
    void CheckEvent();
    engine::Routine Call(ActionList call);
    engine::Routine WrongNumber();
    void ClearNumber();
    std::vector<std::string> FindMistakes() const;

    std::vector<Data> _datas;
    std::vector<Data> _datas2;
    std::vector<engine::Ref<engine::UiImage>> _nums;
    std::vector<engine::Ref<S04_PhoneBtn>> _btns;
    std::vector<engine::Asset<engine::Sprite>> _sprites;
    std::string _numText;
    engine::Ref<engine::Animator> _tips;
    engine::Ref<engine::Animator> _a;
    engine::Ref<engine::Animator> _b;
    engine::Ref<engine::SceneObject> _nightObject;  ///< Shown while the night book holds.
    engine::Ref<UINavigation> _navigation;
    bool Isfinish = false;
};

}  // namespace game
