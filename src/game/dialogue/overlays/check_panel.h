#pragma once

#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
class Scrollbar;
}  // namespace engine

namespace game {

class LangTextMesh;
class ScrollSlider;
struct KeyEventData;
struct LittleGameCheckConfig;

/// A document to read: a title over one column of text, or two side by side, scrolled by the
/// movement keys. Show it, then fill it.
class CheckPanel final : public PopUI {
public:
    static void Describe(engine::Type<CheckPanel>& type);

    CheckPanel() { AnimateWithStates(); }

    bool UseMask() const override { return false; }

    void Initialize(const LittleGameCheckConfig& config);

    float UpDownValue = 0.0f;  ///< The impulse of a scrolling key, from -0.5 to 0.5.

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnKey(const KeyEventData& key);
    engine::Routine LayOutColumns();
    engine::Ref<engine::Scrollbar> Bar() const;

    engine::Ref<LangTextMesh> _title;
    engine::Ref<LangTextMesh> _content;
    engine::Ref<engine::SceneObject> _Line1;
    engine::Ref<engine::SceneObject> _Line2;
    engine::Ref<engine::SceneObject> _horizontalLine1;
    engine::Ref<engine::SceneObject> _horizontalLine2;
    engine::Ref<engine::ScrollView> _ScrollView;
    engine::Ref<engine::Scrollbar> _ScrollbarVertical1;
    engine::Ref<engine::Scrollbar> _ScrollbarVertical2;
    engine::Ref<engine::Scrollbar> CheckBar2;
    engine::Ref<LangTextMesh> _contentLeft;
    engine::Ref<LangTextMesh> _contentRight;
    engine::Ref<ScrollSlider> _scrollSlider;
    engine::Ref<engine::SceneObject> _check2;
    engine::Ref<engine::RectTransform> _ContentLeft;
    engine::Ref<engine::RectTransform> _ContentRight;
    float wsSpeed = 2.0f;
    engine::Ref<engine::Button> _closeBtn;
};

/// Hides the read and page buttons that a puzzle panel makes for itself, until the template's own
/// events show them.
class HideReadBtn final : public engine::Component {
public:
    static void Describe(engine::Type<HideReadBtn>& type);

    void Show();
    void Hide();

private:
    void Start() override;

    engine::Ref<engine::Transform> Read;
    engine::Ref<engine::Transform> PreBtn;
    engine::Ref<engine::Transform> NextBtn;
};

/// A document in the level, such as a notice on a board, that a scene's call list opens in the
/// reader: `{target: ., method: Read, argument: <LittleGameCheckConfig id>}`.
class CheckDocument final : public engine::Component {
public:
    static void Describe(engine::Type<CheckDocument>& type);

    void Read(int checkId);
};

}  // namespace game
