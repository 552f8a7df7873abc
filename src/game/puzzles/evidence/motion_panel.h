#pragma once

#include "game/data/configs/row_id.h"
#include "game/puzzles/little_game_panel.h"

namespace game {

class SceneState;
struct ItemConfig;

/// A mechanism of two buttons, kept as the panel's scene states "左按钮" and "右按钮". With both
/// set, working it runs the open list, and then the list for holding its item or lacking it; the
/// item put in is "钥匙状态".
class S06_MotnPanel final : public LittleGamePanel {
public:
    static constexpr std::string_view kLeftButton = "左按钮";
    static constexpr std::string_view kRightButton = "右按钮";
    static constexpr std::string_view kKeyPlaced = "钥匙状态";
    /// After a check, before input and closing come back, in real time.
    static constexpr float kAfterCheck = 0.5f;
    /// How long `CloseAnim` refuses closing, in real time.
    static constexpr float kCloseAnimSeconds = 6.8f;

    static void Describe(engine::Type<S06_MotnPanel>& type);

    void CheckSuccess();
    void ReCheckSuccess();
    void ToClose();
    void CloseAnim();

    /// Refused while `SetDisableClose`.
    void Close(bool useAnimation) override;

protected:
    void OnCreate() override;
    void OnLoaded() override;

private:
    engine::Routine Check();
    engine::Routine ReCheck();
    engine::Routine HoldClose();
    bool ButtonsSet() const;
    bool HoldsItem() const;

    ActionList OpenActions;
    ActionList SetActions;
    ActionList HaveActions;
    ActionList NotHaveActions;
    engine::Ref<SceneState> _state;
    RowId<ItemConfig> itemId;
    bool SetDisableClose = false;
};

}  // namespace game
