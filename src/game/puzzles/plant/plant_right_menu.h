#pragma once

#include <vector>

#include "game/ui/panels/pop_ui.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class GameBagPanel;
class NavigationButton;
class UINavigation;

/// The menu of a bag cell: equip it on the shortcut bar, take it off, or discard some of it.
class PlantRightMenu final : public PopUI {
public:
    // The menu's codes.
    static constexpr int kDiscardAll = 11;
    static constexpr int kDiscardCount = 12;
    static constexpr int kDiscardCancel = 13;
    static constexpr int kEquip = 21;
    static constexpr int kTakeOff = 22;
    static constexpr int kDiscard = 23;
    static constexpr int kFoodEquip = 31;
    static constexpr int kFoodTakeOff = 32;
    static constexpr int kFoodDiscard = 33;

    static void Describe(engine::Type<PlantRightMenu>& type);

    using PopUI::Close;

    void RightMenuClick(int code);
    void Open(bool food, bool equipped);
    /// Hides both menus.
    void Close();
    void CloseDiscard();
    void UpdateSlider();
    void SetDiscardMax(int count);
    int DiscardCount() const;
    bool IsOpen() const;
    /// The navigation of the menu that is shown, or null.
    engine::Ref<UINavigation> ShownNavigation() const;
    /// Moves the count to set down by that many, within what the cell holds.
    void StepDiscard(int by);

private:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::SceneObject> Button_Three;
    engine::Ref<engine::SceneObject> Button_Two;
    engine::Ref<engine::SceneObject> Button_Three1;
    engine::Ref<engine::SceneObject> Button_Three2;
    engine::Ref<engine::SceneObject> Button_Two1;
    engine::Ref<engine::SceneObject> Button_Two2;
    engine::Ref<engine::SceneObject> DiscardObject;
    std::vector<engine::Ref<NavigationButton>> UIthree;
    std::vector<engine::Ref<NavigationButton>> UItwo;
    std::vector<engine::Ref<NavigationButton>> UIdiscard;
    engine::Ref<engine::Slider> _discardSlider;
    engine::Ref<engine::Text> discardNumberTMP;
    engine::Ref<GameBagPanel> GBP;
};

}  // namespace game
