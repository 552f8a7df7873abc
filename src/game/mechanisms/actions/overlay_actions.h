#pragma once

// Actions that put cards, comics, masks, credits and small effects on the screen.

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "game/data/configs/row_id.h"
#include "game/mechanisms/actions/action_bases.h"

namespace engine {
class Template;
}

namespace game {

struct RoleTipsConfig;

class NavigationButton;
class TransitionPanel;

/// Shows the card with a place's name, which goes away by itself.
class SceneNameAction final : public BaseAction {
public:
    static void Describe(engine::Type<SceneNameAction>& type);

    std::string_view ActionName() const override { return "显示场景名"; }
    std::string ErrorInfo() const override { return _id == 0 ? "未设置场景名ID" : ""; }
    State DoAction() override;

private:
    int _id = 0;
};

/// Shows a chapter's title card for a while.
class ShowChapterLoadingAction final : public BaseAction {
public:
    static void Describe(engine::Type<ShowChapterLoadingAction>& type);

    std::string_view ActionName() const override { return "显示章节加载页面"; }
    std::string ErrorInfo() const override { return _id == 0 ? "未设置文本" : ""; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(!_isFinish.IsDone()); }

private:
    int _id = 0;  ///< Of the card.
    float _setShowTotalTime = 8.0f;
    Completion _isFinish;
};

/// Opens a comic, and waits until it is closed.
class OpenCartoonAction final : public BaseAction {
public:
    static void Describe(engine::Type<OpenCartoonAction>& type);

    std::string_view ActionName() const override { return "打开漫画"; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(!_isEnd.IsDone()); }

private:
    engine::Asset<engine::Template> _cartoonPanel;
    Completion _isEnd;  ///< Begun afresh by each run, so that a second one waits too.
};

class OpenFilmMask final : public BaseAction {
public:
    std::string_view ActionName() const override { return "开启影视黑幕"; }
    State DoAction() override;
};

class CloseFilmMask final : public BaseAction {
public:
    std::string_view ActionName() const override { return "关闭影视黑幕"; }
    State DoAction() override;
};

/// Covers the screen with a colour, or takes the cover away.
class BlackTransitionAction final : public BaseAction {
public:
    static void Describe(engine::Type<BlackTransitionAction>& type);

    std::string_view ActionName() const override { return "黑幕"; }
    std::string ToString() const override;
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    bool _isOpen = false;
    engine::Color _color = engine::kBlack;
    engine::Ref<TransitionPanel> _panel;
};

class ShowThanksPanel final : public BaseAction {
public:
    std::string_view ActionName() const override { return "显示谢谢游玩界面"; }
    State DoAction() override;
};

class ShowStaffAction final : public BaseAction {
public:
    std::string_view ActionName() const override { return "显示制作名单"; }
    State DoAction() override;
};

/// Puts an effect on the screen, which ends by itself.
class CreateUIEffect final : public BaseAction {
public:
    static void Describe(engine::Type<CreateUIEffect>& type);

    std::string_view ActionName() const override { return "创建UI特效"; }
    State DoAction() override;

private:
    engine::Asset<engine::Template> _effect;
};

class UncheckButtonAction final : public BaseAction {
public:
    static void Describe(engine::Type<UncheckButtonAction>& type);

    std::string_view ActionName() const override { return "取消按钮选中"; }
    State DoAction() override;

private:
    engine::Ref<NavigationButton> _targetButton;
};

/// Puts a tip over an entity, which removes itself.
class RoleTipsAction final : public BaseAction {
public:
    static void Describe(engine::Type<RoleTipsAction>& type);

    std::string_view ActionName() const override { return "角色气泡"; }
    std::string ErrorInfo() const override;
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(static_cast<bool>(_tips)); }

private:
    int _entity = 0;
    RowId<RoleTipsConfig> _tipsId;
    bool _isFollow = false;
    engine::Ref<engine::SceneObject> _tips;
};

}  // namespace game
