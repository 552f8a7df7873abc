#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/object/signal.h"
#include "game/core/base_mono.h"
#include "game/data/configs/row_id.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace engine {
class Animator;
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

struct ItemConfig;
class UINavigation;

/// An animal figure of the screwdriver: a control with its identity number. Chosen, it raises
/// `OnClick`; chosen again while it is lifted, it raises it again.
class S04_AnimalScrewdriverBut final : public UINavigationItem {
public:
    static void Describe(engine::Type<S04_AnimalScrewdriverBut>& type);

    S04_AnimalScrewdriverBut();

    int Pwd() const { return _pwd; }
    const engine::Ref<engine::Animator>& Animator() const { return _animator; }

    engine::Signal<> OnClick;

protected:
    void Awake() override;
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;

private:
    int _pwd = 0;
    engine::Ref<engine::Animator> _animator;
};

/// The level's copy of the screwdriver's figures: after every check of the panel it stands its own
/// figures in the panel's order and hides those still missing there.
class Screwdriver_S final : public BaseMono {
public:
    /// A figure's number and whether the panel shows it, left to right.
    using Arrangement = std::vector<std::pair<int, bool>>;

    static void Describe(engine::Type<Screwdriver_S>& type);

protected:
    void OnEnable() override;

private:
    void Sync(const Arrangement& figures);

    std::vector<engine::Ref<engine::SceneObject>> _slots;  ///< Its places, left to right.
    std::vector<engine::Ref<engine::SceneObject>> _buts;   ///< Element k shows figure k + 1.
};

/// The animal screwdriver: a row of five animal figures, some missing until the player brings
/// them. The player lifts one and picks another, and the two change places; after each swap the
/// figures' numbers from left to right are compared with two accepted codes, and either opens it,
/// each with its own flourish. The level's copy (`Screwdriver_S`) follows every check.
class S04_AnimalScrewdriver final : public LittleGamePanel {
public:
    /// The lock has swung open in the panel; the base closes it after reporting.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    static constexpr int kSolved = 1;
    /// The figures' order, the leftmost in the units digit.
    static constexpr int kOrderState = 99999011;
    static constexpr int kFigures = 5;

    /// An item that puts a missing figure into the panel.
    struct NeedConfig {
        static void Describe(engine::Type<NeedConfig>& type);

        int Item() const { return _item; }
        const engine::Ref<engine::SceneObject>& GameObject() const { return _gameObject; }
        void SetGameObject(engine::Ref<engine::SceneObject> object) {
            _gameObject = std::move(object);
        }

        RowId<ItemConfig> _item;
        engine::Ref<engine::SceneObject> _gameObject;  ///< Shown with "putdown" once put in.
    };

    static void Describe(engine::Type<S04_AnimalScrewdriver>& type);

    void Close(bool useAnimation) override;
    void SuccessEvent() override;

    void Select(engine::Ref<S04_AnimalScrewdriverBut> target);
    void Cancel();
    void SortNavigation();
    void SyncScene() const;
    void CheckSuccess();

    bool IsPwdCode1 = true;  ///< Which code matched last.
    engine::Ref<S04_AnimalScrewdriverBut> Current() const { return _current; }

protected:
    void OnCreate() override;
    void OnInitState() override;
    void OnLoaded() override;
    std::span<const SavedField> SavedFields() const override;

private:
    std::vector<std::string> FindMistakes() const;

    std::vector<engine::Ref<S04_AnimalScrewdriverBut>> ByX() const;
    bool Matches(const std::string& code) const;
    engine::Routine Lift(engine::Ref<S04_AnimalScrewdriverBut> target);
    engine::Routine SetDown(engine::Ref<S04_AnimalScrewdriverBut> target);
    engine::Routine Swap(engine::Ref<S04_AnimalScrewdriverBut> lifted,
                         engine::Ref<S04_AnimalScrewdriverBut> target);
    engine::Routine PutIn(std::size_t need);
    engine::Routine Settle();
    engine::Routine SuccessRoutine();
    void ShowPutIn();

    std::vector<engine::Ref<S04_AnimalScrewdriverBut>> _buts;
    engine::Ref<UINavigation> _navigation;
    engine::Ref<engine::SceneObject> _top;
    engine::Ref<engine::SceneObject> _view2;
    engine::Ref<engine::SceneObject> _p1;
    engine::Ref<engine::SceneObject> _p22;
    engine::Ref<engine::Animator> _p3;
    engine::Ref<engine::Animator> _successAnim1;
    engine::Ref<engine::Animator> _successAnim2;
    std::string _pwd = "1,2,3,4,5";
    std::string _pwd2 = "1,2,3,4,5";
    engine::Ref<engine::Collider> _lock;
    std::vector<NeedConfig> _needConfigs;

    engine::Ref<S04_AnimalScrewdriverBut> _current;
    /// Which needed items went in, one for each of `_needConfigs`: the items are gone, so the
    /// figures must come back with the record.
    std::vector<bool> _putIn;
    bool _reporting = false;  ///< The success routine hands the report to the base.
};

}  // namespace game
