#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "game/data/configs/row_id.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/actions/action_list.h"
#include "game/scene/base_scene_component.h"

namespace engine {
class Animator;
class Template;
}  // namespace engine

namespace game {

class BasePageController;
struct LittleGameCheckConfig;

/// One page of a paged puzzle or document. Its controller shows and hides it by moving it in and
/// out of view; it says what the panel's read button opens while it is current, and runs its show
/// list the first time it becomes current (every time with `_repeat`).
class BasePage : public BaseSceneComponent, public ICustomSave {
public:
    /// Where a hidden page waits, out of sight.
    static constexpr float kHiddenX = 10000.0f;

    static void Describe(engine::Type<BasePage>& type);

    /// Without `direct`, plays the animation, moving in first.
    void Show(const std::string& animation, bool direct);
    /// Without `direct`, plays the animation, moving out after.
    void Hide(const std::string& animation, bool direct);
    engine::Routine ShowAnimation(std::string animation);
    engine::Routine HideAnimation(std::string animation);
    /// Runs the show list, unless it has run before and the page does not repeat it.
    void DoShowEvent();

    engine::Ref<BasePageController> MainPage() const { return _mainPage; }
    void SetMainPage(engine::Ref<BasePageController> controller) { _mainPage = controller; }
    const engine::Asset<engine::Template>& CheckInfo() const { return _checkInfo; }
    int CheckId() const { return _checkId; }
    bool IsShown() const { return _isShown; }

    // Of a page of `LittleGameMainPage`: lists that stand in for its turning animation, and
    // whether leaving this page uses the full look.
    bool OpenSetAction = false;
    ActionList SetPreAction;
    ActionList SetNextAction;
    bool NextHide = true;
    bool PreHide = true;

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

protected:
    void Awake() override;

private:
    void MoveTo(float x);

    RowId<LittleGameCheckConfig> _checkId;
    engine::Asset<engine::Template> _checkInfo;
    bool _repeat = false;
    ActionList _actionList;
    bool _isShown = false;

    engine::Ref<BasePageController> _mainPage;
    engine::Ref<engine::Animator> _animator;
};

/// A page of a document.
class CheckPage final : public BasePage {};

/// A page of a puzzle.
class LittleGamePage final : public BasePage {};

}  // namespace game
