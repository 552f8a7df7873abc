#pragma once

#include "game/core/base_mono.h"

namespace engine {
class Animator;
class Text;
class UiImage;
}  // namespace engine

namespace game {

/// A timing bar of a level's own, with the lights of the shared one. Its fill eases towards the
/// value that it is given. Level templates call it.
class ProgressBar final : public BaseMono {
public:
    static void Describe(engine::Type<ProgressBar>& type);

    void UpdateQTEProgress(float progress) { _targetValue = progress; }
    void HighLight();
    void HideLight();
    void OverLight();
    void Show();
    void Hide();

private:
    void Update() override;

    engine::Ref<engine::Animator> _light;
    engine::Ref<engine::Animator> _light2;
    engine::Ref<engine::UiImage> _line;
    engine::Ref<engine::Text> _info;  ///< Not written by the bar.
    float _targetValue = 0.0f;
};

}  // namespace game
