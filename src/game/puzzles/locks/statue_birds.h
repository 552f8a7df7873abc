#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class KeyButton;
class NavigationButton;
class UINavigation;

/// The song that both bird statues share: an order of their keys, kept with the play-through as
/// a string of digits, digit k naming key k.
namespace statue_bird {

inline constexpr std::string_view kPwdKey = "S03_StatueBird_PWD";

/// The stored song, one key number for each digit; empty when there is none.
std::vector<int> GetPwd();
/// A new song of the keys 0 to `keys` - 1, each once in a random order, stored over the old.
void InitPwd(int keys);
/// The stored song when every key that it names is one of the `keys`; else a new one.
std::vector<int> UsablePwd(int keys);

}  // namespace statue_bird

/// The left bird statue: it sings its song on its keys when asked, and the player sings it back.
/// Its first stage has six keys, its second nine, with a new song. A wrong key makes the eye
/// flash and lets every key up again.
class S03_StatueBird_L final : public LittleGamePanel {
public:
    /// The statue has closed its wings over the panel already; the report comes while it still
    /// holds input, so it closes itself without animation once it has let go.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    static constexpr int kStageOneKeys = 6;
    static constexpr int kStageTwoKeys = 9;
    static constexpr int kGridButtons = 9;

    static void Describe(engine::Type<S03_StatueBird_L>& type);

    void Close(bool useAnimation) override;

    /// Sings the song again on the keys; refused once a close has begun.
    void OnReplayClick();
    void ButtonOnOnClickEvt();
    /// With 2, wakes the second stage and its new song. Other values do nothing.
    void ResetPassword(int stateNum);
    void Error() {}

    const std::vector<int>& CurrentPwd() const { return _currentPwd; }

protected:
    void OnCreate() override;
    void OnInitState() override;
    void OnLoaded() override;
    std::span<const SavedField> SavedFields() const override;

private:
    /// A sentence for each count, answer or link of the template that its rules cannot work with.
    std::vector<std::string> FindMistakes() const;

    bool InStageTwo() const { return GetState() != 0; }
    int StageKeys() const { return InStageTwo() ? kStageTwoKeys : kStageOneKeys; }
    const std::vector<engine::Ref<engine::Animator>>& StageKeyLooks() const;
    engine::Ref<UINavigation> StageNavigation() const;
    /// The key of grid button `button` in this stage, or -1 for none.
    int KeyOfButton(int button) const;
    void OnGridClick(int button);
    engine::Ref<NavigationButton> GridButton(int button) const;
    void LetKeysUp(const std::vector<int>& keys, bool selectable);
    void PlayKey(int key, std::string_view state) const;

    engine::Routine FirstOpening();
    engine::Routine SubscribeNextFrame();
    engine::Routine CheckSuccess();
    engine::Routine Replay();
    engine::Routine StageTwoStart();

    std::vector<engine::Ref<engine::Animator>> _password1;
    std::vector<engine::Ref<engine::Animator>> _password2;
    engine::Ref<UINavigation> _navigation1;
    engine::Ref<UINavigation> _navigation2;
    engine::Ref<NavigationButton> _lastSelect;
    engine::Ref<engine::Animator> _Main;
    engine::Ref<engine::Animator> _Change;
    engine::Ref<engine::Animator> _Eye;
    engine::Ref<KeyButton> _button;
    float _interval = 1.5f;
    float _interval2 = 0.25f;
    float _interval3 = 1.5f;
    bool _isInit = false;  ///< Saved.
    std::vector<int> _currentPwd;
    std::vector<int> _pwd;
    bool startClose = false;
    bool _lookShown = false;  ///< The stage look of a new instance, once its record is read.
};

/// The right bird statue: one stage, seven keys, and the song that the left one left behind, or
/// a new one. A wrong key lets every key up again.
class S03_StatueBird_R final : public LittleGamePanel {
public:
    /// Its own animation shows the success over the panel, which the base then closes.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    static constexpr int kKeys = 7;

    static void Describe(engine::Type<S03_StatueBird_R>& type);

    const std::vector<int>& CurrentPwd() const { return _currentPwd; }

protected:
    void OnCreate() override;
    void OnLoaded() override;

private:
    /// A sentence for each count, answer or link of the template that its rules cannot work with.
    std::vector<std::string> FindMistakes() const;

    void OnKeyClick(int key);
    void LetKeysUp();
    engine::Routine CheckSuccess();

    engine::Ref<UINavigation> _navigation;
    std::vector<engine::Ref<NavigationButton>> _pws;
    std::vector<engine::Ref<engine::Animator>> _animators;
    engine::Ref<engine::Animator> _success;
    float _interval = 0.367f;
    float _interval2 = 0.25f;
    engine::Ref<NavigationButton> _lastSelect;
    std::vector<int> _currentPwd;
    std::vector<int> _pwd;
    bool _singing = false;  ///< The whole song is in; its success is playing.
};

}  // namespace game
