/*
 * Draws the push-box HUD and turns a press of the switch key or button into a change of role. Both
 * presses end in RunSwitch, which holds input, plays the portraits, has the controller move the
 * focus and then rebuilds the item icons. The controller owns the focus and the permission to
 * switch; the panel asks for them each time and keeps no copy. Its event listeners live only while
 * its object is enabled.
 */
#include "game/mechanisms/pushbox/push_box_main_panel.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/canvas_group.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

// Seconds for which input stays held after a switch.
constexpr float kSwitchLock = 0.5f;

// No controller counts as not allowed.
bool IsSwitchAllowed() {
    const auto controller = PushBoxController::Instance();
    return controller && controller->IsEnableSwitch();
}

}  // namespace

void PushBoxMainPanel::Describe(engine::Type<PushBoxMainPanel>& type) {
    using Self = PushBoxMainPanel;
    type.Base<AdditiveUI>()
        .Field("_animators", &Self::_animators)
        .Field("_switchBtn", &Self::_switchBtn)
        .Field("_switchMain", &Self::_switchMain)
        .Field("_itemParent", &Self::_itemParent)
        .Field("_itemMain", &Self::_itemMain)
        .Field("GameControlUI_1", &Self::GameControlUI_1)
        .Field("GameControlUI_2", &Self::GameControlUI_2)
        .Field("GameControlUI_All", &Self::GameControlUI_All)
        .Method("Switch", &Self::Switch)
        .Method("EnableSwitch", &Self::EnableSwitch)
        .Method("SwitchUI2", &Self::SwitchUI2)
        .Method("RefreshItem", &Self::RefreshItem);
}

void PushBoxMainPanel::OnCreate() {
    AdditiveUI::OnCreate();
    _group = Owner().GetComponent<engine::CanvasGroup>();
    // Hidden until EnableSwitch, which OnShow or the controller calls once switching is allowed.
    if (_switchMain) {
        _switchMain->SetActive(false);
    }
    if (GameControlUI_All && GameUtil::IsMobile()) {
        GameControlUI_All->SetActive(false);
    }
    if (_switchBtn) {
        _switchBtn->clicked.Connect(*this, [this] {
            // Tested on each press rather than when connecting, since the option can change while
            // the panel is up.
            if (IsSwitchAllowed()) {
                Switch();
            }
        });
    }
}

void PushBoxMainPanel::OnShow() {
    AdditiveUI::OnShow();
    if (IsSwitchAllowed()) {
        EnableSwitch();
    }
}

// The freeze challenge switches the panel's object off, and an inactive listener loses its
// subscriptions: these come back with the object.
void PushBoxMainPanel::OnEnable() {
    AdditiveUI::OnEnable();
    _listeners = {
        AddGlobalEvent(EventList::GameKeyEvent, EventCallback::Of<KeyEventData>(
                                                    [this](const auto& key) { OnGameKey(key); })),
        AddGlobalEvent(EventList::UpdatePushBoxItem, [this] { RefreshItem(); }),
    };
}

void PushBoxMainPanel::OnDisable() {
    // The exchange empties the member first, so a second call finds no listener to remove twice.
    for (const int listener : std::exchange(_listeners, {})) {
        RemoveGlobalEvent(listener);
    }
    AdditiveUI::OnDisable();
}

// The archives and the puzzles open on a layer under this one: while a pop-up is up, the HUD steps
// aside rather than lie across it.
void PushBoxMainPanel::Update() {
    // Without a canvas group the panel stays visible under pop-ups.
    if (!_group) {
        return;
    }
    const bool clear = !GameUI::HasPopUI();
    // The panel is made transparent, not inactive: an inactive object would lose its key listener
    // and the Update that brings it back. Pointer input is turned off as well, so that the unseen
    // button takes no clicks.
    _group->SetAlpha(clear ? 1.0f : 0.0f);
    _group->SetTakesPointer(clear);
}

void PushBoxMainPanel::OnGameKey(const KeyEventData& key) {
    // The key also respects the player gate, which the button does not ask about.
    if (key.IsDown(KeyType::SwitchRole) && GameState::IsEnabledPlayer() && IsSwitchAllowed()) {
        Switch();
    }
}

void PushBoxMainPanel::Switch() {
    StartRoutine(RunSwitch());
}

engine::Routine PushBoxMainPanel::RunSwitch() {
    // Given back also when the panel goes before the time is up.
    const engine::ScopeExit hold = GameState::HoldInput(*this);
    const auto controller = PushBoxController::Instance();
    // Read before SwitchPlayer changes the answer. The portraits play the role being switched to:
    // with _p1 focused, the state is "p2".
    const bool wasP1 = controller && controller->IsP1();
    for (const engine::Ref<engine::Animator>& animator : _animators) {
        if (animator) {
            animator->Play(wasP1 ? "p2" : "p1");
        }
    }
    if (controller) {
        controller->SwitchPlayer();
    }
    // Must follow the switch, so that the bar shows the items of the role that now has the focus.
    RefreshItem();
    // The wait comes last: the focus changes at once, and only the hold on input lasts the half
    // second.
    co_await engine::WaitSeconds(kSwitchLock);
}

void PushBoxMainPanel::EnableSwitch() {
    if (_switchMain) {
        _switchMain->SetActive(true);
    }
}

void PushBoxMainPanel::SwitchUI2() {
    if (GameControlUI_1) {
        GameControlUI_1->SetActive(false);
    }
    if (GameControlUI_2) {
        GameControlUI_2->SetActive(true);
    }
}

void PushBoxMainPanel::RefreshItem() {
    // The bar is rebuilt from nothing, so repeated calls do not pile up icons.
    for (const engine::Ref<engine::SceneObject>& icon : std::exchange(_items, {})) {
        engine::Destroy(icon);
    }
    if (const auto role = PlayerController::Instance(); role && _itemParent) {
        for (const auto& item : role->Items()) {
            if (const auto icon = GameUtil::CreatePrefab(item->path, &_itemParent->Owner())) {
                _items.push_back(icon);
            }
        }
    }
    if (_itemMain) {
        // Counts icons, not items: three items of which one prefab fails leave two icons and a
        // visible bar. With no role or no icon the bar is hidden.
        _itemMain->SetActive(!_items.empty());
    }
}

}  // namespace game
