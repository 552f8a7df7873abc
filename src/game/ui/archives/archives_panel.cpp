/*
 * Runs the archives book: tabs, a list of entries for the current tab, and a detail view for the
 * chosen entry. `Build` groups the configured entries and gives each tab a callback that runs
 * `RefreshTab`, which replaces the list items; a chosen item arrives in `OnItemSelected`, which
 * opens its view. `_curTabId` and `_curSelectItemId` carry the state between these steps, with 0
 * in the latter for no open entry. The select type of a tab decides its list, container and
 * prefab, so the switches over it have to agree.
 */
#include "game/ui/archives/archives_panel.h"

#include <algorithm>

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/data/configs/archive_configs.h"
#include "game/data/configs/config_mgr.h"
#include "game/ui/archives/archive_views.h"
#include "game/ui/archives/archives_panel_item.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/archives_data.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

constexpr float kBuildDelay = 0.1f;
// The share of the scroll range moved by one scroll key event of value 1.
constexpr float kScrollStep = 0.15f;

ArchivesData& Archives() {
    return GameManager::Instance().GetArchivesData();
}

/// The tab that shows entries of a detail kind, or 0 for a kind that no tab shows.
int TabOfType(int type) {
    switch (type) {
        case 1:
        case 2:
            return type;
        case 4:
        case 5:
        case 6:
            // Kind 3 has a view but no tab, so the later kinds sit one lower: 4 is on tab 3 and 6
            // on tab 5.
            return type - 1;
        default:
            return 0;
    }
}

std::string Counter(int unlocked, int count) {
    return fmt::format("{}/{}", unlocked, count);
}

// Lists and the tab bar select by `NavigationButton`, which is looked up on the same object as the
// item or tab.
engine::Ref<NavigationButton> ButtonOf(const engine::Component& part) {
    return part.Owner().GetComponent<NavigationButton>();
}

}  // namespace

void ArchivesPanel::Describe(engine::Type<ArchivesPanel>& type) {
    type.Base<PopUI>()
        .Field("_tab", &ArchivesPanel::_tab)
        .Field("_topTab", &ArchivesPanel::_topTab)
        .Field("_iconDataView", &ArchivesPanel::_iconDataView)
        .Field("_iconDataViewParent", &ArchivesPanel::_iconDataViewParent)
        .Field("_iconDataPageNumber", &ArchivesPanel::_iconDataPageNumber)
        .Field("_iconPrefab", &ArchivesPanel::_iconPrefab)
        .Field("_treasurePrefab", &ArchivesPanel::_treasurePrefab)
        .Field("_selectDataView", &ArchivesPanel::_selectDataView)
        .Field("_selectDataParent", &ArchivesPanel::_selectDataParent)
        .Field("_selectGroupPageNumber", &ArchivesPanel::_selectGroupPageNumber)
        .Field("_selectDataItem", &ArchivesPanel::_selectDataItem)
        .Field("_selectDataView_info", &ArchivesPanel::_selectDataView_info)
        .Field("_selectDataParent_info", &ArchivesPanel::_selectDataParent_info)
        .Field("_selectGroupPageNumber_info", &ArchivesPanel::_selectGroupPageNumber_info)
        .Field("_selectDataItem_info", &ArchivesPanel::_selectDataItem_info)
        .Field("_archivesPanelInfo", &ArchivesPanel::_archivesPanelInfo)
        .Field("_archivesPanelImage", &ArchivesPanel::_archivesPanelImage)
        .Field("_archivesPanelRole", &ArchivesPanel::_archivesPanelRole)
        .Field("_archivesPanelPhoto", &ArchivesPanel::_archivesPanelPhoto)
        .Field("_archivesGamePanel", &ArchivesPanel::_archivesGamePanel)
        .Field("_treasurePanel", &ArchivesPanel::_treasurePanel)
        .Field("_closeBtn", &ArchivesPanel::_closeBtn)
        .Field("_bg01", &ArchivesPanel::_bg01);
}

void ArchivesPanel::OnCreate() {
    PopUI::OnCreate();
    _closeBtn->clicked.Connect(*this, [this] { Close(true); });
    StartRoutine(Build());
}

// Fills the book after a short wait. Entries must be grouped before a tab is selected, because
// `RefreshTab` reads `_tabConfig`, and the tabs must have their ids before `GoToMarkedEntry`
// searches for one.
engine::Routine ArchivesPanel::Build() {
    co_await GameUtil::WaitForSeconds(kBuildDelay);
    GroupEntries();
    InitTabs();
    const int marked = GameManager::Instance().GetGlobalState(kMarkedEntryState);
    // A state of 0 means that no entry is marked, and the book opens at its first tab.
    if (marked == 0) {
        if (!_tab.empty()) {
            _topTab->SelectItem(ButtonOf(*_tab.front()));
        }
    } else {
        GoToMarkedEntry(marked);
    }
    UpdateAllTabNew();
}

void ArchivesPanel::GroupEntries() {
    _tabConfig.clear();
    for (const auto& entry : ConfigMgr::Instance().GetAllConfig<ArchivesConfig>()) {
        _tabConfig[entry->group_type].push_back(entry);
    }
    for (auto& [tab, entries] : _tabConfig) {
        // Ascending by priority, and stable, so equal priorities keep the config order: entries A,
        // B, C with 2, 1, 1 end up as B, C, A.
        std::ranges::stable_sort(entries, {}, &ArchivesConfig::priority);
    }
}

void ArchivesPanel::InitTabs() {
    for (std::size_t i = 0; i < _tab.size(); ++i) {
        // The id is the position plus one, so the order of `_tab` must match the ids used by
        // `group_type` and `ArchivesTabConfig`.
        const int tabId = static_cast<int>(i) + 1;
        _tab[i]->Initialize(tabId, [this, tabId] {
            _curTabId = tabId;
            RefreshTab();
        });
    }
}

// Opens the book at a marked entry: puts the eye on its tab, selects that tab, then finds the
// entry's item, scrolls to it and selects it. A kind without a tab skips the first part, and the
// search runs over the items present.
void ArchivesPanel::GoToMarkedEntry(int entryId) {
    const auto entry = ConfigMgr::Instance().GetConfig<ArchivesConfig>(entryId);
    if (!entry) {
        Log::Waring(fmt::format("收藏夹导航的条目不存在:{}", entryId));
        return;
    }
    const int tabId = TabOfType(entry->type);
    if (const engine::Ref<ArchivesPanelTab> tab = tabId != 0 ? GetTab(tabId) : nullptr) {
        for (const engine::Ref<ArchivesPanelTab>& each : _tab) {
            each->Eye()->SetActive(each == tab);
        }
        // Has to precede the loop below, since `items` holds just the entries of the tab that was
        // last refreshed.
        _topTab->SelectItem(ButtonOf(*tab));
    }
    for (const engine::Ref<ArchivesPanelItem>& item : items) {
        const bool isMarked = item->Conf()->id == entryId;
        if (item->Eye()) {
            item->Eye()->SetActive(isMarked);
        }
        if (isMarked) {
            UpdateScroll(engine::RectTransform::Of(item->Owner()));
            // `RefreshTab` leaves active only the list that suits the select type, so this finds
            // the one the item belongs to.
            for (const auto& list : {_selectDataView, _iconDataView, _selectDataView_info}) {
                if (list->Owner().IsActiveInHierarchy()) {
                    list->SelectItem(ButtonOf(*item));
                }
            }
            engine::LogInfo("定位到{}", item->Conf()->name);
        }
    }
}

void ArchivesPanel::OnEnable() {
    PopUI::OnEnable();
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
}

void ArchivesPanel::Update() {
    // Pauses while a small game is on top, as when an entry's puzzle has been opened over the
    // book.
    if (!GameState::GetTopLittleGame()) {
        GameInputManager::Instance().ResetPositionToCursor();
    }
}

// Switches the book to `_curTabId`: clears the old items, shows the matching list, adds the new
// entries and selects the first. A tab without a config keeps the previous background.
void ArchivesPanel::RefreshTab() {
    ClearItems();
    const auto tabConfig = ConfigMgr::Instance().GetConfig<ArchivesTabConfig>(_curTabId);
    if (!tabConfig) {
        Log::Waring(fmt::format("ArchivesTabConfig 中没有标签 {}", _curTabId));
    } else if (const auto background = GameUtil::GetSprite(tabConfig->background)) {
        _bg01->SetSprite(background);
    }
    const int selectType = CurrentSelectType();
    _iconDataView->Owner().SetActive(selectType == kIcons || selectType == kTreasures);
    _selectDataView->Owner().SetActive(selectType == kNames);
    _selectDataView_info->Owner().SetActive(selectType == kInfoNames);
    // Cleared before anything reads it, so `RefreshItem` does not reopen the entry of the tab just
    // left.
    _curSelectItemId = 0;
    const auto found = _tabConfig.find(_curTabId);
    if (found != _tabConfig.end() && !found->second.empty()) {
        AddItems(found->second);
    } else {
        // With no entry selected this just hides the detail views.
        RefreshItem();
        for (const auto& counter :
             {_iconDataPageNumber, _selectGroupPageNumber, _selectGroupPageNumber_info}) {
            counter->SetText("0/0");
        }
    }
    if (const engine::Ref<UINavigation> list = GetCurrentTabNavigation()) {
        list->SelectFirst();
    }
    // Comes after the selection because `OnItemSelected` may move the container through
    // `UpdateScroll`; a fresh tab starts at the top.
    for (const auto& container : {_selectDataParent, _selectDataParent_info, _iconDataViewParent}) {
        container->SetAnchoredPosition({0.0f, 0.0f});
    }
    UpdateTabNew(_curTabId);
}

void ArchivesPanel::ClearItems() {
    // The lists must let go of their items now: they are only destroyed at the end of the frame.
    for (const auto& list : {_selectDataView, _iconDataView, _selectDataView_info}) {
        list->UnselectItem();
    }
    // The member is emptied before the loop, so nothing that runs during it can find an item that
    // is about to go.
    for (const engine::Ref<ArchivesPanelItem>& item : std::exchange(items, {})) {
        if (const auto button = ButtonOf(*item); button && button->Navigation()) {
            // Otherwise the list would keep a button whose object is being destroyed, and could
            // count it among the new tab's items.
            button->Navigation()->UnRegisterItem(button);
        }
        engine::Destroy(item->Owner());
    }
}

// Makes an item for each entry from the prefab of the tab's select type. Locked entries get an
// item too; the counter tells them apart, reading "2/5" for two unlocked of five. An unknown
// select type makes no items but is still counted.
void ArchivesPanel::AddItems(const std::vector<std::shared_ptr<const ArchivesConfig>>& entries) {
    const int selectType = CurrentSelectType();
    const int marked = GameManager::Instance().GetGlobalState(kMarkedEntryState);
    int unlocked = 0;
    for (const auto& entry : entries) {
        engine::Ref<engine::SceneObject> prefab;
        engine::Ref<engine::RectTransform> parent;
        switch (selectType) {
            case kNames:
                prefab = _selectDataItem, parent = _selectDataParent;
                break;
            case kIcons:
                prefab = _iconPrefab, parent = _iconDataViewParent;
                break;
            case kTreasures:
                prefab = _treasurePrefab, parent = _iconDataViewParent;
                break;
            case kInfoNames:
                prefab = _selectDataItem_info, parent = _selectDataParent_info;
                break;
            default:
                break;
        }
        if (prefab) {
            engine::SceneObject& copy = engine::Instantiate(*prefab, parent->Owner());
            copy.SetActive(true);
            const engine::Ref<ArchivesPanelItem> item = copy.GetComponent<ArchivesPanelItem>();
            item->Initialize(
                selectType, entry, [this](ArchivesPanelItem& chosen) { OnItemSelected(chosen); },
                [](ArchivesPanelItem&) {}, entry->id == marked);
            items.push_back(item);
        }
        if (Archives().IsUnlockItem(entry->id)) {
            ++unlocked;
        }
    }
    const std::string counter = Counter(unlocked, static_cast<int>(entries.size()));
    // All three counters get the same text, so the choice of visible list does not matter here.
    for (const auto& text :
         {_iconDataPageNumber, _selectGroupPageNumber, _selectGroupPageNumber_info}) {
        text->SetText(counter);
    }
}

void ArchivesPanel::OnItemSelected(ArchivesPanelItem& item) {
    const int id = item.Conf()->id;
    // A locked entry can be chosen in the list, but it is stored as 0, which leaves the detail
    // side empty.
    _curSelectItemId = Archives().IsUnlockItem(id) ? id : 0;
    RefreshItem();
    UpdateTabNew(_curTabId);
    UpdateScroll(engine::RectTransform::Of(item.Owner()));
}

void ArchivesPanel::RefreshItem() {
    // The range must match the cases of `ViewOfType`. The result is used without a null check, so
    // all six views have to be assigned, and a new kind needs both places changed.
    for (int type = 1; type <= 6; ++type) {
        ViewOfType(type)->Owner().SetActive(false);
    }
    const auto entry = SelectedEntry();
    if (!entry) {
        return;
    }
    if (ArchivesView* view = ViewOfType(entry->type)) {
        // Every view was just hidden, so at most one is active at a time.
        view->Owner().SetActive(true);
        view->Refresh(entry);
    }
}

void ArchivesPanel::UpdateTabNew(int tabId) {
    const engine::Ref<ArchivesPanelTab> tab = GetTab(tabId);
    if (!tab) {
        return;
    }
    const auto found = _tabConfig.find(tabId);
    // A tab without entries has no group here, and its badge goes off.
    const bool anyNew =
        found != _tabConfig.end() && std::ranges::any_of(found->second, [](const auto& entry) {
            return Archives().IsNewItem(entry->id);
        });
    tab->New()->SetActive(anyNew);
}

void ArchivesPanel::UpdateAllTabNew() {
    for (const engine::Ref<ArchivesPanelTab>& tab : _tab) {
        UpdateTabNew(tab->TabId());
    }
}

// Moves the current list just far enough to show `item`. The top edge of an item lies at `-p` and
// its bottom at `h - p`, both measured down the container, whose offset `c` is the part scrolled
// away above.
void ArchivesPanel::UpdateScroll(const engine::RectTransform& item) {
    const engine::Ref<engine::RectTransform> container = CurrentContainer();
    if (!container) {
        return;
    }
    // The visible height is taken from the container's grandparent; without one there is nothing
    // to measure against.
    const auto viewport = container->Owner().Parent();
    const auto view = viewport ? viewport->Parent() : nullptr;
    if (!view) {
        return;
    }
    const float h = item.Height();
    const float p = item.AnchoredPosition().y;
    const float V = engine::RectTransform::Of(*view).Height();
    const float c = container->AnchoredPosition().y;
    float moved = c;
    // The bottom lies below the view, so it is lined up with the view's lower edge: with h 100, V
    // 500, p -600 and c 0, the offset becomes 200.
    if (h + (-p - V) - c > 0.0f) {
        moved = h - p - V;
    } else if (h > -p - c) {
        moved = -p - h;
    }
    // Never so far that the list leaves a gap at either end.
    moved = std::clamp(moved, 0.0f, std::max(0.0f, container->Height() - V));
    container->SetAnchoredPosition({0.0f, moved});
}

// Logs and returns null for an unknown id, so callers must test the result.
engine::Ref<ArchivesPanelTab> ArchivesPanel::GetTab(int tabId) const {
    const auto found = std::ranges::find_if(
        _tab, [tabId](const auto& tab) { return tab && tab->TabId() == tabId; });
    if (found == _tab.end()) {
        Log::Waring(fmt::format("收藏夹没有标签 {}", tabId));
        return nullptr;
    }
    return *found;
}

engine::Ref<UINavigation> ArchivesPanel::GetCurrentTabNavigation() const {
    switch (CurrentSelectType()) {
        case kNames:
            return _selectDataView;
        case kIcons:
        case kTreasures:
            return _iconDataView;
        case kInfoNames:
            return _selectDataView_info;
        default:
            return nullptr;
    }
}

engine::Ref<engine::RectTransform> ArchivesPanel::CurrentContainer() const {
    switch (CurrentSelectType()) {
        case kNames:
            return _selectDataParent;
        case kInfoNames:
            return _selectDataParent_info;
        case kIcons:
        case kTreasures:
            return _iconDataViewParent;
        default:
            return nullptr;
    }
}

// Null while no entry is open or when its kind has no view; the scroll key then does nothing.
IScrollInfo* ArchivesPanel::CurrentScroll() const {
    const auto entry = SelectedEntry();
    return entry ? ViewOfType(entry->type) : nullptr;
}

int ArchivesPanel::SelectTypeOf(int tabId) const {
    const auto tab = ConfigMgr::Instance().GetConfig<ArchivesTabConfig>(tabId);
    return tab ? tab->select_type : 0;
}

// Looks the entry up by id each time, so `_curSelectItemId` is the only record of what is open.
std::shared_ptr<const ArchivesConfig> ArchivesPanel::SelectedEntry() const {
    return _curSelectItemId == 0
               ? nullptr
               : ConfigMgr::Instance().GetConfig<ArchivesConfig>(_curSelectItemId);
}

ArchivesView* ArchivesPanel::ViewOfType(int type) const {
    switch (type) {
        case 1:
            return _archivesPanelRole.Get();
        case 2:
            return _archivesPanelPhoto.Get();
        case 3:
            return _archivesPanelImage.Get();
        case 4:
            return _archivesPanelInfo.Get();
        case 5:
            return _archivesGamePanel.Get();
        case 6:
            return _treasurePanel.Get();
        default:
            return nullptr;
    }
}

// Handles one key event in the first branch that fits. Moving and scrolling also react to `Press`,
// so they repeat while held; the other keys act on `Down` alone.
void ArchivesPanel::OnKey(const KeyEventData& key) {
    const bool downOrPress = key.KeyState == KeyState::Down || key.KeyState == KeyState::Press;
    const int selectType = CurrentSelectType();
    if (key.KeyId == KeyType::Move && downOrPress) {
        // The name lists run vertically, so a sideways part of the movement is dropped, while the
        // icon grid uses both axes.
        if ((selectType == kNames || selectType == kInfoNames) && key.Value2.y != 0.0f) {
            GetCurrentTabNavigation()->UseDirectionSelect({0.0f, key.Value2.y});
        } else if ((selectType == kIcons || selectType == kTreasures) &&
                   (key.Value2.x != 0.0f || key.Value2.y != 0.0f)) {
            _iconDataView->UseDirectionSelect(key.Value2);
        }
    } else if (key.IsDown(KeyType::Trigger)) {
        (selectType == kNames ? _selectDataView : _selectDataView_info)->SelectFocus(false);
    } else if (key.KeyId == KeyType::ArchiveInfoScroll && downOrPress) {
        if (IScrollInfo* view = CurrentScroll()) {
            view->Scroll(kScrollStep * key.Value);
        }
    } else if (key.IsDown(KeyType::ArchiveTabMove)) {
        MoveTab(key.Value);
    } else if (key.IsDown(KeyType::CloseArchive)) {
        Close(true);
    }
}

void ArchivesPanel::MoveTab(float direction) {
    // When the tab bar reports no move, the first tab is selected, whatever the direction was, so
    // going on past the last tab returns to the start.
    if (!_topTab->UseDirectionSelect({direction, 0.0f}) && !_tab.empty()) {
        _topTab->SelectItem(ButtonOf(*_tab.front()));
    }
}

}  // namespace game
