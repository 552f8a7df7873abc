/*
 * Fills the tabs and rows of the archives book and passes their button events on to handlers given
 * from outside. Awake connects to the NavigationButton on the same object, while Initialize
 * supplies the data and handlers, and the connected callbacks look the handlers up when an event
 * arrives. What is unlocked or new is asked of the shared ArchivesData each time, so a row keeps
 * no copy of it.
 */
#include "game/ui/archives/archives_panel_item.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/archive_configs.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/world/archives_data.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

// These must match ArchivesPanel::SelectType, which is private and can't be named here.
constexpr int kIconGrid = 2;
constexpr int kTreasureGrid = 3;

ArchivesData& Archives() {
    return GameManager::Instance().GetArchivesData();
}

}  // namespace

void ArchivesPanelTab::Describe(engine::Type<ArchivesPanelTab>& type) {
    type.Field("_new", &ArchivesPanelTab::_new).Field("_eye", &ArchivesPanelTab::_eye);
}

void ArchivesPanelTab::Initialize(int tabId, std::function<void()> onSelected) {
    _tabId = tabId;
    OnSelectedEvt = std::move(onSelected);
}

void ArchivesPanelTab::Awake() {
    BaseMono::Awake();
    // The lambda reads OnSelectedEvt when it fires, so Initialize may come after Awake; until then
    // a selection does nothing. Losing the selection is ignored.
    Owner().GetComponent<NavigationButton>()->OnSelectChangedEvt.Connect(*this, [this](bool on) {
        if (on && OnSelectedEvt) {
            OnSelectedEvt();
        }
    });
}

void ArchivesPanelItem::Describe(engine::Type<ArchivesPanelItem>& type) {
    type.Field("_new", &ArchivesPanelItem::_new)
        .Field("_eye", &ArchivesPanelItem::_eye)
        .Field("_new2", &ArchivesPanelItem::_new2)
        .Field("_name", &ArchivesPanelItem::_name)
        .Field("_image", &ArchivesPanelItem::_image);
}

void ArchivesPanelItem::Initialize(int selectType, std::shared_ptr<const ArchivesConfig> conf,
                                   Handler onSelect, Handler onFocus, bool eye) {
    _conf = std::move(conf);
    _onSelect = std::move(onSelect);
    _onFocus = std::move(onFocus);
    const bool unlocked = Archives().IsUnlockItem(_conf->id);
    if (selectType == kIconGrid || selectType == kTreasureGrid) {
        const auto icon = unlocked ? GameUtil::GetSprite(LangMgr::GetValue(_conf->icon)) : nullptr;
        _image->Owner().SetActive(bool(icon));
        if (icon) {
            _image->SetSprite(icon);
        }
    } else if (_name) {
        _name->SetText(unlocked ? LangMgr::GetValue(_conf->title) : "???");
    }
    if (_eye) {
        _eye->SetActive(eye);
    }
    UpdateState();
}

bool ArchivesPanelItem::IsNew() const {
    return Archives().IsNewItem(_conf->id);
}

bool ArchivesPanelItem::IsNew2() const {
    return Archives().IsNewItem2(_conf->id);
}

// The mark of the entry itself comes first: _new2 is looked at once IsNew is false, and not every
// row has one.
void ArchivesPanelItem::UpdateState() {
    if (IsNew()) {
        _new->SetActive(true);
        return;
    }
    _new->SetActive(false);
    if (_new2) {
        _new2->SetActive(IsNew2());
        engine::LogInfo("检测");
    }
}

void ArchivesPanelItem::Awake() {
    BaseMono::Awake();
    const engine::Ref<NavigationButton> button = Owner().GetComponent<NavigationButton>();
    button->OnSelectChangedEvt.Connect(*this, [this](bool on) {
        if (on) {
            OnSelected();
        }
    });
    // Focus is reported without touching the marks; they are cleared on selection.
    button->OnFocusChangedEvt.Connect(*this, [this](bool on) {
        if (on && _onFocus) {
            _onFocus(*this);
        }
    });
}

void ArchivesPanelItem::OnSelected() {
    if (!_conf) {
        return;
    }
    // Both calls come before UpdateState, which reads the marks back from the same data, and the
    // handler runs last, when the row is already up to date.
    Archives().CheckItem(_conf->id);
    Archives().CheckItem2(_conf->id);
    UpdateState();
    if (_onSelect) {
        _onSelect(*this);
    }
}

}  // namespace game
