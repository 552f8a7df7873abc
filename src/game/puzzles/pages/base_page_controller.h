#pragma once

#include <string>
#include <vector>

#include "engine/object/signal.h"
#include "game/core/base_mono.h"
#include "game/data/records/save_hooks.h"

namespace engine {
class Animator;
}

namespace game {

class BasePage;

/// Turns the pages that are its direct children, one in view at a time. A turn with an animation
/// shuts input while it runs, so a second cannot start over it.
class BasePageController : public BaseMono, public ICustomSave {
public:
    static void Describe(engine::Type<BasePageController>& type);

    /// At once, without animation.
    void SetPage(int index);
    void Next();
    void Previous();
    /// Turns towards `next`, kept within the pages; a turn to the current page does nothing.
    engine::Routine UpdatePage(int next);

    /// None without pages; otherwise the current one, or the nearest.
    engine::Ref<BasePage> GetCurrentPage() const;
    engine::Ref<BasePage> GetPageByIndex(int index) const;
    int GetPage() const { return _pageIndex; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    bool HasNext() const { return _pageIndex < PageCount() - 1; }
    bool HasPrevious() const { return _pageIndex > 0; }
    void InvokePageChanged(engine::Ref<BasePage> page) { OnPageChanged.Emit(page); }

    int PageIndex() const { return _pageIndex; }
    /// A new page runs its show event.
    void SetPageIndex(int index);
    engine::Ref<engine::Animator> Animator() const { return _animator; }
    bool DisableRead() const { return _disableRead; }

    engine::Signal<engine::Ref<BasePage>> OnPageChanged;

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

protected:
    void Awake() override;
    virtual engine::Routine OnPageUpdate(int nextPage);

    const std::vector<engine::Ref<BasePage>>& Pages() const { return _pages; }

private:
    std::vector<engine::Ref<BasePage>> _pages;
    int _pageIndex = -1;
    engine::Ref<engine::Animator> _animator;
    bool _disableRead = false;
};

/// The pages of a puzzle, turned by the controller's own animation ("next", "previous", and the
/// same followed by "_many" for a long turn) while the pages hide and show.
class LittleGameMainPage final : public BasePageController {
public:
    static void Describe(engine::Type<LittleGameMainPage>& type);

    void ControlMany_Pre(bool many) { _previousMany = many; }
    void ControlMany_Next(bool many) { _nextMany = many; }

protected:
    engine::Routine OnPageUpdate(int nextPage) override;

private:
    engine::Routine TurnWithoutAnimator(int nextPage);

    std::string _previousName = "previous";
    std::string _nextName = "next";
    bool _previousMany = false;
    bool _nextMany = false;
};

/// The pages of a document.
class CheckMainPage final : public BasePageController {};

}  // namespace game
