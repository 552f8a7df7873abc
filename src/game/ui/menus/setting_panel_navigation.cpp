/*
 * Steers the settings panel by keys and pads. OnKey sorts each event into closing, moving or
 * pressing and hands it to one handler. Closing, vertical moves and presses first ask OpenedList
 * whether a list is active and, if so, act on that list instead of the root navigation. Whether a
 * list is open is not stored separately: it is read from the active flag of the list's object, so
 * showing or hiding that object changes where the next key goes.
 */
#include "engine/object/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/menus/setting_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/navigation_links.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"

namespace game {

namespace {

// Change of a volume slider for one horizontal move event: from 0.5, a move right asks for 0.6 and
// a move left for 0.4.
constexpr float kVolumeStep = 0.1f;

}  // namespace

// Lists

void SettingPanel::OpenList(const List& list) {
    if (!list) {
        return;
    }
    // The root gives up its focus first, so that the tab and a row of the list are not both
    // focused.
    _root->UnFocusItem();
    list->Owner().SetActive(true);
    FocusInUse(list);
}

// Looks for the first entry whose button belongs to this list, can be selected and stands for the
// value in use. Entries without a button are skipped, and isInUse is asked last, so only for
// buttons of this list. With no match the first item is focused.
void SettingPanel::FocusInUse(const List& list) {
    const auto inUse = std::ranges::find_if(_entries, [&](const auto& entry) {
        const auto& [button, isInUse] = entry;
        return button && button->Navigation() == list && button->CanSelect() && isInUse();
    });
    if (inUse != _entries.end()) {
        list->FocusItem(inUse->first);
    } else {
        list->FocusFirst();
    }
}

void SettingPanel::HideList(const List& list) {
    if (list) {
        list->UnFocusItem();
        list->Owner().SetActive(false);
    }
}

// Pairs each list with the tab that gets the focus back after it. If several lists were active,
// the earliest in this order would win.
std::optional<std::pair<SettingPanel::List, SettingPanel::Tab>> SettingPanel::OpenedList() const {
    for (const auto& [list, tab] : {std::pair(_resolutionRatioView, _screenResTab),
                                    {_languageView, _languageTab},
                                    {_frameView, _FrameResTab},
                                    {_missionView, _missionTab},
                                    {_gameModeView, _gameModeTab}}) {
        if (list && list->Owner().IsActiveSelf()) {
            return std::pair(list, tab);
        }
    }
    return std::nullopt;
}

// Keys

void SettingPanel::OnKey(const KeyEventData& key) {
    // The credits take every key while they are over the panel.
    if (makeRoleObject) {
        return;
    }
    // Moves act on Press as well as Down, while closing and triggering ask IsDown alone.
    const bool isMove = key.KeyId == KeyType::Move &&
                        (key.KeyState == KeyState::Down || key.KeyState == KeyState::Press);
    if (key.IsDown(KeyType::CloseSettingPanel)) {
        if (const auto opened = OpenedList()) {
            HideList(opened->first);
            _root->FocusItem(opened->second);
        } else {
            Close(true);
        }
    } else if (isMove && key.Value2.y != 0.0f) {
        // The vertical axis is tested first, so a diagonal such as (0.4, -1) moves only
        // vertically.
        OnVerticalMove(key.Value2.y);
    } else if (isMove && key.Value2.x != 0.0f) {
        OnHorizontalMove(key.Value2.x);
    } else if (key.IsDown(KeyType::Trigger)) {
        OnTrigger();
    }
}

// Builds the grid for the root navigation from the scene: each button's parent is a row, and the
// children with a UINavigationItem are its columns in child order. Buttons with the same parent
// add that row once, and a missing button adds none. The sound effect tab stands alone as the
// first row.
void SettingPanel::LinkButtonRows() {
    std::vector<std::vector<ManualNavigation::Item>> rows{{_soundEffectTab}};
    std::vector<engine::Ref<engine::SceneObject>> rowsSeen;
    for (const engine::Ref<NavigationButton>& button :
         {_operationTipsBtn, _makeRoleButton, _YSBtn, FPSControlBtn, _deleteArchiveBtn,
          _DeleteSDKBtn}) {
        const engine::Ref<engine::SceneObject> row = button ? button->Owner().Parent() : nullptr;
        if (!row || std::ranges::find(rowsSeen, row) != rowsSeen.end()) {
            continue;
        }
        rowsSeen.push_back(row);
        auto& items = rows.emplace_back();
        for (const auto& child : row->Children()) {
            if (const auto item = child->GetComponent<UINavigationItem>()) {
                items.push_back(item);
            }
        }
    }
    ManualNavigation::LinkRows(rows);
}

void SettingPanel::OnVerticalMove(float direction) {
    if (const auto opened = OpenedList()) {
        opened->first->UseDirectionFocus({0.0f, direction});
        return;
    }
    LinkButtonRows();
    _root->UseDirectionFocus({0.0f, direction});
    // Read after the move, because the groups below react to the tab that was reached, not the one
    // that was left.
    const auto focused = _root->CurrentFocusItem();
    for (const Tab& tab : {_missionTab, _fullScreenTab, _gameModeTab}) {
        if (focused == tab) {
            GroupOf(tab)->FocusSelect();
        }
    }
    if (focused == _screenResTab) {
        GroupOf(_screenResTab)->FocusFirst();
    }
}

void SettingPanel::OnHorizontalMove(float direction) {
    const bool right = direction > 0.0f;
    const auto focused = _root->CurrentFocusItem();
    if (focused == _musicTab || focused == _soundEffectTab) {
        const engine::Ref<engine::Slider>& slider =
            focused == _musicTab ? _musicSlider : _soundEffectSlider;
        slider->SetValue(slider->Value() + (right ? kVolumeStep : -kVolumeStep));
    } else if (focused == _missionTab) {
        StartRoutine(PlayFocusAnimation(right ? _missionRightFocus : _missionLeftFocus));
        // Once active, this list is what OpenedList finds, so the next vertical move or press goes
        // to it.
        _missionView->Owner().SetActive(true);
        FocusInUse(_missionView);
    } else if (focused == _fullScreenTab) {
        StartRoutine(PlayFocusAnimation(right ? _fullScreenRightFocus : _fullScreenLeftFocus));
        SwitchWindow();
    } else if (focused == _gameModeTab) {
        StartRoutine(PlayFocusAnimation(right ? _gameModeTabRightFocus : _gameModeTabLeftFocus));
        _gameModeView->Owner().SetActive(true);
        FocusInUse(_gameModeView);
    } else if (focused && !_navigations.contains(focused->GetInstanceId())) {
        // Sideways moves in the grid are for focused items whose id is not in _navigations; the
        // others stay put unless a branch above handles them.
        LinkButtonRows();
        _root->UseDirectionFocus({direction, 0.0f});
    }
}

void SettingPanel::OnTrigger() {
    if (const auto opened = OpenedList()) {
        // The pair was copied before the selection, so the tab is still known here even if
        // selecting hides the list.
        opened->first->SelectFocus(true);
        _root->FocusItem(opened->second);
        return;
    }
    const auto focused = _root->CurrentFocusItem();
    if (!focused) {
        return;
    }
    for (const Tab& tab :
         {_missionTab, _fullScreenTab, _gameModeTab, _screenResTab, _FrameResTab, _languageTab}) {
        if (focused == tab) {
            GroupOf(tab)->SelectFocus(true);
            return;
        }
    }
    // The sliders' rows have nothing to press; every other button presses itself.
    if (focused != _musicTab && focused != _soundEffectTab) {
        _root->SelectFocus(true);
    }
}

}  // namespace game
