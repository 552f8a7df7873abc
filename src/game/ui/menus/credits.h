#pragma once

#include "engine/math/vector.h"
#include "game/core/base_mono.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Scrollbar;
class ScrollView;
}  // namespace engine

namespace game {

struct KeyEventData;

/// The scrolling credits that the options lay over themselves. It is no panel of `GameUI`: it
/// lives under a layer's canvas until it destroys itself.
class ProductionStaffPanel final : public BaseMono {
public:
    static void Describe(engine::Type<ProductionStaffPanel>& type);

    /// With or without an animation, it plays its "close" and then goes.
    void Close(bool useAnimation);
    /// The bar's value becomes the view's vertical position.
    void UpdateScrollValue(float value);
    /// The view's moves change nothing.
    void UpdateSliderValue(engine::Vec2 position);

    engine::Ref<engine::Scrollbar> sliderbar;
    float UpDown = 0.0f;  ///< 1 scrolls up, -1 down.

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnKey(const KeyEventData& key);
    engine::Routine StartAtTop();
    engine::Routine RunClose();

    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::ScrollView> _view;
    bool _isClosing = false;
    bool _coversHints = false;
};

/// Gives the credits' content the height that its language's layout needs.
class ProductionStaffFontControl final : public engine::Component {
public:
    static void Describe(engine::Type<ProductionStaffFontControl>& type);

    void Refresh();

private:
    void Start() override { Refresh(); }

    engine::Ref<engine::RectTransform> _target;
};

}  // namespace game
