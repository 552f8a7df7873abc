#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ui/keys/input_mode_glyphs.h"
#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
}

namespace game {

class ChooseButton;
class DialogChoosePanel;
class NavigationButton;
class TextAnimation;
class UIDialogActor;
class UINavigation;

/// The conversation window: two portraits with their names, the typed line, the answers of a
/// choice, and the controls to go on, to read by itself and to look back. `DialogueManager` runs
/// the talk; this turns clicks and keys into its requests. Every skin is one of these.
class DialoguePanel final : public PopUI {
public:
    using Action = std::function<void()>;

    /// The icon of an answer that the back key picks.
    static constexpr std::string_view kBackIcon = "Sprite/ChooseDialogueIcon/Icon_02";

    static void Describe(engine::Type<DialoguePanel>& type);

    DialoguePanel() { AnimateWithStates(); }

    bool UseMask() const override { return false; }
    /// Behind the menus while the player has opened them from the talk.
    int Layer() const override { return _behindMenu ? kBehindMenuLayer : 15; }
    MaskClickOperationType MaskClickOperation() const override {
        return MaskClickOperationType::None;
    }
    bool CanAutoClose() const override { return false; }
    void Close(bool useAnimation) override;

    /// Types `text`, a third as long to a character in fast reading. `callback` is called once
    /// the line is out, however that comes about.
    void PlayStr(const std::string& text, float interval, Action callback);
    void SkipPlay();
    /// 0 reads by hand, 1 by itself, 2 fast.
    void SetDurationMode(int mode);
    bool IsChoosePanel() const;
    void Next();
    bool HasPlay() const;
    void StopPlay();
    void SetContinueCallback(Action callback) { _continueCallback = std::move(callback); }
    void SetAuto(int code);
    void StartOpen() {}

    engine::Ref<DialogChoosePanel> ChoosePanel() const { return _choosePanel; }
    engine::Ref<UIDialogActor> Player() const { return _player; }
    engine::Ref<UIDialogActor> Npc() const { return _npc; }
    engine::Ref<engine::SceneObject> ESC() const { return _esc; }
    std::vector<engine::Ref<ChooseButton>>& Buttons() { return _buttons; }
    engine::Ref<NavigationButton> AutoButton() const { return _autoButton; }
    engine::Ref<NavigationButton> FastAutoButton() const { return _fastAutoButton; }
    engine::Ref<TextAnimation> SubTitle() const { return _subTitle; }

    const std::string& InitText() const { return _initText; }
    int CurAutoMode = 0;
    bool Closing = false;

private:
    /// Under the tab menu and all that opens from it.
    static constexpr int kBehindMenuLayer = 5;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void OnKey(const KeyEventData& key);
    /// Whether the back key has something to do in the talk: end an escape line, pick the answer
    /// that goes back, or stop reading by itself.
    bool BackKeyHasWork() const;
    /// The tab menu, over the talk, which waits for the player to come back.
    void OpenMenu(KeyType key);
    void StepBehindMenu(bool behind);
    /// Whether the line is in escape mode and fully typed: only the escape control ends it then.
    bool WaitsForEscape() const;
    static bool IsEscapeLine();
    void DoContinue();
    void ContinueUnlessWaitingForEscape();
    void ContinueIfEscapeLine();
    /// Whether the last answer is the one that goes back, which the back key picks.
    bool HasBackAnswer() const;
    void PickBackAnswer();
    void StopAuto();
    void ShowRecord();
    void ToggleAuto(int code);
    /// Puts the glyph of the input mode in use for the first "{key}".
    std::string ReplaceKey(std::string text) const;
    void Refresh();

    engine::Ref<TextAnimation> _subTitle;
    engine::Ref<engine::Button> _continueBtn;
    engine::Ref<engine::Button> _escBtn;
    engine::Ref<DialogChoosePanel> _choosePanel;
    engine::Ref<UIDialogActor> _player;
    engine::Ref<UIDialogActor> _npc;
    engine::Ref<engine::SceneObject> _esc;
    /// Says how to go on. It shows only while that press goes on: not over answers, nor once a
    /// line that waits for the escape control is out.
    engine::Ref<engine::SceneObject> _continueMark;
    std::vector<engine::Ref<ChooseButton>> _buttons;
    Action _continueCallback;
    std::vector<InputModeCodeSet> _inputSet;
    std::string _initText;
    engine::Ref<UINavigation> _AutoUinav;
    engine::Ref<NavigationButton> _autoButton;
    engine::Ref<NavigationButton> _fastAutoButton;
    engine::Ref<NavigationButton> _openRecodeButton;
    bool _behindMenu = false;
};

}  // namespace game
