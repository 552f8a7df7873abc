#pragma once

// Actions that open, close and complete puzzle panels.

#include "game/data/configs/row_id.h"
#include "game/mechanisms/actions/action_bases.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class DivineBall;
class LittleGamePanel;
struct LittleGameCheckConfig;
struct LittleGameConfig;
struct SnookerGameCnfig;

/// Opens a puzzle and waits, whatever `_wait` says, until it has closed. It fails if the puzzle
/// cannot be opened.
class OpenLittleGame final : public BaseAction {
public:
    static void Describe(engine::Type<OpenLittleGame>& type);

    std::string_view ActionName() const override { return "打开小游戏"; }
    std::string ErrorInfo() const override { return _littleGame == 0 ? "未设置小游戏" : ""; }
    bool ForceWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(!_isFinish.IsDone()); }

private:
    RowId<LittleGameConfig> _littleGame;
    Completion _isFinish;
};

/// Opens the snooker table with one of its layouts, and waits until it has closed.
class OpenSnookerGame final : public BaseAction {
public:
    static void Describe(engine::Type<OpenSnookerGame>& type);

    std::string_view ActionName() const override { return "打开台球小游戏"; }
    std::string ErrorInfo() const override { return _configId == 0 ? "未设置台球配置" : ""; }
    bool ForceWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(!_isFinish.IsDone()); }

private:
    RowId<SnookerGameCnfig> _configId;
    Completion _isFinish;
};

/// Asks the shown puzzle of that row to close, with its animation and by its own rules.
class CloseLittleGame final : public BaseAction {
public:
    static void Describe(engine::Type<CloseLittleGame>& type);

    std::string_view ActionName() const override { return "关闭小游戏"; }
    State DoAction() override;

    /// The shown panel of that `LittleGameConfig` row; null if it is not shown. Throws without
    /// the row.
    static engine::Ref<LittleGamePanel> FindShown(int littleGame);

private:
    RowId<LittleGameConfig> _littleGame;
};

/// Solves the shown puzzle of that row, as if the player had.
class finishLittleGameAction final : public BaseAction {
public:
    static void Describe(engine::Type<finishLittleGameAction>& type);

    std::string_view ActionName() const override { return "完成小游戏"; }
    State DoAction() override;

private:
    RowId<LittleGameConfig> _littleGame;
};

/// Changes the page that a puzzle's reading key opens.
class ChangeRInfo final : public BaseAction {
public:
    static void Describe(engine::Type<ChangeRInfo>& type);

    ChangeRInfo() = default;
    ChangeRInfo(engine::Ref<LittleGamePanel> littleGame, int newCheckId)
        : _littleGame(littleGame), _newCheckId(newCheckId) {}

    std::string_view ActionName() const override { return "切换R键提示"; }
    State DoAction() override;

private:
    engine::Ref<LittleGamePanel> _littleGame;
    RowId<LittleGameCheckConfig> _newCheckId;
};

/// Joins a point of the divine ball's figure to the one before. Without a ball it fails.
class ActivePoint final : public BaseAction {
public:
    static void Describe(engine::Type<ActivePoint>& type);

    std::string_view ActionName() const override { return "激活点(占卜)"; }
    std::string ErrorInfo() const override;
    State DoAction() override;

private:
    engine::Ref<DivineBall> _divineBall;
    engine::Ref<engine::Transform> _point;
};

}  // namespace game
