#pragma once

#include <vector>

#include "game/data/configs/row_id.h"
#include "game/scene/actions/state_condition.h"

namespace game {

struct DialogLockConfig;
struct ItemConfig;

/// Changes a state of the level or of the world.
class SetStateAction final : public BaseAction {
public:
    enum class Operation { Set, Plus, Minus, Mul, Div };

    static void Describe(engine::Type<SetStateAction>& type);

    std::string_view ActionName() const override { return "设置状态"; }
    std::string ToString() const override;
    std::string ErrorInfo() const override;
    State DoAction() override;

    /// The new value; one that would overflow stops at the end of the range, and one divided by 0
    /// is 0.
    static int Apply(Operation operation, int current, int value);

private:
    bool IsGlobal() const { return _stateType == StateType::GlobalState; }
    std::string StateName() const;
    int Apply(int current) const { return Apply(_operation, current, _value); }

    StateType _stateType = StateType::SceneState;
    engine::Ref<SceneState> _sceneState;
    int _stateId = -1;
    Operation _operation = Operation::Set;
    int _value = 0;
};

void DescribeEnum(engine::Enum<SetStateAction::Operation>& type);

/// Asks for an automatic save, which is made once the player is in control.
class SaveAction final : public BaseAction {
public:
    static void Describe(engine::Type<SaveAction>& type);

    std::string_view ActionName() const override { return "存档"; }
    std::string ToString() const override;
    std::string ErrorInfo() const override { return _savePoint == 0 ? "未设置存档点" : ""; }
    State DoAction() override;

private:
    int _savePoint = 0;
};

/// Gives the focused role an item, and may wait for the player to put its card away.
class GainItemAction final : public BaseAction {
public:
    static void Describe(engine::Type<GainItemAction>& type);

    GainItemAction() = default;
    GainItemAction(int item, int count) : _item(item), _count(count) {}

    std::string_view ActionName() const override { return "获得道具"; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(Wait() && !_isFinish); }

private:
    RowId<ItemConfig> _item;
    int _count = 1;
    bool _showTips = true;
    bool _isFinish = false;
};

/// Takes from the focused role `_count` of one item or, with `_multi`, of each of several.
class RemoveItemAction final : public BaseAction {
public:
    static void Describe(engine::Type<RemoveItemAction>& type);

    std::string_view ActionName() const override { return "移除道具"; }
    State DoAction() override;

private:
    bool _multi = false;
    std::vector<RowId<ItemConfig>> _items;
    RowId<ItemConfig> _item;
    int _count = 1;
};

/// Unlocks an entry of the archives book.
class UnlockArchive final : public BaseAction {
public:
    static void Describe(engine::Type<UnlockArchive>& type);

    std::string_view ActionName() const override { return "解锁成就"; }
    State DoAction() override;

private:
    int _archiveId = 0;
};

/// Opens a chapter in the profile's chapter panel.
class UnlockChapterAction final : public BaseAction {
public:
    static void Describe(engine::Type<UnlockChapterAction>& type);

    std::string_view ActionName() const override { return "解锁章节"; }
    State DoAction() override;

private:
    int _chapterSelectId = 0;
};

/// Opens the dialogue choices behind a lock, with a toast.
class UnlockDialogChooseAction final : public BaseAction {
public:
    static void Describe(engine::Type<UnlockDialogChooseAction>& type);

    std::string_view ActionName() const override { return "解锁对话选项"; }
    std::string ErrorInfo() const override { return _lockId == 0 ? "未设置解锁对话ID" : ""; }
    State DoAction() override;

private:
    RowId<DialogLockConfig> _lockId;
};

}  // namespace game
