#pragma once

#include <string>

#include "game/core/base_mono.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/button_look.h"

namespace game {

/// A key's glyph, which follows the input mode and takes its sprite's size. A phone without a
/// sprite of its own hides it.
class InputModeImage final : public BaseMono {
public:
    using Glyph = engine::Asset<engine::Sprite>;

    static void Describe(engine::Type<InputModeImage>& type);

    void Refresh();

    /// Shows the second set, from the next `Refresh` on.
    bool UseMode2 = false;
    Glyph _keyboard2;
    Glyph _ps42;
    Glyph _xbox2;
    Glyph _mobile2;

private:
    void OnEnable() override;
    void OnDisable() override { RemoveGlobalEvent(); }

    engine::Ref<engine::UiImage> _target;
    Glyph _keyboard;
    Glyph _ps4;
    Glyph _xbox;
    Glyph _mobile;
};

/// Shows the one of its objects that belongs to the input mode. Modes may share an object.
class InputModeGameObject final : public BaseMono {
public:
    static void Describe(engine::Type<InputModeGameObject>& type);

private:
    void OnEnable() override;
    void OnDisable() override { RemoveGlobalEvent(); }
    void Refresh();

    engine::Ref<engine::SceneObject> _keyboard;
    engine::Ref<engine::SceneObject> _ps4;
    engine::Ref<engine::SceneObject> _xbox;
    engine::Ref<engine::SceneObject> _mobile;
};

/// Which sprite of the texts' sheet stands for the token "{ID}" in each input mode.
struct InputModeCodeSet {
    static void Describe(engine::Type<InputModeCodeSet>& type);

    int SpriteIndex(InputModeEnum mode) const;

    /// Replaces every "{token}" by its glyph for the present input mode: the first set of that ID
    /// gives it, and sprite 0 stands in if there is none.
    static std::string ReplaceToken(std::string text, std::string_view token,
                                    std::span<const InputModeCodeSet> sets);

    std::string ID;
    std::string Name;
    int _keyboard = 0;
    int _ps4 = 0;
    int _xbox = 0;
};

}  // namespace game
