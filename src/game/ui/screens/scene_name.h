#pragma once

#include "game/ui/panels/additive_ui.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

/// The title of a place, which shows and closes by itself.
class SceneName final : public AdditiveUI {
public:
    static void Describe(engine::Type<SceneName>& type);

    /// Shows a row of `SceneNameConfig`; null if there is none.
    static engine::Ref<SceneName> Show(int config);

    SceneName() { AnimateWithStates(); }

    bool ShowOrHideDisableInput() const override { return false; }

private:
    void OnShown() override;

    engine::Ref<engine::UiImage> _image;
    engine::Ref<engine::Text> _text;
};

/// Black bars above and below, for a cut scene.
class FilmMaskPanel final : public AdditiveUI {
public:
    static void ShowMask();
    static void HideMask();

    FilmMaskPanel() { AnimateWithStates(); }

    int Layer() const override { return 5; }
};

}  // namespace game
