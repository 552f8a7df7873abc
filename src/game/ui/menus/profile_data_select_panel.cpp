/*
 * Shows one slot for each cover in _dataCover and lets the player choose, create or delete the
 * profile behind it. OnCreate copies the item template once per cover, so a slot's place in _items
 * is also its profile index, which the click and delete handlers pass on. They change ProfileData
 * and then call Refresh, which reads the profiles anew and decides what a slot shows. The panel
 * keeps no profile state of its own.
 */
#include "game/ui/menus/profile_data_select_panel.h"

#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/input/key_event_data.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/menus/focused_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {
namespace {

// Takes a scene object, which is switched itself, or a component, which is switched through its
// owner. A missing part is skipped, so Refresh works for a slot that lacks one.
void SetShown(const auto& part, bool shown) {
    if (!part) {
        return;
    }
    if constexpr (std::is_same_v<std::decay_t<decltype(part)>, engine::Ref<engine::SceneObject>>) {
        part->SetActive(shown);
    } else {
        part->Owner().SetActive(shown);
    }
}

}  // namespace

void SelectDataItem::Describe(engine::Type<SelectDataItem>& type) {
    type.Field("_selected", &SelectDataItem::_selected)
        .Field("_clickBtn", &SelectDataItem::_clickBtn)
        .Field("_content", &SelectDataItem::_content)
        .Field("_add", &SelectDataItem::_add)
        .Field("_cover", &SelectDataItem::_cover)
        .Field("_deleteBtn", &SelectDataItem::_deleteBtn);
}

void ProfileDataSelectPanel::Describe(engine::Type<ProfileDataSelectPanel>& type) {
    type.Base<PopUI>()
        .Field("_item", &ProfileDataSelectPanel::_item)
        .Field("_itemParent", &ProfileDataSelectPanel::_itemParent)
        .Field("_dataCover", &ProfileDataSelectPanel::_dataCover)
        .Field("_closeBtn", &ProfileDataSelectPanel::_closeBtn)
        .Method("Refresh", &ProfileDataSelectPanel::Refresh);
}

void ProfileDataSelectPanel::OnBtnClick(int index) {
    ProfileData& profiles = ProfileData::Instance();
    // An empty slot gets its profile first, because the selection that follows needs one to refer
    // to.
    if (profiles.IsEmptyByIndex(index)) {
        profiles.CreateProfile(index);
    }
    profiles.SelectByIndex(index);
    Refresh();
}

void ProfileDataSelectPanel::DeleteSlot(int index) {
    ProfileData& profiles = ProfileData::Instance();
    // The selected id and the profile are both fetched before the deletion, since the slot no
    // longer gives them afterwards. With slot 2 selected, deleting slot 0 leaves the selection
    // alone, while deleting slot 2 calls SelectFirst.
    const int selected = profiles.SelectId();
    const CommonDataPtr deleted = profiles.FindProfileByIndex(index);
    profiles.DeleteProfileByIndex(index);
    if (deleted && deleted->GetInt(ProfileData::ID) == selected) {
        profiles.SelectFirst();
    }
    Refresh();
}

void ProfileDataSelectPanel::Refresh() {
    const ProfileData& profiles = ProfileData::Instance();
    for (int i = 0; i < std::ssize(_items); ++i) {
        const engine::Ref<SelectDataItem>& slot = _items[i];
        if (!slot) {
            continue;
        }
        const CommonDataPtr profile = profiles.FindProfileByIndex(i);
        // The profile is tested first, so an empty slot is never marked as selected.
        SetShown(slot->Selected(),
                 profile && profile->GetInt(ProfileData::ID) == profiles.SelectId());
        SetShown(slot->Add(), !profile);
        SetShown(slot->Cover(), profile != nullptr);
        SetShown(slot->DeleteBtn(), profile != nullptr);
    }
}

void ProfileDataSelectPanel::OnCreate() {
    PopUI::OnCreate();
    for (int i = 0; i < std::ssize(_dataCover); ++i) {
        engine::SceneObject& copy = engine::Instantiate(*_item, _itemParent);
        copy.SetName(fmt::format("{}{}", _item->Name(), i + 1));
        copy.SetActive(true);
        const engine::Ref<SelectDataItem> slot = copy.GetComponent<SelectDataItem>();
        if (slot->Cover()) {
            slot->Cover()->SetSprite(_dataCover[i]);
        }
        // The index is captured by value, so each handler keeps its own slot's number after the
        // loop has moved on.
        slot->ClickBtn()->clicked.Connect(*this, [this, i] { OnBtnClick(i); });
        slot->DeleteBtn()->clicked.Connect(*this, [this, i] { DeleteSlot(i); });
        _items.push_back(slot);
    }
    // The players close it as they close the other menus.
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] { Close(true); });
    }
}

void ProfileDataSelectPanel::OnEnable() {
    RegisterUIEvent([this](const KeyEventData& key) {
        if (key.IsDown(KeyType::CloseExitMenu)) {
            Close(true);
        } else if (key.IsDown(KeyType::Trigger)) {
            PressFocusedButton(Owner().GetComponent<UINavigation>());
        }
    });
}

void ProfileDataSelectPanel::OnShow() {
    PopUI::OnShow();
    Refresh();
}

}  // namespace game
