#pragma once

#include <string>
#include <vector>

#include "game/core/language/lang_resources.h"

namespace engine {
class SpriteRenderer;
class Text;
class UiImage;
}  // namespace engine

namespace game {

/// Shows a row of the language table, with its "{0}", "{1}" and so on filled in, on a view of the
/// same object. The view is added if the object has none.
class LangView : public LangComponent {
public:
    static void Describe(engine::Type<LangView>& type);

    const std::vector<std::string>& Args() const { return _args; }
    /// Always refreshes. Without arguments the text is used as it is written.
    void SetArgs(std::vector<std::string> args);

protected:
    std::string LocalText() const;

private:
    std::vector<std::string> _args;
};

class LangTextMesh final : public LangView {
public:
    static void Describe(engine::Type<LangTextMesh>& type);

    engine::Text& TextMesh();
    void Refresh() override;

private:
    engine::Ref<engine::Text> _textMesh;
};

/// The text is the path of the sprite that a UI image shows.
class LangImage final : public LangView {
public:
    static void Describe(engine::Type<LangImage>& type);

    engine::UiImage& View();
    void Refresh() override;

private:
    engine::Ref<engine::UiImage> _view;
};

/// The same for a sprite in the level.
class LangSprite final : public LangView {
public:
    static void Describe(engine::Type<LangSprite>& type);

    engine::SpriteRenderer& View();
    void Refresh() override;

private:
    engine::Ref<engine::SpriteRenderer> _view;
};

}  // namespace game
