#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/core/base_mono.h"
#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

class LangTextMesh;

/// The controls of one profile slot.
class SelectDataItem final : public BaseMono {
public:
    static void Describe(engine::Type<SelectDataItem>& type);

    const engine::Ref<engine::SceneObject>& Selected() const { return _selected; }
    const engine::Ref<engine::Button>& ClickBtn() const { return _clickBtn; }
    const engine::Ref<LangTextMesh>& Content() const { return _content; }
    const engine::Ref<engine::SceneObject>& Add() const { return _add; }
    const engine::Ref<engine::UiImage>& Cover() const { return _cover; }
    const engine::Ref<engine::Button>& DeleteBtn() const { return _deleteBtn; }

private:
    engine::Ref<engine::SceneObject> _selected;  ///< Marks the selected profile.
    engine::Ref<engine::Button> _clickBtn;
    engine::Ref<LangTextMesh> _content;
    engine::Ref<engine::SceneObject> _add;  ///< Marks an empty slot.
    engine::Ref<engine::UiImage> _cover;
    engine::Ref<engine::Button> _deleteBtn;
};

/// The save profiles as a row of covers: choosing a slot makes a profile there if it is empty and
/// selects it. The changes reach the file with the next write of all data.
class ProfileDataSelectPanel final : public PopUI {
public:
    static void Describe(engine::Type<ProfileDataSelectPanel>& type);

    void OnBtnClick(int index);
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;

    void DeleteSlot(int index);

    engine::Ref<engine::SceneObject> _item;
    engine::Ref<engine::SceneObject> _itemParent;
    std::vector<engine::Asset<engine::Sprite>> _dataCover;
    engine::Ref<engine::Button> _closeBtn;
    std::vector<engine::Ref<SelectDataItem>> _items;
};

}  // namespace game
