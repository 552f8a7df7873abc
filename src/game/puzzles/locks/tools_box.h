#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/object/signal.h"
#include "game/core/base_mono.h"
#include "game/data/configs/row_id.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

class KeyButton;
class NavigationButton;
class UINavigation;
struct ItemConfig;

/// One coin wheel of the tools box. It turns only once its coin is in; a click rolls it to the
/// next of six symbols.
class ToolsBoxCoin final : public BaseMono {
public:
    static constexpr int kSymbols = 6;

    static void Describe(engine::Type<ToolsBoxCoin>& type);

    /// Working or not; working, it shows its coin going in, or already in.
    void SetOperation(bool operation, bool useAnimation);
    /// Beyond the last symbol comes the first.
    void SetPassword(int password);
    int GetNextPassword() const { return _currentPassword % kSymbols + 1; }
    /// Its resting state for the symbol it shows.
    void StartUpdate();
    engine::Routine Roll();

    bool CanOperation() const { return _canOperation; }
    int CurrentPassword() const { return _currentPassword; }
    const std::vector<engine::Asset<engine::Sprite>>& PasswordIcon() const { return _passwordIcon; }
    const std::string& RollAnimation() const { return _rollAnimation; }
    const std::string& RollFailAnimation() const { return _rollFailAnimation; }
    const engine::Ref<engine::Animator>& Animator() const { return _animator; }

    /// After every roll, a failed one too.
    engine::Signal<> OnRefresh;

protected:
    void Awake() override;

private:
    std::vector<engine::Asset<engine::Sprite>> _passwordIcon;
    std::vector<engine::Ref<engine::UiImage>> _icon;
    std::string _rollAnimation = "roll";
    std::string _rollFailAnimation = "roll_fail";
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Animator> _password;  ///< Of the window that shows the symbol.
    engine::Ref<engine::SceneObject> _light;
    engine::Ref<engine::UiImage> _iconSelf;
    int _currentPassword = 1;
    bool _canOperation = false;
};

/// A lock of three coin wheels, up, left and right. Each coin is an item that the box takes from
/// the player when it opens; when the three wheels turn and show the answer, it opens.
class ToolsBox final : public LittleGamePanel {
public:
    /// Its own animation shows the lid open, so the box goes before the level hears of it.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::CloseThenSuccess;

    static void Describe(engine::Type<ToolsBox>& type);

    engine::Routine CheckSuccess();

protected:
    void OnCreate() override;
    void OnLoaded() override;
    std::span<const SavedField> SavedFields() const override;

private:
    struct Wheel {
        engine::Ref<ToolsBoxCoin> coin;
        bool& inserted;
        int item;
    };

    std::array<Wheel, 3> Wheels();
    /// A wheel that is not there, or an answer that no wheel can show.
    std::vector<std::string> FindMistakes() const;

    engine::Ref<UINavigation> _navigation;
    int _password1 = 0;
    int _password2 = 0;
    int _password3 = 0;
    engine::Ref<ToolsBoxCoin> _up;
    engine::Ref<ToolsBoxCoin> _left;
    engine::Ref<ToolsBoxCoin> _right;
    engine::Ref<KeyButton> _clickBtn;
    std::string _successAnimation;
    bool _insertCoinUp = false;
    bool _insertCoinLeft = false;
    bool _insertCoinRight = false;
    RowId<ItemConfig> _itemUp = 90009;
    RowId<ItemConfig> _itemLeft = 90010;
    RowId<ItemConfig> _itemRight = 90011;
    bool _subscribed = false;  ///< To the wheels and the button, once for the instance.
};

}  // namespace game
