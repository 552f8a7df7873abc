/*
 * Turns the photo table into a strip of slots, one per row: a working negative for a photo the
 * world holds, a blank for the rest. A negative derives its marks from its record in the current
 * world, and does so again on each show, as the record may have changed since the strip was built.
 * Focus on a negative writes its caption. A click either hands the id to `SelectPhotoCallback` and
 * closes the panel or, for a photo already at level Middle, leaves the panel open with a tip.
 */
#include "game/ui/photos/begative_panel.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/archive_configs.h"
#include "game/data/configs/config_mgr.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/archives_data.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

// Null when there is no current world, so callers test the result alone and not the world as well.
std::shared_ptr<PhotoData> WorldPhoto(int photoId) {
    const auto world = GameManager::Instance().CurrentWorld();
    return world ? world->GetPhotoData(photoId) : nullptr;
}

}  // namespace

void BegativePanelItem::Describe(engine::Type<BegativePanelItem>& type) {
    type.Field("_new", &BegativePanelItem::_new)
        .Field("_task", &BegativePanelItem::_task)
        .Field("_fin", &BegativePanelItem::_fin)
        .Field("_image", &BegativePanelItem::_image);
}

// Copes with a missing row or record: without a row the template's picture stays, and later uses
// of `_conf` and `_data` test for null.
void BegativePanelItem::Initialize(int id) {
    _id = id;
    _conf = ConfigMgr::Instance().GetConfig<PhotoConfig>(id);
    _data = WorldPhoto(id);
    if (_conf) {
        _image->SetSprite(GameUtil::GetSprite(_conf->negative));
    }
    // Selecting a negative is what ends its "new" state. The flag is cleared before the icons are
    // redrawn, because UpdateIcon reads it back from the record.
    Owner().GetComponent<NavigationButton>()->OnSelectChangedEvt.Connect(*this, [this](bool on) {
        if (on && _data) {
            _data->SetIsNew(false);
            UpdateIcon();
        }
    });
    UpdateIcon();
}

// Fetches the record anew instead of trusting the one kept from Initialize. No record counts as
// level Invalid, so a quest photo without one shows `_task`; at Middle it shows `_fin` instead,
// and at Low or High neither.
void BegativePanelItem::UpdateIcon() {
    _data = WorldPhoto(_id);
    const PhotoLevelEnum level = _data ? _data->Level() : PhotoLevelEnum::Invalid;
    _task->SetActive(_conf && _conf->is_quest && level == PhotoLevelEnum::Invalid);
    _fin->SetActive(level == PhotoLevelEnum::Middle);
    _new->SetActive(_data && _data->IsNew());
}

void BegativePanel::Describe(engine::Type<BegativePanel>& type) {
    type.Base<AdditiveUI>()
        .Field("_tips", &BegativePanel::_tips)
        .Field("_photoItem", &BegativePanel::_photoItem)
        .Field("_page1", &BegativePanel::_page1)
        .Field("_info", &BegativePanel::_info);
}

void BegativePanel::OnCreate() {
    AdditiveUI::OnCreate();
    const auto world = GameManager::Instance().CurrentWorld();
    for (const auto& photo : ConfigMgr::Instance().GetAllConfig<PhotoConfig>()) {
        // Without a world the whole strip is placeholders.
        if (world && world->HasPhoto(photo->id)) {
            AddNegative(photo->id);
        } else {
            AddPlaceholder();
        }
    }
}

void BegativePanel::AddNegative(int id) {
    engine::SceneObject& copy = engine::Instantiate(*_photoItem, _page1);
    copy.SetActive(true);
    const engine::Ref<BegativePanelItem> item = copy.GetComponent<BegativePanelItem>();
    item->Initialize(id);
    _items.push_back(item);
    const engine::Ref<NavigationButton> button = copy.GetComponent<NavigationButton>();
    // Both handlers capture the item as a Ref and test it before use, since they may run after the
    // item has gone.
    button->OnFocusChangedEvt.Connect(*this, [this, item](bool on) {
        if (on && item) {
            OnFocused(*item);
        }
    });
    button->OnClickEvt.Connect(*this, [this, item] {
        if (item) {
            OnSelected(*item);
        }
    });
}

void BegativePanel::AddPlaceholder() {
    // An empty slot of a negative's size keeps every photo in its place on the strip.
    engine::SceneObject& slot = engine::CreateObject("Empty", _page1);
    slot.AddComponent<engine::RectTransform>().SetSize(
        engine::RectTransform::Of(*_photoItem).Size());
}

void BegativePanel::OnEnable() {
    AdditiveUI::OnEnable();
    RegisterUIEvent([this](const KeyEventData& key) {
        if (key.IsDown(KeyType::Tab)) {
            Owner().GetComponent<UINavigation>()->UseDirectionFocus({1.0f, 0.0f});
        }
    });
}

void BegativePanel::OnShow() {
    for (const engine::Ref<BegativePanelItem>& item : _items) {
        item->UpdateIcon();
    }
    AdditiveUI::OnShow();
}

void BegativePanel::OnFocused(const BegativePanelItem& item) {
    // The caption depends on development: a record at Low gives `title`, while no record or one at
    // Invalid gives `title_unlock`.
    const bool developed = item.Data() && item.Data()->Level() != PhotoLevelEnum::Invalid;
    if (item.Conf()) {
        _info->SetText(
            LangMgr::GetValue(developed ? item.Conf()->title : item.Conf()->title_unlock));
    }
}

void BegativePanel::OnSelected(const BegativePanelItem& item) {
    const bool perfect = item.Data() && item.Data()->Level() == PhotoLevelEnum::Middle;
    if (!perfect) {
        // Listeners get the id before the panel starts to close.
        SelectPhotoCallback.Emit(item.Id());
        Close(true);
        return;
    }
    // Reached on each click on a finished photo; the key carries the id, so photo 7 is recorded as
    // "照片7".
    GameManager::Instance().GetArchivesData().AddTureState(fmt::format("照片{}", item.Id()), 1);
    // The tip is kept in `_curTips`, so repeated clicks don't stack copies of it.
    if (!_curTips) {
        _curTips = engine::Instantiate(*_tips, Owner());
        _curTips->SetActive(true);
    }
    Log::Info("当前照片已经洗的完美了.", this);
}

}  // namespace game
