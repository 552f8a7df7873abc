#pragma once

#include "game/ui/panels/additive_ui.h"

namespace engine {
class Animator;
class Text;
class UiImage;
}  // namespace engine

namespace game {

/// The timing bar that the timing devices share. Its light shows whether the role is working. All
/// of it is static: each call does nothing while there is no panel, except `ShowQTE`, which makes
/// one. A phone has no timing key, so there a tap anywhere below the HUD's buttons is one.
class QTEPanel final : public AdditiveUI {
public:
    static void Describe(engine::Type<QTEPanel>& type);

    QTEPanel() { AnimateWithStates(); }

    bool ShowOrHideDisableInput() const override { return false; }

    /// With a text id of 0 the info line is hidden. The bar starts empty.
    static void ShowQTE(int infoId);
    /// From 0 to 1.
    static void UpdateQTEProgress(float progress);
    static void HighLight();
    static void HideLight();
    static void OverLight();
    static void HideQteCancel();
    /// With its animation, at the end of which it is destroyed.
    static void HideQTE();

    /// The live one, or null.
    static engine::Ref<QTEPanel> Instance();

    engine::Ref<engine::SceneObject> InfoObject;
    engine::Ref<engine::SceneObject> CancelObject;

protected:
    void OnCreate() override;

private:
    static void PlayLight(std::string_view state);

    engine::Ref<engine::Animator> _light;
    engine::Ref<engine::UiImage> _line;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::SceneObject> _tapAnywhere;  ///< Shown on phones alone.
};

}  // namespace game
