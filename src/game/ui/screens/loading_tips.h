#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/ui/keys/input_mode_glyphs.h"
#include "game/ui/panels/additive_ui.h"
#include "game/world/travel/role_visible_state.h"

namespace engine {
class Sprite;
class Template;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class KeyButton;

/// The loading screen: a picture, a tip and a role's icon.
class LoadingTips final : public AdditiveUI {
public:
    static void Describe(engine::Type<LoadingTips>& type);

    LoadingTips() { AnimateWithStates(); }

    int Layer() const override { return 30; }

    /// A role that has no icon is logged, and the default one stays.
    void SetRole(RoleVisibleState state);

    /// Shows a row of `LoadingConfig`. Without `isAllowNext` the player must ask to go on.
    void SetConfig(int loadingConfig, bool isAllowNext);

    /// Ends when the screen begins to close, or is gone.
    engine::Routine Wait();

private:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;

    std::string WithGlyph(std::string tip) const;
    engine::Routine OpenNextButton();
    void GoOn(bool useAnimation);

    std::vector<engine::Asset<engine::Sprite>> _sprites;
    std::vector<int> _tips;
    std::vector<engine::Asset<engine::Template>> _icons;
    engine::Ref<engine::UiImage> _bg;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::SceneObject> _parent;
    engine::Ref<engine::SceneObject> _default;
    engine::Ref<KeyButton> _eButton;
    std::vector<InputModeCodeSet> _inputSet;

    bool AllowNext = true;    ///< It closes by itself.
    float _allowTime = 0.0f;  ///< Reaches 1 when the continue button has faded in.
    bool IsNext = false;      ///< The player has gone on.
    std::string InitText;     ///< What the template's label said.
};

}  // namespace game
