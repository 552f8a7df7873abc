/*
 * Keeps the panels by name and a list of those shown, and works out from that list where the mask
 * lies, who has the focus and whose key hints are covered. Showing finds or creates a panel and
 * hands it to `Present`, which lists it; hiding and destroying take it out again.
 * `UpdateMaskAndFocus` has to follow a change to the list or its order. The searches expect the
 * topmost panel first, which `SortUI` sees to.
 */
#include "game/ui/panels/game_ui.h"

#include "engine/assets/template.h"
#include "engine/object/application.h"
#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/core/main_context.h"
#include "game/data/configs/config_links.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/keys/covered_hints.h"
#include "game/ui/panels/pop_ui.h"

namespace game {

// The folder must be the default path plus one slash. The prefix is tested first, so `substr`
// never starts past the end.
static_assert(links::kPanel.folder.starts_with(GameUI::DefaultPath) &&
                  links::kPanel.folder.substr(GameUI::DefaultPath.size()) == "/",
              "the tables check panels where the game looks for them");

namespace {

using Panel = GameUI::Panel;

constexpr int kUiObjectLayer = 5;

struct Registered {
    Panel panel;
    GameUI::Prefab prefab;  ///< Kept loaded, so that its instance id stays the panel's name.
};

// The references to panels can go null when an object is destroyed elsewhere, so the readers test
// each entry.
struct State {
    std::map<std::string, Registered, std::less<>> _allInstanceUI;
    std::vector<Panel> _showUIList;  ///< Topmost first.
    std::array<engine::Ref<engine::Canvas>, GameUI::kLayerCount> _layers;
    engine::Ref<engine::SceneObject> _mask;
    engine::Ref<IUIFocus> _curFocusUI;
    std::vector<Panel> _dontDestroyUI;
    int _hintCovers = 0;               ///< Overlays that lie over every panel.
    int _footCovers = 0;               ///< Cards that lie across the foot of the screen.
    std::vector<Panel> _hintCoverers;  ///< Panels that lie over those below them.
};

State& TheState() {
    return engine::Service<State>();
}

// Null is never contained, so `IsShown` is false for an unknown name.
bool Contains(const std::vector<Panel>& panels, Panel panel) {
    return panel && std::ranges::find(panels, panel) != panels.end();
}

// Takes the first match, which is the topmost one only while the list is sorted. Dead entries are
// skipped before `matches` sees them.
template <class Predicate>
Panel TopmostShown(Predicate matches) {
    const std::vector<Panel>& shown = TheState()._showUIList;
    const auto found =
        std::ranges::find_if(shown, [&](const Panel& panel) { return panel && matches(*panel); });
    return found == shown.end() ? nullptr : *found;
}

template <class T>
engine::Ref<T> TopmostShown() {
    return TopmostShown([](BaseUI& panel) { return dynamic_cast<T*>(&panel); }).template As<T>();
}

Panel TopmostMasked() {
    return TopmostShown([](const BaseUI& panel) { return panel.UseMask(); });
}

/// The topmost panel that can take the focus, unless one that blocks those below lies over it.
engine::Ref<IUIFocus> TopmostFocusable() {
    const Panel found = TopmostShown([](const BaseUI& panel) {
        return dynamic_cast<const IUIFocus*>(&panel) || panel.BlocksBelow();
    });
    // A blocking panel that is no `IUIFocus` gives null here, and then nothing holds the focus.
    return found.As<IUIFocus>();
}

std::string NameOfPrefab(const engine::Template& prefab) {
    return std::to_string(prefab.Root().GetInstanceId());
}

int ClampLayer(int layer) {
    return engine::Clamp(layer, 0, GameUI::kLayerCount - 1);
}

engine::SceneObject& CreateFullScreen(std::string name) {
    engine::SceneObject& object =
        engine::CreateObject(std::move(name), MainContext::Instance().UiRoot());
    object.SetLayer(kUiObjectLayer);
    engine::RectTransform::Of(object);
    return object;
}

engine::SceneObject& CreateMask(std::function<void()> onClick) {
    constexpr float kDimness = 0.88f;
    engine::SceneObject& mask = CreateFullScreen("Mask");
    mask.AddComponent<engine::UiImage>().SetColor(engine::kBlack.WithAlpha(kDimness));
    auto& button = mask.AddComponent<engine::Button>();
    button.SetLook(engine::WidgetLook::None);
    button.clicked.Connect(std::move(onClick));
    return mask;
}

// Changes the order of the objects alone; the list of shown panels needs `SortUI` afterwards.
void BringToFrontOfLayer(BaseUI& panel) {
    panel.Owner().SetParent(GameUI::CreateLayer(panel.Layer()).Owner(), engine::KeepPose::Local);
    panel.Owner().SetAsLastSibling();
}

// Sweeps out dead entries along with this one, and lets go of the prefab kept for it. The object
// itself and the mask are left to the caller.
void Unregister(Panel panel) {
    State& state = TheState();
    const auto isGone = [&](const Panel& it) { return !it || it == panel; };
    std::erase_if(state._allInstanceUI, [&](const auto& it) { return isGone(it.second.panel); });
    std::erase_if(state._showUIList, isGone);
    std::erase_if(state._dontDestroyUI, isGone);
}

/// The key hints of every panel below the topmost that dims, takes the keys, blocks those below or
/// covers them go; the others show. Calls `visit` with each shown panel, topmost first, and whether
/// its hints go, until it returns true. An overlay that covers the hints covers those of every
/// panel.
template <class Visit>
void VisitCovering(Visit visit) {
    bool covered = TheState()._hintCovers > 0;
    for (const Panel& panel : std::vector(TheState()._showUIList)) {
        if (!panel) {
            continue;
        }
        if (visit(*panel, covered)) {
            return;
        }
        // Added after the visit, so a panel does not cover its own hints. With a plain toast over
        // a masked panel over the HUD, the visits get false, false and true.
        covered = covered || panel->UseMask() || panel->BlocksBelow() ||
                  dynamic_cast<const IUIFocus*>(panel.Get()) ||
                  Contains(TheState()._hintCoverers, panel);
    }
}

void CoverHintsBelow() {
    VisitCovering([](const BaseUI& panel, bool covered) {
        // Inactive hints are told too, so that they are right when they come back.
        for (const auto& hints :
             panel.Owner().GetComponentsInChildren<CoveredHints>(engine::Inactive::Include)) {
            hints->SetCovered(covered);
        }
        return false;
    });
}

// The new holder is stored before the old one is told. Say the focus goes from A to B, and A's
// handler shows C: the nested call gives it to C, and the outer one then finds that B is no longer
// current and leaves it alone.
void MoveFocus(engine::Ref<IUIFocus> focus) {
    State& state = TheState();
    if (focus == state._curFocusUI) {
        return;
    }
    if (const engine::Ref<IUIFocus> previous = std::exchange(state._curFocusUI, focus)) {
        previous->SetFocus(false);
    }
    // Losing the focus may have shown or hidden a panel, and so moved it on once more.
    if (focus && focus == state._curFocusUI) {
        focus->SetFocus(true);
    }
}

}  // namespace

Panel GameUI::Show(std::string_view name, const Preload& preload) {
    const Panel known = FindUI(name);
    return Present(known ? known : Create(name), preload);
}

Panel GameUI::Show(const Prefab& prefab) {
    return Present(OnlyShow(prefab), {});
}

Panel GameUI::OnlyShow(const Prefab& prefab) {
    // The prefab's instance id serves as the name, so showing one prefab twice gives the same
    // panel.
    const Panel known = prefab ? FindUI(NameOfPrefab(*prefab)) : nullptr;
    return known ? known : Create(prefab);
}

void GameUI::Hide(std::string_view name) {
    const Panel panel = FindUI(name);
    // A request in the middle of an animation is dropped, and no event is sent for it.
    if (panel && panel->IsPlayingAnimation() && panel->Owner().IsActiveInHierarchy()) {
        return;
    }
    // Goes out even for a panel that is unknown, when it carries null, or not shown. One that is
    // shown is still in the list at this point.
    EventMgr::Send(EventList::OnUIHide, panel);
    // Leaves the list before its animation starts, so `IsShown` is false and the mask and focus
    // move on while it is still fading.
    if (panel && std::erase(TheState()._showUIList, panel) > 0) {
        panel->OnHide();
        UpdateMaskAndFocus();
    }
}

Panel GameUI::Create(std::string_view name) {
    const std::string path = fmt::format("{}/{}", DefaultPath, name);
    return Adopt(GameUtil::CreatePrefab(path, MainContext::Instance().UiRoot()), std::string(name),
                 nullptr);
}

Panel GameUI::Create(const Prefab& prefab) {
    if (!prefab) {
        return nullptr;
    }
    return Adopt(engine::Instantiate(prefab->Root(), MainContext::Instance().UiRoot()),
                 NameOfPrefab(*prefab), prefab);
}

// Makes a panel ahead of time, inactive and spared by `DestroyAll`, for a later `Show` to find.
// One that exists already is returned as it stands.
Panel GameUI::InitUI(std::string_view name) {
    if (const Panel known = FindUI(name)) {
        return known;
    }
    const Panel panel = Create(name);
    if (panel) {
        panel->Owner().SetActive(false);
        DontDestroy(panel);
    }
    return panel;
}

// `DestroyAll` heeds this list; `Destroy` does not.
void GameUI::DontDestroy(Panel panel) {
    if (panel && !Contains(TheState()._dontDestroyUI, panel)) {
        TheState()._dontDestroyUI.push_back(panel);
    }
}

void GameUI::Destroy(std::string_view name) {
    const Panel panel = FindUI(name);
    EventMgr::Send(EventList::OnUIHide, panel);
    Destroy(panel);
}

void GameUI::Destroy(Panel panel) {
    if (panel) {
        // Out of the lists first, so that the mask and the focus are worked out without it.
        Unregister(panel);
        UpdateMaskAndFocus();
        engine::Destroy(panel->Owner());
    }
}

void GameUI::DestroyAll() {
    // Walks a copy, because `Unregister` erases from the map. The mask and focus are brought up to
    // date once, at the end, and `OnUIHide` is not sent.
    for (const auto& [name, entry] : std::map(TheState()._allInstanceUI)) {
        if (entry.panel && !Contains(TheState()._dontDestroyUI, entry.panel)) {
            Unregister(entry.panel);
            engine::Destroy(entry.panel->Owner());
        }
    }
    UpdateMaskAndFocus();
}

bool GameUI::IsShown(std::string_view name) {
    return Contains(TheState()._showUIList, FindUI(name));
}

Panel GameUI::FindUI(std::string_view name) {
    const auto& panels = TheState()._allInstanceUI;
    const auto found = panels.find(name);
    return found == panels.end() ? nullptr : found->second.panel;
}

int GameUI::GetHashCode(std::string_view name) {
    return engine::NameHash(name);
}

// Tries each name in order, so of two names with the same hash the alphabetically first wins.
Panel GameUI::GetUI(int key) {
    for (const auto& [name, entry] : TheState()._allInstanceUI) {
        if (GetHashCode(name) == key) {
            return entry.panel;
        }
    }
    return nullptr;
}

bool GameUI::HasPopUI() {
    return bool(TopmostShown<PopUI>());
}

// A panel is covered when one listed before it blocks those below; its own `BlocksBelow` does not
// count. One that is not in the list, such as a panel already hiding, is not covered.
bool GameUI::IsCovered(const BaseUI& panel) {
    bool blocked = false;
    for (const Panel& shown : TheState()._showUIList) {
        if (shown.Get() == &panel) {
            return blocked;
        }
        blocked = blocked || (shown && shown->BlocksBelow());
    }
    return false;
}

// An object that belongs to no panel counts as uncovered.
bool GameUI::IsCovered(const engine::SceneObject& object) {
    const engine::Ref<BaseUI> panel = object.GetComponentInParent<BaseUI>();
    return panel && IsCovered(*panel);
}

bool GameUI::HasLittleGame() {
    return bool(TopmostShown<LittleGamePanel>());
}

void GameUI::AutoClosePopUI(bool useAnimation) {
    // Asks the topmost pop-up alone: if it refuses, those under it stay open as well.
    if (const engine::Ref<PopUI> popUp = TopmostShown<PopUI>(); popUp && popUp->CanAutoClose()) {
        popUp->Close(useAnimation);
    }
}

void GameUI::RefreshLayer(BaseUI& panel) {
    // The order matters: sorting reads the new sibling index, and the mask and focus read the
    // sorted list.
    BringToFrontOfLayer(panel);
    SortUI();
    UpdateMaskAndFocus();
}

void GameUI::CoverHints(bool covering) {
    if (engine::Application::Current().IsShuttingDown()) {
        return;
    }
    int& covers = TheState()._hintCovers;
    // A count, so that overlapping overlays each hold the hints down until the last one ends. It
    // stops at zero: after a stray false, the next true still gives 1 and covers them.
    covers = std::max(0, covers + (covering ? 1 : -1));
    CoverHintsBelow();
}

void GameUI::CoverHints(bool covering, BaseUI& by) {
    if (engine::Application::Current().IsShuttingDown()) {
        return;
    }
    std::vector<Panel>& coverers = TheState()._hintCoverers;
    if (covering) {
        // Entries are not merged, so a panel that covers twice has to uncover twice.
        coverers.emplace_back(by);
    } else if (const auto found = std::ranges::find(coverers, Panel(by)); found != coverers.end()) {
        coverers.erase(found);
    }
    // One that went without a word, such as a panel destroyed with its level.
    std::erase_if(coverers, [](const Panel& panel) { return !panel; });
    CoverHintsBelow();
}

void GameUI::CoverFootHints(bool covering) {
    if (engine::Application::Current().IsShuttingDown()) {
        return;
    }
    // Kept apart from `_hintCovers`, since `VisitCovering` does not read it; `AreFootHintsCovered`
    // reports it.
    int& covers = TheState()._footCovers;
    covers = std::max(0, covers + (covering ? 1 : -1));
    CoverHintsBelow();
}

bool GameUI::AreFootHintsCovered() {
    return TheState()._footCovers > 0;
}

bool GameUI::AreHintsCovered(const BaseUI& panel) {
    bool covered = false;
    VisitCovering([&](const BaseUI& shown, bool below) {
        // Overwritten at each visit until the panel itself is reached, which ends the walk. For a
        // panel that is not shown the result is false.
        covered = &shown == &panel && below;
        return &shown == &panel;
    });
    return covered;
}

void GameUI::ShowUIList() {
    for (const Panel& panel : std::vector(TheState()._showUIList)) {
        if (panel) {
            Log::Info(panel->UIName(), panel.Get());
        }
    }
}

std::vector<Panel> GameUI::ShownPanels() {
    std::vector<Panel> shown = TheState()._showUIList;
    std::erase_if(shown, [](const Panel& panel) { return !panel; });
    return shown;
}

engine::Ref<engine::Canvas> GameUI::FindLayer(int layer) {
    return TheState()._layers[ClampLayer(layer)];
}

engine::Canvas& GameUI::CreateLayer(int layer) {
    constexpr int kOrdersPerLayer = 100;
    layer = ClampLayer(layer);
    engine::Ref<engine::Canvas>& canvas = TheState()._layers[layer];
    // Made on first use, and again if the canvas has gone.
    if (!canvas) {
        canvas = CreateFullScreen(fmt::format("Layer-{}", layer)).AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        // Layer 4 sorts at 400 and layer 7 at 700, whatever the order in which they were created.
        canvas->SetSortingOrder(layer * kOrdersPerLayer);
    }
    return *canvas;
}

std::string_view GameUI::NameOf(const std::type_info& panelClass) {
    const engine::TypeInfo* type = engine::Service<engine::TypeRegistry>().Find(panelClass);
    if (!type) {
        throw std::logic_error(
            fmt::format("{} is not registered", engine::ReadableName(panelClass)));
    }
    return type->Name();
}

Panel GameUI::Adopt(engine::Ref<engine::SceneObject> object, std::string name, Prefab prefab) {
    const Panel panel = object ? object->GetComponent<BaseUI>() : nullptr;
    if (!panel) {
        // An object without a `BaseUI` is destroyed here, so that it does not stay behind under
        // the UI root.
        if (object) {
            Log::Waring(fmt::format("创建资源失败:{}/{}", DefaultPath, name));
            engine::Destroy(object);
        }
        return nullptr;
    }
    panel->_uiName = name;
    object->SetName(name);
    BringToFrontOfLayer(*panel);
    object->GetTransform().SetLocalPosition(engine::Vec3());
    // Registered before `OnCreate`, so that a hook which looks the panel up by name finds this one
    // instead of creating another.
    TheState()._allInstanceUI[name] = {panel, std::move(prefab)};
    panel->OnCreate();
    return panel;
}

Panel GameUI::Present(Panel panel, const Preload& preload) {
    // A panel that is shown or still animating is returned untouched, without `preload`. That
    // includes one on its way out: the request does not turn it back.
    if (!panel || panel->IsPlayingAnimation() || Contains(TheState()._showUIList, panel)) {
        return panel;
    }
    // Listed before `preload` and `OnShow`, so that a `Hide` from either finds it. It goes to the
    // back for now, and `SortUI` puts it in its place.
    TheState()._showUIList.push_back(panel);
    panel->Owner().SetAsLastSibling();
    if (preload) {
        preload(*panel);
    }
    // A panel that has closed itself by now would take an input token that nothing gives back.
    if (!panel->Owner().IsDoomed()) {
        panel->OnShow();
    }
    SortUI();
    UpdateMaskAndFocus();
    EventMgr::Send(EventList::OnUIShow, panel);
    return panel;
}

void GameUI::SortUI() {
    std::vector<Panel>& shown = TheState()._showUIList;
    // Dead entries go first, because the sort key dereferences each panel.
    std::erase(shown, nullptr);
    // Sorts by layer and then by place within it, both descending: (4, 0), (7, 0) and (4, 2)
    // become (7, 0), (4, 2) and (4, 0).
    std::ranges::stable_sort(shown, std::greater(), [](const Panel& panel) {
        return std::pair(panel->Layer(), panel->Owner().SiblingIndex());
    });
}

void GameUI::UpdateMaskAndFocus() {
    engine::Ref<engine::SceneObject>& mask = TheState()._mask;
    if (!mask) {
        mask = CreateMask(OnMaskClick);
    }
    // Taken out of its layer first, so that the panel's index is read without it. For panels at 0
    // and 1 with the second masked, the mask goes in at 1 and pushes that panel to 2, just in
    // front. Were the mask still at 1 and the panel at 2, moving it to 2 would put it over the
    // panel.
    mask->SetParent(MainContext::Instance().UiRoot(), engine::KeepPose::Local);
    const Panel masked = TopmostMasked();
    if (masked) {
        mask->SetParent(masked->Owner().Parent(), engine::KeepPose::Local);
        mask->SetSiblingIndex(masked->Owner().SiblingIndex());
    }
    mask->SetActive(bool(masked));
    CoverHintsBelow();
    // Comes last, because a focus handler may show or hide a panel and so enter this function
    // again; by then the mask and hints are settled.
    MoveFocus(TopmostFocusable());
}

void GameUI::OnMaskClick() {
    // Looked up at the click, so it goes to the panel that the mask lies under now. One that is no
    // `IMaskClick` ignores it.
    if (const engine::Ref<IMaskClick> panel = TopmostMasked().As<IMaskClick>()) {
        panel->OnMaskClick();
    }
}

}  // namespace game
