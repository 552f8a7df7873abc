#pragma once

#include <vector>

#include "game/data/configs/row_id.h"
#include "game/mechanisms/actions/action_bases.h"

namespace game {

struct ItemConfig;

class ItemProxy;

/// Asks the player for one item in the item menu. A wrong choice, or none, fails the list and
/// runs `_FailList`.
class UseItemAction final : public BaseAction {
public:
    static void Describe(engine::Type<UseItemAction>& type);

    std::string_view ActionName() const override { return "使用道具"; }
    bool UseWait() const override { return true; }
    void OnInitialize() override { _FailList.OnInitialize(); }
    State DoAction() override;
    State OnUpdate() override { return _resultState; }

private:
    void OnAnswer(bool used);

    RowId<ItemConfig> _item;
    bool _notConsume = false;
    ActionList _FailList;
    State _resultState = State::Success;
};

/// Turns ingredients into an item, all or nothing.
class ItemCompositionAction final : public BaseAction {
public:
    struct ItemData {
        static void Describe(engine::Type<ItemData>& type);

        RowId<ItemConfig> _itemId;
        int _count = 1;
    };

    static void Describe(engine::Type<ItemCompositionAction>& type);

    std::string_view ActionName() const override { return "道具合成"; }
    std::string ToString() const override { return "道具合成"; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(Wait() && !_isFinish); }

private:
    bool HasIngredients() const;

    std::vector<ItemData> _items;
    ItemData _targetItem;
    bool _showTips = true;
    bool _isFinish = false;
};

/// Walks the focused role to an item of the level, lets it reach for it, and gives it the item.
class PickUpItemAction final : public BaseCompositionAction {
public:
    static void Describe(engine::Type<PickUpItemAction>& type);

    std::string_view ActionName() const override { return "拾取场景道具"; }
    std::string ErrorInfo() const override { return _proxy ? "" : "未设置场景道具"; }
    bool ForceWait() const override { return true; }

protected:
    void InitActionList(ActionList& list) override;

private:
    engine::Ref<ItemProxy> _proxy;
};

}  // namespace game
