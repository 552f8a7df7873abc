#pragma once

#include <memory>
#include <vector>

#include "engine/object/signal.h"
#include "game/core/base_mono.h"
#include "game/ui/panels/additive_ui.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class PhotoData;
struct PhotoConfig;

/// One negative of the strip, on a navigation button.
class BegativePanelItem final : public BaseMono {
public:
    static void Describe(engine::Type<BegativePanelItem>& type);

    void Initialize(int id);
    /// Follows the world's record of it.
    void UpdateIcon();

    int Id() const { return _id; }
    const std::shared_ptr<PhotoData>& Data() const { return _data; }
    const std::shared_ptr<const PhotoConfig>& Conf() const { return _conf; }

private:
    std::shared_ptr<PhotoData> _data;
    std::shared_ptr<const PhotoConfig> _conf;
    engine::Ref<engine::SceneObject> _new;
    engine::Ref<engine::SceneObject> _task;
    engine::Ref<engine::SceneObject> _fin;
    engine::Ref<engine::UiImage> _image;
    int _id = 0;
};

/// The strip of the negatives that the world holds, one slot for each photo of the table, from
/// which the player picks one to develop.
class BegativePanel final : public AdditiveUI {
public:
    static void Describe(engine::Type<BegativePanel>& type);

    BegativePanel() { AnimateWithStates(); }

    int Layer() const override { return 11; }

    /// With the photo that the player picks.
    engine::Signal<int> SelectPhotoCallback;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;

    void AddNegative(int id);
    void AddPlaceholder();
    void OnFocused(const BegativePanelItem& item);
    void OnSelected(const BegativePanelItem& item);

    engine::Ref<engine::SceneObject> _tips;
    engine::Ref<engine::SceneObject> _photoItem;
    engine::Ref<engine::SceneObject> _page1;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::SceneObject> _curTips;
    std::vector<engine::Ref<BegativePanelItem>> _items;
};

}  // namespace game
