/*
 * Turns a panel's key events into focus moves and selections on a navigation. `RouteKeys` installs
 * one handler on the panel; it offers each key to the lock's own function first and then to
 * `Route`, which applies the lock's settings. `Route` keeps no state between keys.
 */
#include "game/puzzles/kit/navigation_keys.h"

#include "game/core/input/key_event_data.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace game {

bool NavigationKeys::Route(UINavigation& navigation, const KeyEventData& key) const {
    // `repeats` lets held keys through here, but Trigger and Tab still insist on `Down` below, so
    // in effect it concerns Move alone.
    const bool pressed =
        key.KeyState == KeyState::Down || (repeats && key.KeyState == KeyState::Press);
    if (!pressed) {
        return false;
    }
    const auto start = [this] { return from ? from() : engine::Ref<UINavigationItem>(); };
    switch (key.KeyId) {
        case KeyType::Move:
            if (move == MoveFocus::Direction) {
                navigation.UseDirectionFocus(key.Value2);
                return true;
            }
            // A direction of (0, 1) has no sideways part, so it falls through to false; (-1, 0)
            // moves back.
            if (move == MoveFocus::NextLast && key.Value2.x != 0.0f) {
                if (key.Value2.x > 0.0f) {
                    navigation.SwitchNextFocus(start());
                } else {
                    navigation.SwitchLastFocus(start());
                }
                return true;
            }
            return false;
        case KeyType::Trigger:
            if (trigger == Select::None || key.KeyState != KeyState::Down) {
                return false;
            }
            navigation.SelectFocus(/*direct=*/trigger == Select::Direct);
            return true;
        case KeyType::Tab:
            if (!tab || key.KeyState != KeyState::Down) {
                return false;
            }
            navigation.SwitchNextFocus(start());
            return true;
        default:
            return false;
    }
}

void RouteKeys(LittleGamePanel& panel, engine::Ref<UINavigation> navigation, NavigationKeys keys,
               std::function<bool(const KeyEventData&)> own) {
    if (navigation) {
        navigation->SetKeysRouted(true);
    }
    // The handler owns copies of the settings and of `own`, so the caller's may go out of scope.
    panel.RegisterUIEvent([navigation, keys, own = std::move(own)](const KeyEventData& key) {
        if (own && own(key)) {
            return;
        }
        if (navigation) {
            keys.Route(*navigation, key);
        }
    });
}

}  // namespace game
