#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "game/data/configs/row_id.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

struct DialogueConfig;
struct ItemConfig;
class KeyButton;
class S05_SafetySwitchBattery;
class S05_SafetySwitchBatteryGroup;
class S05_SafetySwitchBatteryLine;
class S05_SafetySwitchBatteryPoint;
class UINavigation;

/// An electrical box. Behind its door sit batteries with an upper and a lower contact point, and
/// wire bars that join two points of one kind. Charge spreads from the first battery along the
/// wires and the fixed links behind them; a bad battery takes charge and passes none on. The box
/// is solved as soon as the last battery is charged.
///
/// The player opens the door, then picks a wire and puts it between two other points. Moving a
/// wire needs an item. Where the wires lie is kept, as their places in the world, when the panel
/// closes.
class S05_SafetySwitch final : public LittleGamePanel {
public:
    /// Success is reported with the box still up, once its light has run through.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    /// The door is shut; it is open and the wires can be moved.
    static constexpr int kDoorClosed = 0;
    static constexpr int kDoorOpen = 1;
    /// How long after its creation the box first spreads its charge, and how long a picked-up
    /// wire takes to lift.
    static constexpr float kFirstRefresh = 0.1f;
    static constexpr float kLift = 0.26f;

    static void Describe(engine::Type<S05_SafetySwitch>& type);

    /// Picks up a wire to move it, if the role has the item.
    void StartLinkMode(engine::Ref<S05_SafetySwitchBatteryLine> line);
    /// Puts the wire being moved where its ghost is, unless it would lie over another.
    void EndLinkMode();
    /// Puts the wire being moved back where it was.
    void CancelLinkMode();
    /// A battery has the focus while a wire is being moved: its ghost goes there.
    void UpdateLine(engine::Ref<S05_SafetySwitchBattery> battery);
    /// Joins the batteries by the wires in place and spreads the charge.
    void RefreshState();

    /// The wires as rows for the keys, top row first, each left to right.
    std::vector<std::vector<engine::Ref<S05_SafetySwitchBatteryLine>>> GetLines() const;
    /// A wire's place in the rows as (column, row); (-1, -1) when it is in none.
    static engine::Vec2i GetLineLayerPos(
        const std::vector<std::vector<engine::Ref<S05_SafetySwitchBatteryLine>>>& rows,
        const engine::Ref<S05_SafetySwitchBatteryLine>& line);
    /// The wire at (column, row), or none.
    static engine::Ref<S05_SafetySwitchBatteryLine> GetLineFromPos(
        const std::vector<std::vector<engine::Ref<S05_SafetySwitchBatteryLine>>>& rows,
        engine::Vec2i position);
    /// The wire one step from `line` in `direction`.
    engine::Ref<S05_SafetySwitchBatteryLine> GetNextLine(
        const engine::Ref<S05_SafetySwitchBatteryLine>& line, engine::Vec2 direction,
        const std::vector<std::vector<engine::Ref<S05_SafetySwitchBatteryLine>>>& rows) const;
    void FocusFirstBtn();

    void Close(bool useAnimation) override;
    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    std::span<const engine::Ref<S05_SafetySwitchBatteryGroup>> Groups() const { return _groups; }
    std::span<const engine::Ref<S05_SafetySwitchBatteryLine>> Lines() const { return _lines; }
    /// Every contact point, by group and then in each group's order.
    std::vector<engine::Ref<S05_SafetySwitchBatteryPoint>> AllPoints() const;
    bool IsLinkMode() const { return _isLinkMode; }
    engine::Ref<S05_SafetySwitchBatteryLine> EditLine() const { return _editLine; }
    const std::optional<std::vector<engine::Vec3>>& SavePoints() const { return _savePoints; }

protected:
    void OnCreate() override;
    void OnLoaded() override;
    void OnInitState() override;
    void OnStateChanged(int state) override;
    void Update() override;
    void OnSaving() override;

private:
    bool OnKey(const KeyEventData& key);
    bool HasNeedItem() const;
    void SetSelectObjs(bool shown);
    engine::Routine FirstRefresh();
    engine::Routine OpenDoor();
    engine::Routine Lift(engine::Ref<S05_SafetySwitchBatteryLine> line);
    engine::Routine PutDown();
    engine::Routine PutBack();
    engine::Routine SuccessRoutine();
    std::vector<std::string> FindMistakes() const;

    engine::Ref<engine::SceneObject> _door;
    engine::Ref<engine::Animator> _doorAnimator;
    engine::Ref<KeyButton> _openDoor;
    engine::Ref<KeyButton> _putBackButton;  ///< The link mode's hint that a tap or its key presses.
    std::vector<engine::Ref<S05_SafetySwitchBatteryGroup>> _groups;
    std::vector<engine::Ref<S05_SafetySwitchBatteryLine>> _lines;
    std::vector<engine::Ref<S05_SafetySwitchBattery>> _batteries;
    engine::Ref<UINavigation> _btnMap;
    engine::Ref<UINavigation> _batteryMap;
    engine::Ref<engine::Animator> _defLink;
    engine::Ref<engine::Animator> _successAni;
    std::optional<std::vector<engine::Vec3>> _savePoints;  ///< Saved; none until first kept.
    RowId<ItemConfig> _needItem;
    RowId<DialogueConfig> _dialog1;
    RowId<DialogueConfig> _dialog2;
    RowId<DialogueConfig> _dialog3;
    ActionList _onSecondStage;
    engine::Ref<engine::SceneObject> Operation_01;
    engine::Ref<engine::SceneObject> Operation_02;
    bool _isLinkMode = false;
    engine::Ref<S05_SafetySwitchBatteryLine> _editLine;
    engine::Ref<engine::Animator> _tips;

    bool _succeeding = false;   ///< Its success routine is running.
    bool _openingDoor = false;  ///< The door routine is running.
    bool _shownBefore = false;  ///< This instance has been shown and loaded once already.
};

}  // namespace game
