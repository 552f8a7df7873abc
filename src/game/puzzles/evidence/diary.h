#pragma once

#include "game/data/configs/row_id.h"
#include "game/puzzles/little_game_panel.h"

namespace game {

class KeyButton;
class LittleGameTrigger;
struct ItemConfig;

/// A locked diary. Its prompt asks for an item; the right one opens the diary's clasp (its
/// hotspot), and from then on every opening shows it open through the start list.
class S08_Diary final : public LittleGamePanel {
public:
    /// The prompt waits this long after the panel has been made, in real time.
    static constexpr float kPromptDelay = 1.0f;

    static void Describe(engine::Type<S08_Diary>& type);

    bool IsOpened() const { return IsStart; }

protected:
    void OnCreate() override;
    void OnInitState() override;
    void OnLoaded() override;
    std::span<const SavedField> SavedFields() const override;

private:
    engine::Routine ShowPrompt();
    engine::Routine UseItem();
    void ShowPromptObject(bool shown) const;
    void RunStartList() const;

    engine::Ref<KeyButton> Tips_GameTake;
    RowId<ItemConfig> ItemId;
    bool IsStart = false;  ///< Saved.
    engine::Ref<LittleGameTrigger> _OpenTrigger;
    ActionList FinishStartAction;

    bool _prompting = false;  ///< The prompt is being shown, or waits for a dialogue.
    bool _picking = false;    ///< The item picker is open for this diary.
};

}  // namespace game
