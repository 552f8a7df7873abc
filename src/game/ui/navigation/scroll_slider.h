#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Scrollbar;
}

namespace game {

/// Keeps the scroll view on its object and a bar in step. The template wires the view's
/// `onScrolled` to `UpdateSliderValue`, and the bar's `onChanged` to `UpdateScrollValue`.
class ScrollSlider final : public engine::Component {
public:
    static void Describe(engine::Type<ScrollSlider>& type);

    void UpdateSliderValue(engine::Vec2 position);
    void UpdateScrollValue(float value);

    engine::Ref<engine::Scrollbar> sliderbar;
    /// With `IsCheck`, the bar and the two objects below show exactly while this one is active.
    engine::Ref<engine::SceneObject> Check;
    engine::Ref<engine::SceneObject> Line2Vertical;
    engine::Ref<engine::SceneObject> Operation;
    bool IsCheck = true;

private:
    void Update() override;
};

}  // namespace game
