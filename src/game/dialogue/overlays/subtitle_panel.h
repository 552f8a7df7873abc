#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/sound_instance.h"
#include "game/ui/panels/additive_ui.h"

namespace engine {
class Text;
}

namespace game {

class KeyButton;

/// The narration over a moment of the story: it types a line with a sound, and waits for the
/// player to close it.
class SubtitlePanel final : public AdditiveUI {
public:
    /// A group of tokens: a tag from "<" to ">", or a run of plain text.
    struct Tag {
        std::string TagName;  ///< Empty for plain text.
        std::string TagStr;
    };
    /// What one typing step shows: a character of plain text, or a whole tag with what it holds.
    struct Sentence {
        std::string Content;
        bool IsTag = false;

        bool operator==(const Sentence&) const = default;
    };

    static void Describe(engine::Type<SubtitlePanel>& type);

    /// Splits a line so that a tag, its content and its closing tag are shown together.
    static std::vector<Sentence> Parse(std::string_view text);

    SubtitlePanel() { AnimateWithStates(); }

    /// While it holds the keys.
    bool BlocksBelow() const override { return _holdsUiMode; }

    /// Types text `langId` over about `time` seconds (10 unless above 0), and calls `callback`
    /// once the player has closed it.
    void Initialize(int langId, float time, std::function<void()> callback);

    /// The close button's.
    void Close();
    void Close(bool useAnimation) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;

    engine::Routine _Play();
    engine::Routine WaitStep();
    engine::Routine MasterBusAnimation();
    void RestoreBuses();
    void LeaveUiMode();
    void ShowCloseButton(bool shown);
    void BalanceLines(const std::string& text);

    float _duration = 0.1f;  ///< Seconds for each step.
    float _masterDuration = 3.0f;
    engine::Ref<KeyButton> _eButton;
    engine::Ref<engine::Text> _subTitle;
    std::vector<Sentence> _sentence;
    engine::SoundInstance _loop;
    engine::SoundInstance _end;
    std::set<char> _op{'<', '>', '/'};
    std::string _curStr;
    std::function<void()> _callback;
    engine::RoutineHandle _typing;
    engine::RoutineHandle _fading;
    float _time = 0.0f;
    float _widest = 0.0f;  ///< The line's width in the template.
    bool _holdsUiMode = false;
};

}  // namespace game
