#pragma once

#include <functional>

#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace game {

/// The card of an item that the player has just got.
class ItemTipsPanel final : public PopUI {
public:
    static void Describe(engine::Type<ItemTipsPanel>& type);

    /// `hideCallback` is called once the card has gone. An id without a row changes nothing on it.
    static void ShowItem(int itemId, std::function<void()> hideCallback = {});

    ItemTipsPanel() { AnimateWithStates(); }

    bool UseMask() const override { return false; }
    int Layer() const override { return 15; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnHidden() override;

    void Fill(int itemId);

    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::Button> _mask;
    engine::Ref<engine::Button> _closeBtn;
    std::function<void()> _hideCallback;
};

}  // namespace game
