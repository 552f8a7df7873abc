#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/base_mono.h"

namespace engine {
class Transform;
}

namespace game {

class PlantBoxAction;
class SceneItem;

/// What a level may keep of one tile while it is away. The world holds these per level, in memory.
struct BoxSaveData {
    static void Describe(engine::Type<BoxSaveData>& type);

    std::map<std::string, float> BoxFloatData;
    engine::Vec3 BoxPosition{};
    std::string MainTile;  ///< The tile's picture, by its path in the store.
};

/// A spot of the plant game that the player aims at. Its rules say, for the item in hand and the
/// state of one of its box actions, which hint shows and which action the interact key fires.
class SmartTile final : public BaseMono {
public:
    using BoxSaveData = game::BoxSaveData;

    /// Item keys of a rule.
    static constexpr int kAnyItem = 99;
    static constexpr int kFirstSubType = 100000;
    static constexpr int kLastSubType = 1000000;
    /// No item is in hand, as far as the tile has heard.
    static constexpr int kNoHeldItem = -1;

    /// One rule of the table.
    struct BoxItemAction {
        static void Describe(engine::Type<BoxItemAction>& type);

        engine::Ref<PlantBoxAction> boxAction;
        /// From 1000001 an item id; from 100000 an item sub-type; 99 anything, or nothing.
        int HeldItemid = 0;
        std::vector<int> boxState;
        int boxTipsid = 0;  ///< 0 or less for none.
        int ActionCode = 0;
    };

    static void Describe(engine::Type<SmartTile>& type);

    /// The outline on or off.
    void Lock();
    void UnLock();
    void ShowTips(int heldItem);
    void HideTips();
    /// Shows the hint again when the rule behind the one shown no longer applies, as when a box
    /// empties a moment after its harvest: a hint never offers what the tile would not do.
    void RefreshTips(int heldItem);
    void SwitchHeldItem(int heldItem);
    void DoTrigger(int heldItem);

    /// The first rule that applies to the item in hand, or null.
    const BoxItemAction* MatchRule(int heldItem) const;
    int NowHeldItem() const { return _nowHeldItem; }

private:
    void Start() override;

    static bool MatchesItem(int key, int heldItem);

    engine::Ref<SceneItem> _sceneItem;  ///< "SceneItem".
    engine::Ref<engine::Transform> TipsPoint;
    int _nowHeldItem = kNoHeldItem;
    std::optional<std::size_t> _shownRule;  ///< Of `_boxItemAction`, whose hint is shown.
    std::vector<BoxItemAction> _boxItemAction;
    BoxSaveData _boxSaveDate;
};

}  // namespace game
