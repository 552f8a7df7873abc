#pragma once

#include <functional>

#include "engine/ui/layout/anchors.h"
#include "game/ui/panels/additive_ui.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// The toast of something that has entered the archives. Show it, then fill it; it hides itself.
class ArchivesTips final : public AdditiveUI {
public:
    static void Describe(engine::Type<ArchivesTips>& type);

    /// Shows the toast and fills it; while a reader is open, once the reader has gone, since the
    /// toast would lie over its corner while the player reads.
    static void Announce(std::function<void(ArchivesTips&)> fill);

    ArchivesTips() { AnimateWithStates(); }

    int Layer() const override { return 20; }
    bool ShowOrHideDisableInput() const override { return false; }

    /// For an entry, a portrait and a biography.
    void Initialize(int configId);
    void InitRoleHead(int configId);
    void InitRoleBiography(int configId);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnShown() override;

    /// Names a row of a table by one of its text ids.
    template <class Config>
    void Fill(int configId, int Config::* nameId, int captionId);

    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::RectTransform> _plate;
    /// Where the plate stands while a puzzle is open, clear of its close button and its bar.
    engine::Anchors _puzzleAnchors;
    engine::Vec2 _puzzlePivot{0.5f};
    engine::Vec2 _puzzlePosition;
    /// Where it stands otherwise, as the template has it.
    engine::Anchors _homeAnchors;
    engine::Vec2 _homePivot{0.5f};
    engine::Vec2 _homePosition;
};

}  // namespace game
