/*
 * Builds a fixed row of item slots once and refills it from the leading role's inventory whenever
 * the panel is shown. `_callback` decides what a press on a slot does: while it is empty the items
 * can only be read about, and once `UseItem` has set it a press may answer the request.
 * `DoItemAction` answers with the item and `Decline` with (false, 0); both empty the field before
 * they call, which keeps it to one answer for each request. Focus and texts are set in `OnShow`,
 * the links between rows in `OnShown`.
 */
#include "game/ui/items/item_tab_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/core/role_ids.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/actors/dialog_actor_config.h"
#include "game/entities/components/inventory_component.h"
#include "game/entities/role_controller.h"
#include "game/puzzles/plant/game_bag_panel.h"
#include "game/scene/scene_info.h"
#include "game/ui/items/item_tab_panel_icon_item.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/navigation_links.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/scene_games/scene_game_save_manager.h"

namespace game {
namespace {

constexpr std::string_view kTabPanel = "TabPanel";
constexpr int kAskSaveExitText = 1010121;
constexpr int kAskExitText = 1010118;

/// As the dialogues name that role.
std::string RoleName(int entityId) {
    // Without the config or an entry for the role the name is an empty string, which `ShowWhose`
    // passes on like any other.
    const engine::Ref<DialogActorConfig> actors = DialogActorConfig::Instance();
    const DialogActorConfig::ActorData* actor = actors ? actors->FindHeadData(entityId) : nullptr;
    return actor ? LangMgr::GetValue(actor->HeadName()) : std::string();
}

}  // namespace

void ItemTabPanel::Describe(engine::Type<ItemTabPanel>& type) {
    type.Base<PopUI>()
        .Field("_iconPrefab", &ItemTabPanel::_iconPrefab)
        .Field("_itemParent", &ItemTabPanel::_itemParent)
        .Field("_title", &ItemTabPanel::_title)
        .Field("_content", &ItemTabPanel::_content)
        .Field("_titleParent", &ItemTabPanel::_titleParent)
        .Field("_clickLayer", &ItemTabPanel::_clickLayer)
        .Field("_closeBtn", &ItemTabPanel::_closeBtn)
        .Field("_settingBtn", &ItemTabPanel::_settingBtn)
        .Field("_archivesBtn", &ItemTabPanel::_archivesBtn)
        .Field("_recordBtn", &ItemTabPanel::_recordBtn)
        .Field("_loadBtn", &ItemTabPanel::_loadBtn)
        .Field("_saveExitBtn", &ItemTabPanel::_saveExitBtn)
        .Field("_sceneName", &ItemTabPanel::_sceneName)
        .Field("_owner", &ItemTabPanel::_owner)
        .Field("_useHint", &ItemTabPanel::_useHint);
}

void ItemTabPanel::UseItem(std::vector<int> needItemId, Callback callback, bool consume) {
    const engine::Ref<ItemTabPanel> picker = GameUI::Show<ItemTabPanel>();
    if (!picker) {
        Log::Error("道具面板不存在: ItemTabPanel");
        if (callback) {
            // Here the callback runs before `UseItem` returns, so a requester must be ready for
            // its answer by the time it calls.
            callback(false, 0);
        }
        return;
    }
    // The request that this one replaces is answered, so that its requester does not wait on.
    picker->Decline();
    // Stored only after `Decline`, which would otherwise answer the new request at once with
    // (false, 0).
    picker->_needItemId = std::move(needItemId);
    picker->_callback = std::move(callback);
    picker->_consume = consume;
}

void ItemTabPanel::ShowTab(KeyType key) {
    // Tab and a pad's select button open the plant game's bag; on a phone, whose bar has a button
    // of its own for the bag, the satchel keeps the menu.
    const engine::Ref<GameBagPanel> bag = engine::FindComponent<GameBagPanel>();
    // When this is true and the key is `ShowQuest`, neither branch below runs: the key is left to
    // the bag and no menu is shown. `ShowExitMenu` steps an open bag back, and opens the menu if
    // the bag is closed or there is none.
    const bool bagTakesKey = key == KeyType::ShowQuest && bag && !GameUtil::IsMobile();
    if (bag && key == KeyType::ShowExitMenu && bag->State() != GameBagPanel::BagState::Close) {
        // The menu key first puts away what the bag has out, as it does a pop-up's.
        bag->StepBack();
    } else if (!bagTakesKey) {
        GameUI::Show(kTabPanel);
    }
}

void ItemTabPanel::OnCreate() {
    PopUI::OnCreate();
    ConnectButtons();
    MakeSlots();
}

void ItemTabPanel::ConnectButtons() {
    _clickLayer->clicked.Connect(*this, [this] { Hide(); });
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] { Hide(); });
    }
    // The click handler keeps only a `string_view`, so a name passed here must outlive the panel.
    // The string literals below do; a temporary string would not.
    const auto opens = [this](const engine::Ref<NavigationButton>& button, std::string_view panel) {
        if (button) {
            button->OnClickEvt.Connect(*this, [panel] { GameUI::Show(panel); });
        }
    };
    opens(_settingBtn, "SettingPanel");
    opens(_archivesBtn, "ArchivesPanel");
    opens(_recordBtn, "DialogueRecordPanel");
    opens(_loadBtn, "DataSelectPanel");
    if (_saveExitBtn) {
        _saveExitBtn->OnClickEvt.Connect(*this, [this] { SaveExit(); });
    }
}

// Adds to `_items` without emptying it, so it must run once for a panel. `RefreshItemTab` takes
// `_items.front()` unchecked, which needs `kSlotCount` to be at least 1.
void ItemTabPanel::MakeSlots() {
    for (int i = 0; i < kSlotCount; ++i) {
        engine::SceneObject& copy = engine::Instantiate(*_iconPrefab, _itemParent);
        const engine::Ref<ItemTabPanelIconItem> slot = copy.GetComponent<ItemTabPanelIconItem>();
        // A slot stays unselectable until `SetItem` finds a row for its item.
        slot->SetCanSelect(false);
        slot->OnFocusEvt.Connect(*this, [this](int id) { UpdateItemState(id); });
        slot->OnSelectEvt.Connect(*this, [this](int id, engine::Ref<ItemTabPanelIconItem> item) {
            DoItemAction(id, item);
        });
        _items.push_back(slot);
        copy.SetActive(true);
    }
}

void ItemTabPanel::OnEnable() {
    PopUI::OnEnable();
    RegisterUIEvent([this](const KeyEventData& key) {
        if (key.IsDown(KeyType::ShowArchive)) {
            GameUI::Show("ArchivesPanel");
        } else if (key.IsDown(KeyType::CloseQuest)) {
            Hide();
        }
    });
    // After the texts' own refresh, which knows nothing of the names in them.
    AddGlobalEvent(EventList::OnLanguageChanged, [this] { ShowWhose(); });
}

void ItemTabPanel::OnShow() {
    PopUI::OnShow();
    RefreshItemTab();
}

void ItemTabPanel::RefreshItemTab() {
    // Hidden before the focus is set, because focusing a filled slot leads through `OnFocusEvt` to
    // `UpdateItemState`, which shows them again. When a button gets the focus instead, they stay
    // hidden.
    _titleParent->SetActive(false);
    _content->Owner().SetActive(false);
    // All slots are cleared first, so that none keeps an item that is no longer carried: with 2
    // items, slots 0 and 1 are filled and 2 to 4 stay empty.
    for (const engine::Ref<ItemTabPanelIconItem>& slot : _items) {
        slot->Clear();
    }
    if (const engine::Ref<RoleController> role = RoleController::Instance()) {
        const std::vector<ItemData>& carried = role->InventoryCom->ItemDatas();
        // Only as many as there are slots: the rest wait until these are used up.
        const std::size_t shown = std::min(carried.size(), _items.size());
        for (std::size_t i = 0; i < shown; ++i) {
            _items[i]->SetItem(carried[i].Id);
        }
    }
    const engine::Ref<UINavigation> navigation = Owner().GetComponent<UINavigation>();
    // The first slot alone decides. Its id is 0 when nothing is carried, and also when the first
    // item has no row in the item table, even if later slots are filled.
    if (_items.front()->ItemId() != 0) {
        navigation->FocusItem(_items.front());
    } else if (const auto buttons = Buttons(); !buttons.empty()) {
        // With nothing to read about, the menu's first button, so that a pad has somewhere to be.
        navigation->FocusItem(buttons.front());
    }
    ShowWhose();
    ShowSceneName();
}

std::vector<engine::Ref<NavigationButton>> ItemTabPanel::Buttons() const {
    std::vector<engine::Ref<NavigationButton>> buttons;
    // This order is the order of the row, and its first usable button is the one `RefreshItemTab`
    // focuses. The list is built anew on each call, so it follows what `CanSelect` says at that
    // moment.
    for (const auto& button : {_settingBtn, _archivesBtn, _recordBtn, _loadBtn, _saveExitBtn}) {
        if (button && button->CanSelect()) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void ItemTabPanel::OnShown() {
    PopUI::OnShown();
    // Now that the rows have their places.
    LinkRows();
}

void ItemTabPanel::LinkRows() {
    const std::vector<engine::Ref<NavigationButton>> buttons = Buttons();
    if (buttons.empty()) {
        return;
    }
    // The upper row takes every slot, the empty ones too, while the lower one has only the buttons
    // that can be selected now.
    ManualNavigation::LinkRows({{_items.begin(), _items.end()}, {buttons.begin(), buttons.end()}});
}

bool ItemTabPanel::PressDoes() const {
    const engine::Ref<UINavigationItem> focused =
        Owner().GetComponent<UINavigation>()->CurrentFocusItem();
    if (!focused) {
        return false;
    }
    const bool isSlot = std::ranges::any_of(
        _items, [&](const engine::Ref<ItemTabPanelIconItem>& slot) { return slot == focused; });
    // A slot counts whenever a request is open, even if its item is not one that is asked for;
    // such a press plays the refusal in `DoItemAction`. Anything else with the focus counts
    // without a request.
    return !isSlot || bool(_callback);
}

void ItemTabPanel::Update() {
    if (_useHint) {
        // Asked every frame, since both the focus and `_callback` change without telling the hint.
        _useHint->SetActive(PressDoes());
    }
}

void ItemTabPanel::ShowWhose() {
    if (_owner) {
        // Without a leader (a scene game's own figure leads), it is the apprentice's bag.
        const engine::Ref<RoleController> leader = RoleController::Instance();
        _owner->SetArgs({RoleName(leader ? leader->EntityId() : kVelmorId)});
    }
}

void ItemTabPanel::ShowSceneName() {
    const engine::Ref<SceneInfo> scene = GameManager::Instance().CurrentScene();
    if (!scene || !scene->Config() || !_sceneName) {
        return;
    }
    // If no sprite is found, the image keeps its picture and its visibility from before.
    if (const auto picture = GameUtil::GetSprite(scene->Config()->tabname)) {
        _sceneName->SetSprite(picture);
        _sceneName->Owner().SetActive(true);
    }
}

void ItemTabPanel::UpdateItemState(int itemId) {
    // An id without a row hides the title and the text together, so that those of the item focused
    // before do not linger.
    const auto item = ConfigMgr::Instance().GetConfig<ItemConfig>(itemId);
    _titleParent->SetActive(bool(item));
    _content->Owner().SetActive(bool(item));
    if (item) {
        _title->SetText(LangMgr::GetValue(item->title));
        _content->SetText(LangMgr::GetValue(item->content));
    }
}

void ItemTabPanel::DoItemAction(int itemId, engine::Ref<ItemTabPanelIconItem> slot) {
    if (!_callback) {
        Log::Waring("无法使用道具!");
        return;
    }
    if (std::ranges::find(_needItemId, itemId) == _needItemId.end()) {
        // A wrong item leaves `_callback` in place and the panel open, so the player can try
        // another slot.
        if (const auto animator = slot ? slot->Owner().GetComponent<engine::Animator>() : nullptr) {
            animator->Play("eroor");
        }
        Log::Waring(fmt::format("道具不符:{}=>{}", fmt::join(_needItemId, ","), itemId));
        return;
    }
    // Taken from the inventory before the callback runs, so the requester already sees the lowered
    // count.
    if (_consume) {
        GameManager::Instance().GainItemCount(itemId, -1);
    }
    // Emptied before `Hide`, so that the `Decline` made on closing finds no request and does not
    // answer this one again with (false, 0).
    std::exchange(_callback, nullptr)(true, itemId);
    Hide();
}

void ItemTabPanel::SaveExit() {
    if (GameState::Flags().CanSaveExit) {
        ConfirmPanel::ShowConfirm(kAskSaveExitText, [] {
            // Tested inside the handler, so what counts is the panel shown when the handler runs,
            // not when the question was put. With the box puzzle's panel up, the exit goes through
            // `SceneExit` with the id of the current scene game.
            if (!GameUI::IsShown("PushBoxMainPanel")) {
                GameManager::Instance().ExitToStartPanel(true, false);
            } else if (const auto sceneGame = SceneGameSaveManager::Instance()) {
                GameManager::Instance().SceneExit(true, sceneGame->CurGameSceneID, false);
            }
        });
    } else {
        ConfirmPanel::ShowConfirm(kAskExitText, [] {
            GameState::EnableSaveExit();
            GameManager::Instance().ExitToStartPanel(false, false);
        });
    }
}

void ItemTabPanel::OnHideOrDestroy() {
    PopUI::OnHideOrDestroy();
    // Covers the ways of closing that choose no item. After a successful choice the field is
    // already empty and this does nothing.
    Decline();
}

void ItemTabPanel::OnHidden() {
    PopUI::OnHidden();
    Owner().GetComponent<UINavigation>()->UnFocusItem();
}

void ItemTabPanel::Decline() {
    // The field is emptied before the call, so a second `Decline`, even one made from inside the
    // callback, has nothing left to answer.
    if (const Callback callback = std::exchange(_callback, nullptr)) {
        callback(false, 0);
    }
}

}  // namespace game
