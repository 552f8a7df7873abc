#pragma once

#include "engine/object/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Hides a panel's key hints, or what else lies where an upper panel's hints go, while another
/// panel that dims it or takes the keys lies over it. They would show through faintly among the
/// upper panel's own hints, and their keys go to that panel anyway.
///
/// Hints at the foot of the screen (`_atFoot`) also go while a card lies across it (a caption, with
/// `CoversFootHints`), which they would show from under.
///
/// It fades through a group of its own, so that another group on the object, which an animation
/// may key (a key hint's, to grey it), does not show the hints again.
class CoveredHints final : public engine::Component {
public:
    static void Describe(engine::Type<CoveredHints>& type);

    bool IsCovered() const { return _covered || (_atFoot && _footCovered); }
    /// Under an upper panel or not; a card across the foot is asked on its own.
    void SetCovered(bool covered);

private:
    void Awake() override;
    void Apply();

    engine::Ref<engine::CanvasGroup> _group;  ///< Its own; a copy keeps the copied one.
    bool _atFoot = false;                     ///< Goes under cards across the foot too.
    bool _covered = false;
    bool _footCovered = false;
};

/// A card that lies across the foot of the screen while it is enabled, where the HUD's key hints
/// go; they give way to it. It gives way in turn to a pop-up (a talk, a menu, a card), whose own
/// foot it would cover: it stays hidden while one is shown, and its time runs on meanwhile.
class CoversFootHints final : public engine::Component {
public:
    static void Describe(engine::Type<CoversFootHints>& type);

    bool IsUnderPopUp() const { return _underPopUp; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Follow(bool underPopUp);
    void Cover(bool covering);

    engine::Ref<engine::CanvasGroup> _group;  ///< Its own, apart from the one its animation keys.
    bool _covering = false;
    bool _underPopUp = false;
};

}  // namespace game
