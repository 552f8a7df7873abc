#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/ui/keys/input_mode_glyphs.h"
#include "game/ui/panels/additive_ui.h"

namespace engine {
class Sprite;
class Template;
class Text;
class UiImage;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class KeyButton;

/// The loading screen: a picture, a tip and a role's icon.
class LoadingTips final : public AdditiveUI {
public:
    /// Which of the role icons to show.
    // clang-format off
    enum class RoleVisibleState {
        Role_01, Role_02, Role_03, Role_04, Role_05, Role_06, Role_07, Role_08, Role_09,
        Role_10, Role_11, Role_12, Role_13, Role_14, Role_15, Role_16, Role_17, Role_18,
    };
    // clang-format on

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

void DescribeEnum(engine::Enum<LoadingTips::RoleVisibleState>& type);

}  // namespace game
