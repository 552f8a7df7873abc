#pragma once

#include "game/puzzles/little_game_panel.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class ScrollSlider;

/// A picture to look over in a scroll view. The template's view does the looking; the panel
/// only closes by Esc, and never over a talk.
class GbserveLittleGame final : public LittleGamePanel {
public:
    /// The talks over which it stays open.
    static constexpr std::string_view kDialoguePanel = "DialogueSkins/DialoguePanel";
    static constexpr std::string_view kDialoguePanel2 = "DialogueSkins/DialoguePanel2";

    static void Describe(engine::Type<GbserveLittleGame>& type);

    void Close(bool useAnimation) override;

protected:
    void OnLoaded() override;
    void Update() override;

private:
    void OnKey(const KeyEventData& key);

    // Settings of the view that nothing reads: the template's scroll view does the viewing.
    engine::Ref<engine::RectTransform> mainArt;
    float curSize = 0.375f;
    float TargetAddSize = 0.0f;
    float sensitivity = 0.3f;
    float UpDownSensitivity = 0.7f;
    engine::Ref<ScrollSlider> _scrollSlider;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::RectTransform> _rangeView;
    engine::Ref<engine::RectTransform> _scrollbar;
    float upDown = 0.0f;
};

}  // namespace game
