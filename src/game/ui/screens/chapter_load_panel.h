#pragma once

#include <functional>

#include "game/ui/panels/additive_ui.h"

namespace engine {
class RectTransform;
}

namespace game {

/// A chapter's title card. It silences the game, holds the screen for a time and fades out.
class ChapterLoadPanel final : public AdditiveUI {
public:
    static void Describe(engine::Type<ChapterLoadPanel>& type);

    /// The name of that chapter's card.
    static std::string NameFor(int chapterId);

    ChapterLoadPanel() { AnimateWithStates(); }

    int Layer() const override { return 30; }
    /// While it holds the keys.
    bool BlocksBelow() const override { return _holdsUiMode; }

    /// Runs the shown card for about `time` seconds, and then calls `callback`.
    void Initialize(float time, std::function<void()> callback);

    using AdditiveUI::Close;
    void Close();

private:
    void OnShow() override;
    void OnHidden() override;
    void OnDestroy() override;
    void Update() override;

    engine::Routine Run();
    engine::Routine SilenceMaster();
    void ResumeVolumes();
    void LeaveUiMode();

    float _duration = 8.0f;
    std::function<void()> _callback;
    bool _holdsUiMode = false;
    bool _hasLoweredVolume = false;

    // The number with an ornament on each side, and the name with a rule in three parts.
    engine::Ref<engine::RectTransform> ChapterNumber;
    engine::Ref<engine::RectTransform> NumL;
    engine::Ref<engine::RectTransform> NumR;
    engine::Ref<engine::RectTransform> ChapterName;
    engine::Ref<engine::RectTransform> NameL;
    engine::Ref<engine::RectTransform> NameR;
    engine::Ref<engine::RectTransform> NameM;
};

}  // namespace game
