#pragma once

#include <vector>

#include "game/ui/panels/additive_ui.h"

namespace engine {
class Light2D;
class PostVolume;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class HighlightOffsetControl;
class HighlightOffsetPoint;
class Mirror;
class NavigationButton;
class SaveFileCreate;
class UINavigation;
class UINavigationItem;
struct KeyEventData;

/// For developers, shown by its name alone: switches the current level's full-screen effects one
/// by one, and its rim lights, 2D lights and mirrors all at once; opens the console; and forces a
/// stuck player's control back on. It outlives the levels. While it is shown the keys are the UI's,
/// so the keys and the pad work it and not the game.
class PEControlPanel final : public AdditiveUI {
public:
    static constexpr std::string_view kOnLabel = "开启中";
    static constexpr std::string_view kOffLabel = "已关闭";

    static void Describe(engine::Type<PEControlPanel>& type);

    PEControlPanel() { AnimateWithStates(); }

    int Layer() const override { return 30; }
    /// It holds the keys for itself, as a pop-up does, but gives way to one shown with it: the
    /// console, which it opens below itself, or a pop-up that the console opens.
    bool BlocksBelow() const override;
    bool TakesKeys() const override;

    /// Lists the effects of the level's first active volume on the toggles, and shows every switch
    /// as on again. What the panel put out stays out until its switch lights it.
    void UpdateScene();
    /// Gives every effect of the listed volume the state of its toggle.
    void ControlPost(bool open);

    void SwitchEdges();
    void SwitchLight2Ds();
    void SwitchMirrors();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ConnectButtons();
    void OnKey(const KeyEventData& key);
    static void KeepFocus(UINavigation& navigation, engine::Ref<UINavigationItem> focused);
    void ReleasePlayer();
    void UnlockAll();

    engine::Ref<NavigationButton> _ConsoleBtn;
    engine::Ref<NavigationButton> _UnlockRoleBtn;
    engine::Ref<NavigationButton> _CloseBtn;
    engine::Ref<NavigationButton> _UpdateBtn;
    engine::Ref<NavigationButton> _EdgeBtn;
    engine::Ref<NavigationButton> _Light2DBtn;
    engine::Ref<NavigationButton> _Mirrorbtn;

    bool _EdgeState = true;
    bool _Light2DState = true;
    bool _MirrorState = true;

    engine::Ref<engine::Text> _EdgeText;
    engine::Ref<engine::Text> _Light2DSText;
    engine::Ref<engine::Text> _MirrorText;

    std::vector<engine::Ref<engine::Toggle>> toggles;
    std::vector<engine::Ref<engine::Text>> PostNames;

    // What the panel put out last, in the level where it did.
    std::vector<engine::Ref<HighlightOffsetPoint>> edges;
    std::vector<engine::Ref<HighlightOffsetControl>> hightControls;  ///< Never filled.
    std::vector<engine::Ref<engine::Light2D>> light2Ds;
    std::vector<engine::Ref<Mirror>> mirrors;

    engine::Ref<engine::PostVolume> _curPost;

    /// Optional: runs `_unlocks`, which lists every row of the tables first if its template
    /// listed nothing.
    engine::Ref<NavigationButton> _UnlockAllBtn;
    engine::Ref<SaveFileCreate> _unlocks;

    bool _holdsUiMode = false;
};

}  // namespace game
