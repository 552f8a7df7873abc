/*
 * Shows one line of narration. Initialize looks the text up and starts _Play, which splits it with
 * Parse, evens out its width and adds one step at a time, a character or a whole tag, at the pace
 * that WaitStep keeps. OnShow starts the looping sound, the fade-in of the effects and the UI
 * input mode; the two Close overloads and OnDestroy undo these between them. The close button
 * stays hidden until the typing ends, and pressing it gives input back and runs the callback
 * before the closing animation starts.
 */
#include "game/dialogue/overlays/subtitle_panel.h"

#include "engine/object/application.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/core/sound/sound_mgr.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

constexpr std::string_view kLoopSound = "event:/Ui/SubtitlePanel_Loop";
constexpr std::string_view kEndSound = "event:/Ui/SubtitlePanel_End";

bool IsSeparator(char c) {
    return c == '<' || c == '>' || c == '/';
}

// Keeps each separator as a token of its own, so joining the tokens gives the text back: "a<b>"
// becomes "a", "<", "b", ">".
std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < text.size();) {
        if (IsSeparator(text[i])) {
            tokens.emplace_back(1, text[i++]);
            continue;
        }
        const std::size_t from = i;
        while (i < text.size() && !IsSeparator(text[i])) {
            ++i;
        }
        tokens.emplace_back(text.substr(from, i - from));
    }
    return tokens;
}

// Leaves out slashes and anything from "=" on, so that both ends of a pair get the same name for
// Parse to match: "<color=red>" and "</color>" both give "color". The tag must hold at least its
// "<".
std::string NameOfTag(std::string_view tag) {
    std::string_view inside = tag.substr(1);
    if (const auto close = inside.find('>'); close != std::string_view::npos) {
        inside = inside.substr(0, close);
    }
    inside = inside.substr(0, inside.find('='));
    std::string name;
    for (const char c : inside) {
        if (c != '/') {
            name += c;
        }
    }
    return name;
}

std::vector<SubtitlePanel::Tag> Groups(const std::vector<std::string>& tokens) {
    std::vector<SubtitlePanel::Tag> groups;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] != "<") {
            groups.push_back({"", tokens[i]});
            continue;
        }
        // Joins tokens up to and including the next ">". Without one, the tag takes the rest of
        // the line. A ">" or "/" met outside a tag becomes plain text.
        std::string tag;
        for (; i < tokens.size(); ++i) {
            tag += tokens[i];
            if (tokens[i] == ">") {
                break;
            }
        }
        groups.push_back({NameOfTag(tag), tag});
    }
    return groups;
}

}  // namespace

void SubtitlePanel::Describe(engine::Type<SubtitlePanel>& type) {
    type.Base<AdditiveUI>()
        .Field("_masterDuration", &SubtitlePanel::_masterDuration)
        .Field("_eButton", &SubtitlePanel::_eButton)
        .Field("_subTitle", &SubtitlePanel::_subTitle);
}

// For "a<b>hi</b>c" the steps are "a", "<b>hi</b>" and "c", the middle one marked as a tag, so it
// appears in one go and never half open.
std::vector<SubtitlePanel::Sentence> SubtitlePanel::Parse(std::string_view text) {
    const std::vector<Tag> groups = Groups(Tokens(text));
    std::vector<Sentence> sentences;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].TagName.empty()) {
            sentences.push_back({groups[i].TagStr, false});
            continue;
        }
        std::size_t closing = i + 1;
        while (closing < groups.size() && groups[closing].TagName != groups[i].TagName) {
            ++closing;
        }
        // With no later group of the same name, the tag is a step by itself and the text after it
        // is still split normally.
        if (closing == groups.size()) {
            sentences.push_back({groups[i].TagStr, true});
            continue;
        }
        Sentence sentence{"", true};
        for (; i <= closing; ++i) {
            sentence.Content += groups[i].TagStr;
        }
        // The inner loop ends one past the closing tag and the outer loop adds one again, so
        // without this step back the next group would be lost.
        --i;
        sentences.push_back(std::move(sentence));
    }
    return sentences;
}

void SubtitlePanel::Initialize(int langId, float time, std::function<void()> callback) {
    constexpr float kDefaultSeconds = 10.0f;
    _curStr = LangMgr::GetValue(langId);
    _callback = std::move(callback);
    // An empty line has no steps to spread the time over: it is complete at once.
    const int length = engine::utf8::Length(_curStr);
    // Total time shared out by character: 10 seconds over 20 characters gives 0.5 a step. The
    // characters of tags count too, though a whole tag takes one step.
    _duration = length == 0 ? 0.0f : (time > 0.0f ? time : kDefaultSeconds) / length;
    // Two typing routines at once would both write the text and draw on the same _time.
    _typing.Stop();
    _typing = StartRoutine(_Play());
}

void SubtitlePanel::Close() {
    GameState::EnabledInput(*this);
    LeaveUiMode();
    // Emptied before the call, so a second press cannot run it twice, and a callback that sets a
    // new one keeps it.
    if (const auto callback = std::exchange(_callback, nullptr)) {
        callback();
    }
    Close(true);
    ShowCloseButton(false);
    RestoreBuses();
}

void SubtitlePanel::Close(bool useAnimation) {
    AdditiveUI::Close(useAnimation);
    if (_loop.IsValid()) {
        _loop.Stop(engine::StopMode::Immediate);
        _loop.Release();
    }
}

void SubtitlePanel::OnCreate() {
    AdditiveUI::OnCreate();
    if (_subTitle) {
        // Taken before BalanceLines first narrows the box, since every later line is measured from
        // this full width.
        _widest = _subTitle->GetRectTransform().Size().x;
    }
    ShowCloseButton(false);
    if (_eButton) {
        _eButton->OnClickEvt.Connect(*this, [this] { Close(); });
    }
}

void SubtitlePanel::OnShow() {
    AdditiveUI::OnShow();
    _fading.Stop();
    _fading = StartRoutine(MasterBusAnimation());
    // The flag makes entering UI mode happen once however often the panel is shown, to match the
    // single exit in LeaveUiMode.
    if (!std::exchange(_holdsUiMode, true)) {
        GameInputManager::Instance().SetUIMode();
        // The hints of the panels below would show through the veil beside its own.
        GameUI::CoverHints(true, *this);
    }
    _loop = engine::SoundInstance::Create(kLoopSound);
    _loop.Start();
    // Only created here; _Play starts it when the line is complete.
    _end = engine::SoundInstance::Create(kEndSound);
}

void SubtitlePanel::OnDestroy() {
    LeaveUiMode();
    if (!engine::Application::Current().IsShuttingDown()) {
        RestoreBuses();
        if (_loop.IsValid()) {
            _loop.Stop(engine::StopMode::Immediate);
            _loop.Release();
        }
        // If it is playing, _Play has already started and released it, so only one that is not
        // playing is released here.
        if (_end.IsValid() && !_end.IsPlaying()) {
            _end.Release();
        }
    }
    AdditiveUI::OnDestroy();
}

engine::Routine SubtitlePanel::_Play() {
    constexpr float kEndPause = 0.5f;
    // Not held as the panel: the end of its opening animation would let go of it.
    engine::ScopeExit input = GameState::HoldInput();
    _sentence = Parse(_curStr);
    // Puts the full text in the box to measure it. The text is emptied again below before the
    // routine first waits, so the typing starts from nothing.
    BalanceLines(_curStr);
    const double started = engine::Time::UnscaledNow();
    std::string shown;
    _subTitle->SetText(shown);
    _time = 0.0f;
    // Walks a copy, because the member could be replaced while the routine waits between steps.
    for (const Sentence& sentence : std::vector(_sentence)) {
        if (sentence.IsTag) {
            shown += sentence.Content;
            _subTitle->SetText(shown);
            co_await WaitStep();
            continue;
        }
        for (const char32_t c : engine::utf8::Decode(sentence.Content)) {
            engine::utf8::Append(shown, c);
            _subTitle->SetText(shown);
            co_await WaitStep();
        }
    }
    Log::Info(fmt::format("耗时:{}", engine::Time::UnscaledNow() - started));
    if (_loop.IsValid()) {
        _loop.Stop(engine::StopMode::Immediate);
        _loop.Release();
    }
    co_await engine::WaitSeconds(kEndPause);
    if (_end.IsValid()) {
        _end.Start();
        _end.Release();
    }
    // Gives input back before the close button appears, so that the player can use it.
    input.RunNow();
    ShowCloseButton(true);
}

engine::Routine SubtitlePanel::WaitStep() {
    while (_time < _duration) {
        co_await engine::NextFrame();
        _time += MainGame::DeltaTime();
    }
    // Keeps the remainder rather than resetting it. With steps of 0.1 and a frame of 0.25, the
    // next two waits leave 0.15 and 0.05, so a slow frame shows several characters and the pace
    // holds. A step of 0 never waits.
    _time -= _duration;
}

engine::Routine SubtitlePanel::MasterBusAnimation() {
    const engine::SoundBus bus = SoundMgr::Instance().AllEffectBus();
    float elapsed = 0.0f;
    // Volume follows the share of time passed: 1.5 of 3 seconds gives 0.5. A duration of 0 skips
    // the loop, and with it the division.
    while (elapsed < _masterDuration) {
        bus.SetVolume(elapsed / _masterDuration);
        co_await engine::NextFrame();
        elapsed += engine::Time::UnscaledDelta();
    }
    bus.SetVolume(1.0f);
}

void SubtitlePanel::RestoreBuses() {
    // A close during the fade would leave the effects where the fade had got to.
    _fading.Stop();
    SoundMgr::Instance().AllEffectBus().SetVolume(1.0f);
    SoundMgr::Instance().Master().SetVolume(1.0f);
}

void SubtitlePanel::LeaveUiMode() {
    // Does nothing unless the mode is held, so Close and OnDestroy can both call it.
    if (std::exchange(_holdsUiMode, false)) {
        GameInputManager::Instance().RemoveUIMode();
        GameUI::CoverHints(false, *this);
    }
}

/// Narrows the line as far as it goes without wrapping once more, so that its lines come out
/// about even and none of them is left with a word or a character alone.
void SubtitlePanel::BalanceLines(const std::string& text) {
    constexpr int kSteps = 12;
    engine::RectTransform& box = _subTitle->GetRectTransform();
    // An earlier line may have left the box narrower.
    box.SetWidth(_widest);
    _subTitle->SetText(text);
    const int lines = _subTitle->LineCount();
    if (lines < 2) {
        return;
    }
    // It wraps at the full width, so it holds more than a full line: a share of that is too narrow.
    float fits = _widest;
    float tooNarrow = _widest / static_cast<float>(lines);
    // Halves the gap between a width that keeps the line count and one taken as too narrow. For
    // two lines at 800 the gap is 400 to 800, and the first try is 600; twelve tries bring it down
    // to about 0.1.
    for (int i = 0; i < kSteps; ++i) {
        const float width = (fits + tooNarrow) * 0.5f;
        box.SetWidth(width);
        if (_subTitle->LineCount() > lines) {
            tooNarrow = width;
        } else {
            fits = width;
        }
    }
    // The last width tried may have been too narrow, so the best one that fitted is set again.
    box.SetWidth(fits);
}

void SubtitlePanel::ShowCloseButton(bool shown) {
    if (_eButton) {
        _eButton->Owner().SetActive(shown);
    }
}

}  // namespace game
