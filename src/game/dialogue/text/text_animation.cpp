/*
 * Types a line by raising the visible character count of a text instantiated from the template,
 * and moves the quads of its tagged characters. `SetText` clears the previous line, then
 * `CrateTargetMesh` runs the lexer, which strips the effect tags and records in `_characterTag`
 * which character carries which effect. `LateUpdate` reveals and animates from there. Both steps
 * index the characters of the text without its tags, so the lexer and the renderer must count
 * alike. The end of typing, `Skip` and `Clear` all hand over the same pending callback, so it runs
 * at most once.
 */
#include "game/dialogue/text/text_animation.h"

#include <cmath>

#include "engine/assets/template.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/object/scene.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace game {

void TextAnimation::Describe(engine::Type<TextAnimation>& type) {
    type.Field("_template", &TextAnimation::_template)
        .Field("_originMesh", &TextAnimation::_originMesh);
}

// The result points into `Params`, so it holds only while the tag and that entry exist.
const std::string* TextAnimation::Tag::GetParam(std::string_view name) const {
    const auto found = Params.find(name);
    return found == Params.end() ? nullptr : &found->second;
}

void TextAnimation::Awake() {
    // Captures `this` to read `_time` at each call; a copy of the clock would freeze the wave.
    _effects.emplace("wave", [this](const engine::TextCharacter&, int index, engine::Vec2 vertex) {
        return WaveEffect(_time, index, vertex);
    });
    _effects.emplace("shake", [](const engine::TextCharacter&, int, engine::Vec2 vertex) {
        return ShakeEffect(vertex);
    });
    if (!_originMesh) {
        _originMesh = Owner().GetComponent<engine::Text>();
    }
    if (_originMesh) {
        _originMesh->SetText("");
        _originMesh->SetEnabled(false);
        _color = _originMesh->GetColor();
    }
}

void TextAnimation::OnDestroy() {
    // Dropped without being called, so destroying the object does not report a line as finished.
    _callback = nullptr;
    BaseMono::OnDestroy();
}

void TextAnimation::SetText(std::string text, float duration, Callback callback) {
    // Comes before the new callback is stored, because `Clear` calls whatever is pending and would
    // otherwise fire the new one at once.
    Clear();
    CrateTargetMesh(text);
    _callback = std::move(callback);
    _targetDuration = duration;
    // Moved only now, since `CrateTargetMesh` still had to read `text`.
    _text = std::move(text);
    _isPlaying = true;
}

void TextAnimation::SetImText(std::string text) {
    CrateTargetMesh(text);
    Skip();
}

void TextAnimation::Skip() {
    if (_targetMesh) {
        _targetMesh->SetVisibleCharacters(engine::kAllCharacters);
    }
    _isPlaying = false;
    _time = 0.0f;
    FireCallback();
}

void TextAnimation::Clear() {
    DestroyTargetMesh();
    _isPlaying = false;
    _time = 0.0f;
    FireCallback();
}

void TextAnimation::FireCallback() {
    // If the callback stayed stored while it ran, a `SetText` inside it would reach `Clear` and
    // call it again without end.
    if (Callback callback = std::exchange(_callback, nullptr)) {
        callback();
    }
}

std::vector<std::string> TextAnimation::TagsAt(int position) const {
    std::vector<std::string> names;
    if (const auto found = _characterTag.find(position); found != _characterTag.end()) {
        for (const Tag& tag : found->second) {
            names.push_back(tag.TagName);
        }
    }
    return names;
}

// Lexing

bool TextAnimation::IsSystemTag(std::string_view name) const {
    return std::ranges::find(_systemTags, name) != _systemTags.end();
}

bool TextAnimation::IsEffectTag(std::string_view name) const {
    return std::ranges::find(_tags, name) != _tags.end();
}

// "Hi <wave>you</wave>" gives the sections "Hi ", "<wave>", "you" and "</wave>", marks characters
// 3 to 5 with "wave" and returns "Hi you". Tags that are not effect tags stay in the result for
// the renderer.
std::string TextAnimation::Lexer(std::string_view text) {
    _characterTag.clear();
    _token.clear();
    _sections.clear();
    Tokenize(text);
    Divide();
    MarkSpans();
    std::string result;
    for (const Section& section : _sections) {
        if (!(section.IsTag() && IsEffectTag(section.TagName))) {
            result += section.Content;
        }
    }
    return result;
}

// Splitting byte by byte keeps UTF-8 whole, as the operators are ASCII and never occur inside a
// multibyte character.
void TextAnimation::Tokenize(std::string_view text) {
    std::string run;
    for (const char c : text) {
        if (_op.contains(c)) {
            if (!run.empty()) {
                _token.push_back(std::exchange(run, {}));
            }
            _token.emplace_back(1, c);
        } else {
            run += c;
        }
    }
    if (!run.empty()) {
        _token.push_back(std::move(run));
    }
}

void TextAnimation::Divide() {
    for (std::size_t i = 0; i < _token.size(); ++i) {
        if (_token[i] != "<") {
            _sections.push_back({_token[i], {}});
            continue;
        }
        std::string content;
        // Leaves `i` on the ">", which the outer loop then steps over. Without a ">" the tag takes
        // in all the remaining tokens.
        for (; i < _token.size(); ++i) {
            content += _token[i];
            if (_token[i] == ">") {
                break;
            }
        }
        std::string name =
            content.substr(1, content.ends_with('>') ? content.size() - 2 : std::string::npos);
        // "<color=red>" becomes "color", and "</wave>" becomes "wave", so an opening and its
        // closing tag share one name. "<>" gets an empty name and therefore counts as text.
        name = name.substr(0, name.find('='));
        std::erase(name, '/');
        _sections.push_back({std::move(content), std::move(name)});
    }
}

void TextAnimation::MarkSpans() {
    // Where each section's characters begin, counting only those of text.
    std::vector<int> starts;
    int position = 0;
    for (const Section& section : _sections) {
        starts.push_back(position);
        if (!section.IsTag()) {
            position += engine::utf8::Length(section.Content);
        }
    }
    for (std::size_t i = 0; i < _sections.size(); ++i) {
        const Section& opening = _sections[i];
        if (!opening.IsTag() || IsSystemTag(opening.TagName)) {
            continue;
        }
        std::size_t end = i + 1;
        // The next section of the same name ends the span, whether or not it has a slash. With
        // none, the span runs to the end of the text: in "<wave>a<shake>b", "a" waves and "b" has
        // both effects.
        while (end < _sections.size() && _sections[end].TagName != opening.TagName) {
            ++end;
        }
        for (std::size_t j = i + 1; j < end; ++j) {
            if (_sections[j].IsTag()) {
                continue;
            }
            const int count = engine::utf8::Length(_sections[j].Content);
            for (int k = 0; k < count; ++k) {
                _characterTag[starts[j] + k].push_back({opening.TagName, {}});
            }
        }
        // A closed span's tags open nothing of their own; an unclosed one lets them.
        if (end < _sections.size()) {
            i = end;
        }
    }
}

// Showing

void TextAnimation::DestroyTargetMesh() {
    if (_targetMesh) {
        engine::Destroy(_targetMesh->Owner());
    }
    _targetMesh = nullptr;
    _cachedMeshInfo.clear();
    _totalCount = 0;
}

void TextAnimation::CrateTargetMesh(const std::string& text) {
    DestroyTargetMesh();
    if (!_template) {
        return;
    }
    engine::SceneObject& object = engine::Instantiate(_template->Root(), Owner());
    const engine::Ref<engine::Text> target = object.GetComponentInChildren<engine::Text>();
    if (!target) {
        engine::Destroy(object);
        return;
    }
    _targetMesh = target;
    const auto rect = object.GetComponent<engine::RectTransform>();
    if (rect) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        if (_originMesh) {
            const auto origin = _originMesh->Owner().GetComponent<engine::RectTransform>();
            rect->SetPivot(origin->Pivot());
            rect->SetSize(origin->Size());
        }
    }
    if (_originMesh) {
        _targetMesh->SetStyle(_originMesh->Style());
    }
    _targetMesh->SetColor(_color);
    // Hidden before the text is set, so the full line does not show ahead of the typing.
    _targetMesh->SetVisibleCharacters(0);
    _targetMesh->SetText(Lexer(text));
    // A rebuild makes new corners, so the cache is taken again; otherwise the effects would offset
    // from the old ones.
    _targetMesh->rebuilt.Connect(*this, [this] { InitializeEffect(); });
    object.SetActive(true);
    // Done at once because `InitializeVisible` reads the character count next.
    _targetMesh->ForceRebuild();
    _curIndex = 0;
    InitializeVisible();
    InitializeEffect();
}

void TextAnimation::InitializeVisible() {
    _totalCount = _targetMesh->CharacterCount();
    _targetMesh->SetVisibleCharacters(0);
}

void TextAnimation::InitializeEffect() {
    _cachedMeshInfo.clear();
    if (!_targetMesh || _characterTag.empty()) {
        return;
    }
    for (const engine::TextQuad& quad : _targetMesh->EditQuads()) {
        _cachedMeshInfo.push_back(quad.corners);
    }
}

void TextAnimation::LateUpdate() {
    if (!_targetMesh) {
        return;
    }
    _time += engine::Time::UnscaledDelta();
    if (_isPlaying) {
        UpdateVisible();
    }
    UpdateEffect();
}

void TextAnimation::UpdateVisible() {
    if (_curIndex <= _totalCount) {
        if (_duration < _targetDuration) {
            // Typing runs on the game's clock, so that it halts while the game is paused.
            _duration += engine::Time::Delta();
        } else {
            _duration -= _targetDuration;
            _targetMesh->SetVisibleCharacters(_curIndex);
            ++_curIndex;
        }
        return;
    }
    _isPlaying = false;
    FireCallback();
}

void TextAnimation::UpdateEffect() {
    _time += engine::Time::UnscaledDelta();
    // Checked again although `LateUpdate` did so, because the callback fired by `UpdateVisible`
    // may have cleared the text.
    if (!_targetMesh || _totalCount == 0 || _characterTag.empty()) {
        return;
    }
    const std::span<engine::TextQuad> quads = _targetMesh->EditQuads();
    // The cache is read by quad index, so it must match the quads one for one; until it does,
    // nothing moves.
    if (quads.size() != _cachedMeshInfo.size()) {
        return;
    }
    const auto& characters = _targetMesh->Layout().Characters();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const int index = quads[i].character;
        if (index < 0 || index >= _totalCount || !_characterTag.contains(index)) {
            continue;
        }
        for (int corner = 0; corner < 4; ++corner) {
            quads[i].corners[corner] = Effect(characters[index], index, _cachedMeshInfo[i][corner]);
        }
    }
}

engine::Vec2 TextAnimation::Effect(const engine::TextCharacter& character, int index,
                                   engine::Vec2 vertex) {
    const auto found = _characterTag.find(index);
    if (found == _characterTag.end()) {
        return vertex;
    }
    // Effects chain, each taking the vertex the one before returned. A name without an entry in
    // `_effects` changes nothing.
    for (const Tag& tag : found->second) {
        if (const auto effect = _effects.find(tag.TagName); effect != _effects.end()) {
            vertex = effect->second(character, index, vertex);
        }
    }
    return vertex;
}

// All four corners of a character get the same offset, so it moves without bending. Neighbours are
// one radian apart, which puts a full wave at about 6.3 characters; at clock 0, character 2 is
// raised by 2 * sin(2), about 1.8.
engine::Vec2 TextAnimation::WaveEffect(float clock, int index, engine::Vec2 vertex) {
    constexpr float kHeight = 2.0f;
    constexpr float kSpeed = 2.0f;
    return {vertex.x, vertex.y + kHeight * std::sin(kSpeed * clock + static_cast<float>(index))};
}

// Drawn anew for each corner, so a character is distorted as well as moved, by up to 2 units on
// each axis.
engine::Vec2 TextAnimation::ShakeEffect(engine::Vec2 vertex) {
    constexpr float kReach = 2.0f;
    return {vertex.x + engine::RandomRange(-kReach, kReach),
            vertex.y + engine::RandomRange(-kReach, kReach)};
}

}  // namespace game
