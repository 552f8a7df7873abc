#pragma once

#include <array>
#include <vector>

#include "engine/animation/ease.h"
#include "game/data/configs/row_id.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
class UiImage;
}  // namespace engine

namespace game {

struct DialogueConfig;
struct ItemConfig;
class NavAniButton;
class NavigationButton;
class UINavigation;
class UINavigationItem;

/// The lion's crutch: five numbered gems in a row of five slots. The player lifts one and picks
/// another, and the two change places; the check button asks whether they stand 1 to 5 from the
/// left. It lights the gems from the left up to the first wrong slot, and marks that one. Gem 3
/// is missing until the player brings it: without it, it cannot be lifted and the check fails.
///
/// The order lives in a global state, so it outlasts the panel, the level and a saved game.
class S05_LionCrutch final : public LittleGamePanel {
public:
    /// Its own sequence runs to the end over the panel, then it reports success and closes
    /// itself without animation once it has let go of the close.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    static constexpr int kGems = 5;
    /// The order, slot 0 in the ten-thousands digit, slot 4 in the units.
    static constexpr int kArrangementState = 50003;
    static constexpr int kSolvedArrangement = 12345;
    /// 1 once gem 3 has been put in.
    static constexpr int kGemPutInState = 50004;
    /// 1 once either first-opening talk has started, so that only one is ever heard.
    static constexpr int kFirstTalkState = 777001;
    /// The missing gem, as an index.
    static constexpr int kMissingGem = 2;

    static void Describe(engine::Type<S05_LionCrutch>& type);

    void Close(bool useAnimation) override;

    /// The gems' numbers, slot by slot from the left.
    const std::array<int, kGems>& GemArray() const { return _gemArray; }
    int FirstUp() const { return firstUp; }
    bool CanUseNow() const { return CanUse; }
    bool HasAllGems() const { return HaveAllGem; }

    void CheckSuccess();
    void TriggerBtn(engine::Ref<UINavigationItem> button);
    /// Focuses the item at the next or the previous place along the row, by its x.
    void SwitchFocus(bool isNext);
    void SetGlobalState() const;

protected:
    void OnCreate() override;
    void OnLoaded() override;
    void Update() override;

private:
    std::vector<std::string> FindMistakes() const;

    void Init();
    void InitGemArray();
    void GemItem();
    bool OnKey(const KeyEventData& key);
    engine::Routine NoGem();
    engine::Routine PutInGem();
    engine::Routine WaitForTalk();
    engine::Routine FirstControl(int gem, bool IsUp);
    engine::Routine exchange(int lifted, int other);
    engine::Routine Check();
    engine::Routine GemHight(int wrongSlot, int gemInIt);
    void CommonEnd();

    engine::SceneObject* Gem(int index) const;
    void PlayOnButton(int gem, std::string_view state) const;
    void MoveGem(int gem, float x, float y, float seconds);

    std::vector<engine::Ref<NavigationButton>> _btn;
    std::vector<engine::Ref<engine::SceneObject>> _gem;
    engine::Ref<NavAniButton> _rightBtn;
    engine::Ref<UINavigation> _navigation;
    engine::Ref<engine::Animator> _mainAnim;
    RowId<ItemConfig> _Gemid;
    float _upTime = 1.0f;
    float _exchangeTime = 1.0f;
    engine::Ease UpDownEase = engine::Ease::OutQuad;
    ActionList _SuccessAction1;
    ActionList _SuccessAction2;
    std::vector<engine::Ref<engine::UiImage>> NotGemCloseImage;
    RowId<DialogueConfig> _NoGemDialog;
    RowId<DialogueConfig> _HaveGemDialog;
    float _firstHigh = 160.0f;
    float _lastHigh = 240.0f;
    std::vector<engine::Ref<engine::SceneObject>> _Operation;
    engine::Ref<engine::SceneObject> Operation_01;
    engine::Ref<engine::SceneObject> Operation_02;

    int firstUp = -1;  ///< The lifted gem, or -1.
    int lastUp = -1;
    std::array<int, kGems> _gemArray{};
    bool HaveAllGem = false;
    engine::Ref<UINavigationItem> NowFocus;
    bool CanUse = true;
    bool _bound = false;  ///< To the buttons, once for the instance.
};

}  // namespace game
