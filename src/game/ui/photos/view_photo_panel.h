#pragma once

#include <functional>

#include "game/scene/actions/action_list.h"
#include "game/ui/panels/pop_ui.h"
#include "game/world/photo_data.h"

namespace engine {
class CanvasGroup;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class KeyButton;

/// The card of a developed photo: keep it, or develop the negative again. The first time a photo
/// is seen, the card runs its sequence, which may open with a conversation.
class ViewPhotoPanel final : public PopUI {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Type<ViewPhotoPanel>& type);

    /// Shows the card of that level, or nothing for a level that has no card (logged).
    static engine::Ref<ViewPhotoPanel> ShowPhoto(Callback remakeCallback, Callback finishCallback,
                                                 int photoId, PhotoLevelEnum level);

    ViewPhotoPanel() { AnimateWithStates(); }

    MaskClickOperationType MaskClickOperation() const override {
        return MaskClickOperationType::None;
    }
    bool CanAutoClose() const override { return false; }

    void Initialize(int configId, PhotoLevelEnum level);
    bool IsError() const { return _action.IsError(); }

private:
    void Update() override;

    void WireButtons();
    bool ShowLevel(int configId, PhotoLevelEnum level);
    void RunFirstView(int configId);

    ActionList _action;
    engine::Ref<engine::Text> _desc;
    engine::Ref<engine::UiImage> _photo;
    engine::Ref<KeyButton> _remakeBtn;
    engine::Ref<KeyButton> _collectBtn;
    engine::Ref<engine::CanvasGroup> _Grid;
    Callback _remakeCallback;
    Callback _finishCallback;
};

}  // namespace game
