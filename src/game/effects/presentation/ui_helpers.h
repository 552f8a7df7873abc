#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Canvas;
class LayoutElement;
class RectTransform;
class Shader;
class Text;
class UiImage;
}  // namespace engine

namespace game {

/// Lights a set of UI images with a highlight whose strength follows how visible another image
/// is, its parent's by default.
class ColorFollow final : public engine::Component {
public:
    static void Describe(engine::Type<ColorFollow>& type);

private:
    void Awake() override;
    void Update() override;

    std::vector<engine::Ref<engine::UiImage>> spriteRenderers;
    std::vector<float> StartAlpha;
    engine::Ref<engine::UiImage> TargetFollow;
    bool FollowParent = true;
    float StartTargetAlpha = 0.0f;
    engine::Asset<engine::Shader> AddHighLight;
};

/// A canvas placed in the world at a hundredth of its size, or, for a talk, one on the screen
/// whose panel follows the object about.
class WorldCanvas final : public engine::Component {
public:
    static void Describe(engine::Type<WorldCanvas>& type);

private:
    void Awake() override;
    void Update() override;

    bool _resetPosition = true;
    engine::Vec3 InPosition;
    bool _Dia = false;
    engine::Ref<engine::RectTransform> _DiaMain;
};

/// Sizes a text's rectangle, and a layout element, to what the text wants.
class TextPreferred final : public engine::Component {
public:
    static void Describe(engine::Type<TextPreferred>& type);

private:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::LayoutElement> _layoutElement;
    bool _syncWidth = false;
    bool _syncHeight = true;
};

}  // namespace game
