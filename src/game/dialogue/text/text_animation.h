#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/core/base_mono.h"

namespace engine {
class Template;
class Text;
struct TextCharacter;
}  // namespace engine

namespace game {

/// The typewriter of the dialogue panel. It types a rich text one character at a time, moves the
/// stretches marked `<wave>` and `<shake>`, and calls back once the last character is out.
///
/// The text on its own object is never drawn: it lends its style to the texts that it makes, one
/// for each line, from `_template`.
class TextAnimation final : public BaseMono {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Type<TextAnimation>& type);

    /// Types `text` at `duration` seconds to a character. A line still typing is cleared first,
    /// and its callback called.
    void SetText(std::string text, float duration, Callback callback);
    /// Shows the whole text at once. A pending callback is called.
    void SetImText(std::string text);
    /// Shows every character, and calls the callback. The effects go on.
    void Skip();
    /// Takes the text away, and calls the callback.
    void Clear();
    /// Counts from the next character on, also in the middle of a line.
    void SetTargetDuration(float duration) { _targetDuration = duration; }

    bool IsPlaying() const { return _isPlaying; }
    const std::string& CurText() const { return _text; }

    /// The text shown now, or null.
    engine::Ref<engine::Text> TargetMesh() const { return _targetMesh; }
    /// The effects that move a character of the text without its tags, in order.
    std::vector<std::string> TagsAt(int position) const;

private:
    struct Section {
        std::string Content;  ///< A tag's with its brackets.
        std::string TagName;  ///< Empty for text.

        bool IsTag() const { return !TagName.empty(); }
    };

    struct Tag {
        std::string TagName;
        std::map<std::string, std::string, std::less<>> Params;

        const std::string* GetParam(std::string_view name) const;
        void SetParam(std::string name, std::string value) {
            Params[std::move(name)] = std::move(value);
        }
    };

    using EffectDeg =
        std::function<engine::Vec2(const engine::TextCharacter&, int index, engine::Vec2 vertex)>;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Finds the effect spans, and gives the text for the renderer.
    std::string Lexer(std::string_view text);
    void Tokenize(std::string_view text);
    void Divide();
    void MarkSpans();
    bool IsSystemTag(std::string_view name) const;
    bool IsEffectTag(std::string_view name) const;

    void CrateTargetMesh(const std::string& text);
    void DestroyTargetMesh();
    void InitializeVisible();
    void InitializeEffect();
    void UpdateVisible();
    void UpdateEffect();
    engine::Vec2 Effect(const engine::TextCharacter& character, int index, engine::Vec2 vertex);
    static engine::Vec2 WaveEffect(float clock, int index, engine::Vec2 vertex);
    static engine::Vec2 ShakeEffect(engine::Vec2 vertex);
    /// Takes the callback out first: it may set another text.
    void FireCallback();

    engine::Asset<engine::Template> _template;
    engine::Ref<engine::Text> _originMesh;
    engine::Ref<engine::Text> _targetMesh;
    std::string _text;
    std::array<std::string, 4> _tags = {"wave", "shake", "swing", "bounce"};
    std::array<std::string, 6> _systemTags = {"color", "size", "b", "s", "i", "u"};
    std::map<std::string, EffectDeg, std::less<>> _effects;
    std::map<int, std::vector<Tag>> _characterTag;
    std::vector<std::string> _token;
    std::vector<Section> _sections;
    bool _isPlaying = false;
    std::set<char> _op = {'<', '>', '/'};
    engine::Color _color;
    int _curIndex = 0;
    int _totalCount = 0;
    float _duration = 0.0f;
    float _targetDuration = 0.0f;
    Callback _callback;
    /// The corners of each quad as the renderer made them, so that offsets never add up.
    std::vector<std::array<engine::Vec2, 4>> _cachedMeshInfo;
    float _time = 0.0f;
};

}  // namespace game
