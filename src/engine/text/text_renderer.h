#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_geometry.h"
#include "engine/text/text_layout.h"

namespace engine {

/// A text in the world, such as a sign's. Its box and its sizes are in the object's units.
class TextRenderer final : public Renderer {
public:
    static void Describe(Type<TextRenderer>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);

    Color GetColor() const { return _style.color; }
    void SetColor(Color color);

    /// The box is centred on the object.
    Vec2 BoxSize() const { return _boxSize; }
    void SetBoxSize(Vec2 size);

    const TextLayout& Layout() const;

    void Draw(DrawList& list) override;

private:
    void Invalidate();

    std::string _text;
    TextStyle _style{.size = 0.1f,
                     .alignment = TextAlignment::Center,
                     .verticalAlignment = VerticalAlignment::Middle,
                     .minSize = 0.04f};
    Vec2 _boxSize{1.0f};
    mutable std::optional<TextLayout> _layout;
    TextGeometry _geometry;
    float _pixelsPerUnit = 0.0f;  ///< What the geometry was made for; 0 when it is stale.
};

}  // namespace engine
