/*
 * Drives a developer panel that outlives the levels, so what it shows has to be matched to the
 * current level by `UpdateScene`. Buttons act when they become selected. Lights and mirrors go
 * through one shared template, which keeps what it put out in order to light it again, while rim
 * lights go through the level's own switch and are polled in `Update`. Effect toggles are tied to
 * the volume's settings by position. Keys reach the panel through `OnKey`, and the input mode is
 * held from enabling to disabling.
 */
#include "game/devtools/panel/pe_control_panel.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/render/light.h"
#include "engine/render/post_stack.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/devtools/panel/save_file_create.h"
#include "game/effects/presentation/scene_helpers.h"
#include "game/effects/rim_light/highlight_offset_point.h"
#include "game/effects/rim_light/rim_light_switch.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/scene/scene_info.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

// Leaves out what is already inactive, so that `Switch` later lights only what it put out itself.
// A light that the level had off before stays off.
template <class T>
std::vector<engine::Ref<T>> ActiveInLevel() {
    std::vector<engine::Ref<T>> found = engine::FindComponents<T>();
    std::erase_if(found, [](const engine::Ref<T>& it) { return !it->IsActiveAndEnabled(); });
    return found;
}

void ShowState(bool on, const engine::Ref<engine::Text>& label) {
    if (label) {
        label->SetText(std::string(on ? PEControlPanel::kOnLabel : PEControlPanel::kOffLabel));
    }
}

/// Puts out every active one of its kind and keeps them, or lights again those it kept.
template <class T>
void Switch(bool& state, const engine::Ref<engine::Text>& label,
            std::vector<engine::Ref<T>>& kept) {
    // The flag flips first and the branches go by the new value: from true to false puts out, from
    // false to true lights again.
    state = !state;
    if (!state) {
        // The list is replaced, not added to. It is the owning object that goes inactive, with
        // whatever else it carries.
        kept = ActiveInLevel<T>();
        for (const engine::Ref<T>& it : kept) {
            it->Owner().SetActive(false);
        }
    } else {
        for (const engine::Ref<T>& it : kept) {
            // The panel outlives the levels, so a kept entry may be gone by now; such entries are
            // passed over.
            if (it) {
                it->Owner().SetActive(true);
            }
        }
    }
    ShowState(state, label);
}

// A button that the template leaves unset is skipped. The event also reports the loss of
// selection, which must not run the action: a switch would otherwise flip back as the focus moved
// on.
void OnSelected(const engine::Ref<NavigationButton>& button, const engine::Object& owner,
                std::function<void()> action) {
    if (button) {
        button->OnSelectChangedEvt.Connect(owner, [action = std::move(action)](bool selected) {
            if (selected) {
                action();
            }
        });
    }
}

}  // namespace

// The switch states, the kept lists and `_curPost` are left out, as they belong to the running
// panel and not to its template.
void PEControlPanel::Describe(engine::Type<PEControlPanel>& type) {
    type.Base<AdditiveUI>()
        .Field("_ConsoleBtn", &PEControlPanel::_ConsoleBtn)
        .Field("_UnlockRoleBtn", &PEControlPanel::_UnlockRoleBtn)
        .Field("_CloseBtn", &PEControlPanel::_CloseBtn)
        .Field("_UpdateBtn", &PEControlPanel::_UpdateBtn)
        .Field("_EdgeBtn", &PEControlPanel::_EdgeBtn)
        .Field("_Light2DBtn", &PEControlPanel::_Light2DBtn)
        .Field("_Mirrorbtn", &PEControlPanel::_Mirrorbtn)
        .Field("_EdgeText", &PEControlPanel::_EdgeText)
        .Field("_Light2DSText", &PEControlPanel::_Light2DSText)
        .Field("_MirrorText", &PEControlPanel::_MirrorText)
        .Field("toggles", &PEControlPanel::toggles)
        .Field("PostNames", &PEControlPanel::PostNames)
        .Field("_UnlockAllBtn", &PEControlPanel::_UnlockAllBtn)
        .Field("_unlocks", &PEControlPanel::_unlocks)
        .Method("UpdateScene", &PEControlPanel::UpdateScene);
}

bool PEControlPanel::BlocksBelow() const {
    return !GameUI::HasPopUI();
}

bool PEControlPanel::TakesKeys() const {
    // Not held back while the game holds input: freeing a stuck player is what it is for.
    return !IsPlayingAnimation() && !GameUI::IsCovered(*this) && !GameUI::HasPopUI();
}

// Buttons are connected here and not in `OnEnable`, which runs whenever the panel is enabled
// again: with two connections one press would run a switch twice and cancel itself.
void PEControlPanel::OnCreate() {
    AdditiveUI::OnCreate();
    GameUI::DontDestroy(this);
    UpdateScene();
    ConnectButtons();
}

void PEControlPanel::OnEnable() {
    AdditiveUI::OnEnable();
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
    if (const auto navigation = Owner().GetComponent<UINavigation>()) {
        navigation->SetRoutedKeys(true);
    }
    // `std::exchange` sets the flag and returns the old one, so the mode is taken only when it is
    // not yet held, and each taking is matched by one release in `OnDisable`.
    if (!std::exchange(_holdsUiMode, true)) {
        GameInputManager::Instance().SetUIMode();
    }
}

void PEControlPanel::OnDisable() {
    AdditiveUI::OnDisable();
    // Does nothing unless the panel holds the mode, so a hold that belongs to someone else is not
    // released.
    if (std::exchange(_holdsUiMode, false)) {
        GameInputManager::Instance().RemoveUIMode();
    }
}

void PEControlPanel::ConnectButtons() {
    OnSelected(_ConsoleBtn, *this, [] { GameUI::Show("ConsolePanel"); });
    OnSelected(_UnlockRoleBtn, *this, [this] { ReleasePlayer(); });
    OnSelected(_UpdateBtn, *this, [this] { UpdateScene(); });
    OnSelected(_CloseBtn, *this, [this] { Hide(); });
    OnSelected(_EdgeBtn, *this, [this] { SwitchEdges(); });
    OnSelected(_Light2DBtn, *this, [this] { SwitchLight2Ds(); });
    OnSelected(_Mirrorbtn, *this, [this] { SwitchMirrors(); });
    OnSelected(_UnlockAllBtn, *this, [this] { UnlockAll(); });
}

void PEControlPanel::OnKey(const KeyEventData& key) {
    // Closing comes first and returns, so the same key does not also move the focus.
    if (key.IsDown(KeyType::CloseExitMenu)) {
        Hide();
        return;
    }
    if (const auto navigation = Owner().GetComponent<UINavigation>()) {
        // Noted before the key is routed, since routing may leave nothing focused and `KeepFocus`
        // needs the earlier item.
        const engine::Ref<UINavigationItem> focused = navigation->CurrentFocusItem();
        NavigationKeys{}.Route(*navigation, key);
        KeepFocus(*navigation, focused);
    }
}

/// A key that moves nothing here leaves the focus where it was, so that the keys and the pad
/// always have a control to work.
void PEControlPanel::KeepFocus(UINavigation& navigation, engine::Ref<UINavigationItem> focused) {
    if (navigation.CurrentFocusItem()) {
        return;
    }
    // The key may have made the earlier item inactive or unselectable; then the first item takes
    // the focus instead.
    if (focused && focused->CanSelect() && focused->IsActiveAndEnabled()) {
        navigation.FocusItem(focused);
    } else {
        navigation.FocusFirst();
    }
}

void PEControlPanel::UpdateScene() {
    // Only the flags and labels are set here; no light or mirror is touched. The next press of
    // either switch therefore puts out whatever is active then.
    _Light2DState = _MirrorState = true;
    ShowState(true, _Light2DSText);
    ShowState(true, _MirrorText);
    // The rim lights show what they are: a lever of the level may have put them out.
    _EdgeState = RimLightSwitch::Instance().IsOn();
    ShowState(_EdgeState, _EdgeText);

    _curPost = engine::PostVolume::FirstActive();
    // Without an active volume the toggles stay as they were, and `ControlPost` does nothing
    // because `_curPost` is null.
    if (!_curPost) {
        return;
    }
    // All are hidden first and those in use shown again below. After a level with five effects,
    // one with three leaves the last two hidden.
    for (const auto& toggle : toggles) {
        if (toggle) {
            toggle->Owner().SetActive(false);
        }
    }
    const auto& settings = _curPost->Settings();
    // An effect needs both a toggle and a name. With 12 effects, 10 toggles and 8 names, the
    // warning gives 8 and the loop below stops there too.
    if (settings.size() > toggles.size() || settings.size() > PostNames.size()) {
        Log::Waring(fmt::format("{} lists {} effects, and the panel has room for the first {}",
                                _curPost->Owner().Path(), settings.size(),
                                std::min(toggles.size(), PostNames.size())),
                    this);
    }
    for (std::size_t i = 0; i < settings.size() && i < toggles.size() && i < PostNames.size();
         ++i) {
        engine::Toggle& toggle = *toggles[i];
        toggle.Owner().SetActive(true);
        // The toggles live on between calls, so the earlier connection has to go, or `ControlPost`
        // would run once more for each past update.
        toggle.changed.DisconnectAll();
        toggle.SetOnSilently(settings[i]->active);
        PostNames[i]->SetText(std::string(settings[i]->DisplayName()));
        // Connected only after the state is set. `ControlPost` reads every toggle, so a call in
        // mid-loop would write the old states of later toggles into the new volume.
        toggle.changed.Connect(*this, [this](bool open) { ControlPost(open); });
    }
}

void PEControlPanel::ControlPost(bool /*open*/) {
    if (!_curPost) {
        return;
    }
    const auto& settings = _curPost->Settings();
    // Writes all the effects whichever toggle changed, which is why the argument is unused. Toggle
    // `i` stands for setting `i`, the same pairing that `UpdateScene` made.
    for (std::size_t i = 0; i < settings.size() && i < toggles.size(); ++i) {
        settings[i]->active = toggles[i]->IsOn();
    }
}

void PEControlPanel::SwitchEdges() {
    // Through the level's one switch of its rim lights, which its own levers work too.
    _EdgeState = RimLightSwitch::Instance().Switch();
    edges = RimLightSwitch::Instance().Kept();
    ShowState(_EdgeState, _EdgeText);
}

void PEControlPanel::Update() {
    // A lever of the level may have turned the rim lights since.
    if (const bool lit = RimLightSwitch::Instance().IsOn(); lit != _EdgeState) {
        _EdgeState = lit;
        ShowState(_EdgeState, _EdgeText);
    }
}

void PEControlPanel::SwitchLight2Ds() {
    Switch(_Light2DState, _Light2DSText, light2Ds);
}

void PEControlPanel::SwitchMirrors() {
    Switch(_MirrorState, _MirrorText, mirrors);
}

void PEControlPanel::ReleasePlayer() {
    // A level without a `SceneInfo` has nothing to release.
    if (const auto scene = engine::FindComponent<SceneInfo>()) {
        scene->ForceInitInput();
    }
}

void PEControlPanel::UnlockAll() {
    if (!_unlocks) {
        return;
    }
    // `Init` appends, so it may run only on empty lists. The first press fills them, and later
    // ones go straight to `Create`; without the check each press would add every row again.
    if (_unlocks->IsEmpty()) {
        _unlocks->Init();
    }
    _unlocks->Create();
}

}  // namespace game
