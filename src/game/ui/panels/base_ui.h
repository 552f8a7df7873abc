#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/core/base_mono.h"

namespace game {

class IUIAnimation;
class SubViewUI;
struct KeyEventData;

/// The root of every panel. `GameUI` drives it: hidden, showing, shown, hiding, and hidden again.
/// While it animates it holds input shut. An override of any hook calls the one it overrides.
class BaseUI : public BaseMono {
public:
    using KeyHandler = std::function<void(const KeyEventData&)>;

    static void Describe(engine::Type<BaseUI>& type);

    /// The name under which `GameUI` knows it.
    const std::string& UIName() const { return _uiName; }

    /// Whether the shared dim mask lies under it.
    virtual bool UseMask() const { return true; }
    /// From 0 to 99; a higher layer is in front.
    virtual int Layer() const { return 4; }
    virtual bool ShowOrHideDisableInput() const { return true; }
    /// Whether, while it is shown, no key, focus or click reaches the panels below it. Pop-ups
    /// do, and so does an overlay that holds the keys for itself, such as a comic.
    virtual bool BlocksBelow() const { return false; }

    void Show();
    void Hide();

    bool IsPlayingAnimation() const { return _isPlayingAnimation; }
    /// Kills the animation that is playing.
    void Kill();
    /// Whether the UI keys reach it now: not while it animates, nor while a panel lies over it
    /// that blocks those below.
    virtual bool TakesKeys() const;

    /// Waits while it animates, and then `addTime` seconds of scaled time.
    engine::Routine WaitAnimation(float addTime = 0.0f);

    /// Hands `callback` the UI keys that the panel may take. Call it in `OnEnable`: registering
    /// the same lambda again replaces it.
    void RegisterUIEvent(KeyHandler callback);
    /// For a part of the panel: each has handlers of its own, which end with it.
    void RegisterUIEvent(const engine::Object& owner, KeyHandler callback);

protected:
    /// For constructors. A panel has no animations until it says so.
    void SetAnimations(std::shared_ptr<IUIAnimation> show, std::shared_ptr<IUIAnimation> hide);
    /// Lets it show and hide by two states of its animator.
    void AnimateWithStates(std::string show = "open", std::string hide = "close");

    virtual std::shared_ptr<IUIAnimation> ShowAnimation() { return _showAnime; }
    virtual std::shared_ptr<IUIAnimation> HideAnimation() { return _hideAnime; }

    virtual void OnCreate();
    virtual void OnShow();
    virtual void OnAnimationShow();
    virtual void OnShown();
    virtual void OnHide();
    virtual void OnAnimationHide();
    virtual void OnHidden();

    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class GameUI;

    void BeginAnimating();
    void Play(std::shared_ptr<IUIAnimation> animation, void (BaseUI::*onEnd)());
    void TellSubViews(void (SubViewUI::*hook)());

    std::string _uiName;
    std::vector<engine::Ref<SubViewUI>> _allSubView;
    std::shared_ptr<IUIAnimation> _showAnime;
    std::shared_ptr<IUIAnimation> _hideAnime;
    std::shared_ptr<IUIAnimation> _currentAnimation;
    bool _isPlayingAnimation = false;
    /// By their owners and the types of their handlers.
    std::map<std::pair<engine::InstanceId, std::type_index>, int> _keyListeners;
};

}  // namespace game
