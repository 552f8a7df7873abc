#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/base_mono.h"
#include "game/data/records/save_hooks.h"
#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace game {

class NavigationButton;

/// One slot of the load list: a save's place, thumbnail and time. Choosing it loads the save.
class DataSelectPanelItem final : public BaseMono {
public:
    static void Describe(engine::Type<DataSelectPanelItem>& type);

    /// What a slot calls a save made there.
    static std::string TitleOf(int savePoint);

    /// Shows that automatic save. The record stays shared with the game's list.
    void SetWorld(CommonDataPtr world);
    /// Empties the slot.
    void Reset();

private:
    void Awake() override;
    void OnDestroy() override;

    void ShowName(int savePoint);
    void ShowPhoto(const CommonData& world);
    void ShowTime(const CommonData& world);
    void Load();

    engine::Ref<NavigationButton> _clickBtn;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _time;
    engine::Ref<engine::RawImage> _photo;
    CommonDataPtr _curWorld;
    std::shared_ptr<engine::Texture> _tex;  ///< The thumbnail's; the slot's own.
};

/// The load list: the selected profile's newest automatic saves, newest first.
class DataSelectPanel final : public PopUI {
public:
    static void Describe(engine::Type<DataSelectPanel>& type);

    DataSelectPanel() { AnimateWithStates(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;

    std::vector<engine::Ref<DataSelectPanelItem>> _manualSaveItem;
    engine::Ref<DataSelectPanelItem> _autoSaveItem;  ///< The list never fills it.
    engine::Ref<engine::Button> _closeBtn;
};

}  // namespace game
