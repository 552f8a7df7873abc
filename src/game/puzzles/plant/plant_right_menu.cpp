/*
 * Runs the pop-up menu of a bag cell and the discard controls that follow it. Button clicks arrive
 * as a number at RightMenuClick, which passes the work to the bag panel in GBP and then hides the
 * controls it was chosen from. Discarding part of a cell takes two steps: the first sets the upper
 * end of the slider from the cell, the second reads the slider and hands the count over. The
 * slider is the one store of that count, and the label is redrawn from it.
 */
#include "game/puzzles/plant/plant_right_menu.h"

#include <array>
#include <cmath>

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/puzzles/plant/game_bag_panel.h"
#include "game/puzzles/plant/item_cell_control.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void PlantRightMenu::Describe(engine::Type<PlantRightMenu>& type) {
    type.Base<PopUI>()
        .Field("Button_Three", &PlantRightMenu::Button_Three)
        .Field("Button_Two", &PlantRightMenu::Button_Two)
        .Field("Button_Three1", &PlantRightMenu::Button_Three1)
        .Field("Button_Three2", &PlantRightMenu::Button_Three2)
        .Field("Button_Two1", &PlantRightMenu::Button_Two1)
        .Field("Button_Two2", &PlantRightMenu::Button_Two2)
        .Field("DiscardObject", &PlantRightMenu::DiscardObject)
        .Field("UIthree", &PlantRightMenu::UIthree)
        .Field("UItwo", &PlantRightMenu::UItwo)
        .Field("UIdiscard", &PlantRightMenu::UIdiscard)
        .Field("_discardSlider", &PlantRightMenu::_discardSlider)
        .Field("discardNumberTMP", &PlantRightMenu::discardNumberTMP)
        .Field("GBP", &PlantRightMenu::GBP)
        .Method("RightMenuClick", &PlantRightMenu::RightMenuClick)
        .Method("Close", static_cast<void (PlantRightMenu::*)()>(&PlantRightMenu::Close))
        .Method("CloseDiscard", &PlantRightMenu::CloseDiscard)
        .Method("UpdateSlider", &PlantRightMenu::UpdateSlider);
}

void PlantRightMenu::Awake() {
    // Buttons and codes are paired by position and the shorter list ends the pairing, so four
    // buttons against three codes leave the fourth unconnected. A null button is skipped but still
    // uses up its code.
    const auto bind = [this](const std::vector<engine::Ref<NavigationButton>>& buttons,
                             std::span<const int> codes) {
        for (std::size_t i = 0; i < std::min(buttons.size(), codes.size()); ++i) {
            if (buttons[i]) {
                // Copied so that the handler keeps its own value once the loop and the temporary
                // array are gone.
                const int code = codes[i];
                buttons[i]->OnClickEvt.Connect(*this, [this, code] { RightMenuClick(code); });
            }
        }
    };
    // The fourth button of the food menu is for eating, which the game has no use for.
    bind(UIthree, std::array{kFoodEquip, kFoodTakeOff, kFoodDiscard});
    bind(UItwo, std::array{kEquip, kTakeOff, kDiscard});
    bind(UIdiscard, std::array{kDiscardAll, kDiscardCount, kDiscardCancel});
    if (_discardSlider) {
        _discardSlider->changed.Connect(*this, [this](float) { UpdateSlider(); });
    }
}

void PlantRightMenu::OnEnable() {
    AddGlobalEvent(
        EventList::GameKeyEvent, EventCallback::Of<KeyEventData>([this](const KeyEventData& key) {
            if (GameState::IsEnabledPlayerAndInput() && key.KeyId == KeyType::CloseRead &&
                GameInputManager::Instance().InputMode() == InputModeEnum::KeyboardMouse) {
                Close();
            }
        }));
}

void PlantRightMenu::RightMenuClick(int code) {
    if (!GBP) {
        return;
    }
    switch (code) {
        case kFoodEquip:
        case kEquip:
            GBP->OpenEquipMode();
            Close();
            break;
        case kFoodTakeOff:
        case kTakeOff:
            GBP->RemoveEquip(nullptr);
            Close();
            break;
        case kFoodDiscard:
        case kDiscard:
            GBP->OpenDiscardMode();
            // The upper end of the slider follows the cell: a cell of 7 gives a maximum of 7. The
            // Close below hides the two menus and leaves DiscardObject as it is.
            if (const auto cell = GBP->RightCell()) {
                SetDiscardMax(cell->CurItemNumber());
            }
            Close();
            break;
        case kDiscardAll:
            GBP->ToDiscard(-1);
            CloseDiscard();
            break;
        case kDiscardCount:
            // The count has to be read before CloseDiscard, which puts the slider back to 0.
            GBP->ToDiscard(DiscardCount());
            CloseDiscard();
            break;
        case kDiscardCancel:
            GBP->CloseDiscardMode();
            CloseDiscard();
            break;
        default:
            break;
    }
}

// The food flag picks the menu and the equipped flag picks one of its two alternatives: food and
// not equipped shows Button_Three with Button_Three1, and hides Button_Two and Button_Three2.
void PlantRightMenu::Open(bool food, bool equipped) {
    SetShown(Button_Three, food);
    SetShown(Button_Two, !food);
    SetShown(food ? Button_Three1 : Button_Two1, !equipped);
    SetShown(food ? Button_Three2 : Button_Two2, equipped);
}

void PlantRightMenu::Close() {
    SetShown(Button_Three, false);
    SetShown(Button_Two, false);
}

// Asks the menu objects themselves, so there is no separate flag to keep in step with them. The
// discard controls do not count as open.
bool PlantRightMenu::IsOpen() const {
    return (Button_Three && Button_Three->IsActiveSelf()) ||
           (Button_Two && Button_Two->IsActiveSelf());
}

engine::Ref<UINavigation> PlantRightMenu::ShownNavigation() const {
    for (const engine::Ref<engine::SceneObject>& menu : {Button_Three, Button_Two}) {
        if (menu && menu->IsActiveSelf()) {
            return menu->GetComponent<UINavigation>();
        }
    }
    return nullptr;
}

void PlantRightMenu::StepDiscard(int by) {
    if (_discardSlider) {
        _discardSlider->SetValue(_discardSlider->Value() + static_cast<float>(by));
        UpdateSlider();
    }
}

void PlantRightMenu::CloseDiscard() {
    if (discardNumberTMP) {
        discardNumberTMP->SetText("0");
    }
    if (_discardSlider) {
        // The label gets its 0 by hand above, as this silent set does not rely on the changed
        // handler to redraw it.
        _discardSlider->SetValueSilently(0.0f);
    }
    SetShown(DiscardObject, false);
}

void PlantRightMenu::UpdateSlider() {
    if (discardNumberTMP && _discardSlider) {
        discardNumberTMP->SetText(std::to_string(DiscardCount()));
    }
}

void PlantRightMenu::SetDiscardMax(int count) {
    if (_discardSlider) {
        _discardSlider->SetMax(static_cast<float>(count));
    }
}

// Fractions are dropped, so a slider at 3.9 counts as 3. The label and the discard both take the
// number from here and so agree. Without a slider the count is 0.
int PlantRightMenu::DiscardCount() const {
    return _discardSlider ? static_cast<int>(std::trunc(_discardSlider->Value())) : 0;
}

}  // namespace game
